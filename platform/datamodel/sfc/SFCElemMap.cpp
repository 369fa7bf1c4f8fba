/*
 * Keeps a chart's elements in a map ordered by cell key, and moves groups of them through lists,
 * sets and the clip stream. Lists, sets and area results share their elements with the map, so
 * moving an element through any handle leaves its key stale until PutRightKey files it again. A
 * count per column runs beside the map and must change with its keys.
 */
#include "platform/datamodel/sfc/SFCElemMap.h"

#include <algorithm>

#include "platform/datamodel/DataArchive.h"

// ---- CSFCElemList ----

void CSFCElemList::Serialize(CDataArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(size()));
    for (const auto& element : *this) element->Write(ar);
    return;
  }
  const uint32_t count = ar.ReadCount(CSFCElemBase::kMinRecordBytes);
  // Elements gather in a local list, so a throw from a bad record or a doubly used cell leaves
  // this list as it was.
  CSFCElemList read;
  std::set<uint32_t> cells;
  for (uint32_t i = 0; i < count; ++i) {
    SmartPtr<CSFCElemBase> element = CSFCElemBase::Read(ar);
    if (!cells.insert(element->GetItemKey(CSFCElemBase::m_lMaxCols)).second)
      throw CArchiveException("two chart elements on one cell");
    read.push_back(element);
  }
  swap(read);
}

std::vector<uint8_t> CSFCElemList::ToClipBytes() const {
  CDataArchive ar;
  const_cast<CSFCElemList*>(this)->Serialize(ar);
  return ar.TakeBuffer();
}

CSFCElemList CSFCElemList::FromClipBytes(const std::vector<uint8_t>& bytes, wxString* why) {
  CSFCElemList list;
  try {
    CDataArchive ar(bytes);
    list.Serialize(ar);
    ar.ExpectEnd();
  } catch (const CArchiveException& e) {
    if (why) *why = wxString::FromUTF8(e.what());
    // The list may already be filled when ExpectEnd throws, so an empty one is returned instead.
    return {};
  }
  return list;
}

SmartPtr<CSFCElemBase> CSFCElemList::GetStartItem() const {
  SmartPtr<CSFCElemBase> first;
  for (const auto& element : *this) {
    if (!element) continue;
    if (!first || element->GetRow() < first->GetRow() ||
        (element->GetRow() == first->GetRow() && element->GetCol() < first->GetCol()))
      first = element;
  }
  return first;
}

// Negative counts move up or left. Only the cells change, so a map holding these elements needs
// PutRightKey afterwards.
void CSFCElemList::MoveAllElements(int rows, int columns) {
  for (const auto& element : *this) {
    element->MoveDown(rows);
    element->MoveRight(columns);
  }
}

CSFCElemList CSFCElemList::Clone() const {
  CSFCElemList copy;
  for (const auto& element : *this) copy.push_back(element->Clone());
  return copy;
}

// ---- CSFCElemPtrSet ----

CSFCElemPtrSet::CSFCElemPtrSet(const CSFCElemList& list) : m_set(list.begin(), list.end()) {}

CSFCElemList CSFCElemPtrSet::ToList() const {
  CSFCElemList list;
  list.insert(list.end(), m_set.begin(), m_set.end());
  return list;
}

// ---- CSFCElemMap ----

bool CSFCElemMap::Lookup(uint32_t key, SmartPtr<CSFCElemBase>& element) const {
  const auto it = m_map.find(key);
  if (it == m_map.end()) return false;
  element = it->second;
  return true;
}

SmartPtr<CSFCElemBase> CSFCElemMap::Find(uint32_t key) const {
  const auto it = m_map.find(key);
  return it == m_map.end() ? nullptr : it->second;
}

void CSFCElemMap::SetAt(uint32_t key, const SmartPtr<CSFCElemBase>& element) {
  // insert_or_assign reports true only for a new key; replacing an element leaves the column count
  // alone.
  if (m_map.insert_or_assign(key, element).second) ++m_columnCounts[ColumnOfKey(key)];
}

bool CSFCElemMap::RemoveKey(uint32_t key) {
  if (m_map.erase(key) == 0) return false;
  const auto column = m_columnCounts.find(ColumnOfKey(key));
  // A column at zero is dropped, because GetLastCol takes the last entry as occupied.
  if (--column->second == 0) m_columnCounts.erase(column);
  return true;
}

void CSFCElemMap::RemoveAll() {
  m_map.clear();
  m_columnCounts.clear();
}

void CSFCElemMap::CountColumns() {
  m_columnCounts.clear();
  for (const auto& [key, element] : m_map) ++m_columnCounts[ColumnOfKey(key)];
}

SmartPtr<CSFCElemBase> CSFCElemMap::At(int row, int column) const {
  // Without this test, column 64 of row 0 would give key 64, which is row 1, column 0.
  if (!CanBeUsed(row, column)) return nullptr;
  return Find(CSFCElemBase::GetItemKeyByCoordinate({row, column}, CSFCElemBase::m_lMaxCols));
}

void CSFCElemMap::GetNextAssoc(POSITION& pos, uint32_t& key, SmartPtr<CSFCElemBase>& element) const {
  key = pos.it->first;
  element = pos.it->second;
  ++pos.it;
}

int CSFCElemMap::GetLastRow() const {
  // Keys grow with the row, so the last key holds the last row.
  return m_map.empty() ? -1 : m_map.rbegin()->second->GetRow();
}

int CSFCElemMap::GetLastCol() const {
  // A key is filed under its element's cell, so it carries the column.
  return m_columnCounts.empty() ? -1 : m_columnCounts.rbegin()->first;
}

// Builds a second map, since a new key may still belong to an element not yet refiled. Cells must
// be distinct: emplace keeps only the first element for a key.
void CSFCElemMap::PutRightKey() {
  Map rekeyed;
  for (auto& [key, element] : m_map)
    rekeyed.emplace(element->GetItemKey(CSFCElemBase::m_lMaxCols), std::move(element));
  m_map.swap(rekeyed);
  CountColumns();
}

// Estimates the touched rows and columns with one spare on each side, then lets GetRect decide.
// With height 22 and origin 5, an area from top 49 to bottom 71 gives rows 1 to 4, cut at the last
// occupied row.
template <class Fn>
void CSFCElemMap::ForArea(const tagSFCRect& area, Fn fn) const {
  if (area.IsEmpty() || m_map.empty()) return;
  const int width = CSFCElemBase::GetWidth();
  const int height = CSFCElemBase::GetHeight();
  const int origin = CSFCElemBase::kGridOrigin;
  // Only the rows and columns the rectangle can touch are looked at.
  const int firstRow = std::max(0, (area.top - origin) / height - 1);
  const int lastRow = std::min(GetLastRow(), (area.bottom - origin) / height + 1);
  const int firstCol = std::max(0, (area.left - origin) / width - 1);
  const int lastCol = std::min(CSFCElemBase::GetMaxCols() - 1, (area.right - origin) / width + 1);
  if (firstCol > lastCol) return;
  for (int row = firstRow; row <= lastRow; ++row) {
    // Jumps to the first key at or after firstCol in this row; the walk ends at the next row or
    // past lastCol.
    auto it = m_map.lower_bound(CSFCElemBase::GetItemKeyByCoordinate({row, firstCol}, CSFCElemBase::m_lMaxCols));
    for (; it != m_map.end() && it->second->GetRow() == row && it->second->GetCol() <= lastCol; ++it)
      if (it->second->GetRect().Overlaps(area)) fn(it->first, it->second);
  }
}

void CSFCElemMap::GetElemInArea(const tagSFCRect& area, CSFCElemList& list) const {
  list.clear();
  ForArea(area, [&](uint32_t, const SmartPtr<CSFCElemBase>& element) { list.push_back(element); });
}

void CSFCElemMap::GetElemInArea(const tagSFCRect& area, CSFCElemMap& map) const {
  map.RemoveAll();
  ForArea(area, [&](uint32_t key, const SmartPtr<CSFCElemBase>& element) { map.SetAt(key, element); });
}
