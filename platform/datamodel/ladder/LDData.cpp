/*
 * Keeps a ladder program as a map of elements ordered by cell key and provides cell lookups,
 * edits, text search, loading and saving on it. A key is row * 64 + column, so map order is
 * reading order and a bound search finds the neighbour within a row. Edits change the map first
 * and then report the touched rows, which renews the list of network start rows. Stored elements
 * point back to their model, and their keys must match their cells. Saving walks the map, while
 * loading builds a separate one and takes it over only after every check has passed.
 */
#include "platform/datamodel/ladder/LDData.h"

#include <wx/filename.h>

#include <algorithm>

#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ErrorCenter.h"

#include "platform/datamodel/DataArchive.h"

CLDData::CLDData(const CLDData& other)
    : CBaseData(other), m_nLastRow(other.m_nLastRow), m_addressWay(other.m_addressWay),
      m_locals(other.m_locals) {
  CopyElementsFrom(other);
}

CLDData& CLDData::operator=(const CLDData& other) {
  // CopyElementsFrom clears this map before it reads the other, so assigning a model to itself
  // would lose its elements.
  if (this == &other) return *this;
  CBaseData::operator=(other);
  m_nLastRow = other.m_nLastRow;
  m_addressWay = other.m_addressWay;
  m_locals = other.m_locals;
  CopyElementsFrom(other);
  return *this;
}

// Elements point back to their model, so a copy owns copies of them.
void CLDData::CopyElementsFrom(const CLDData& other) {
  m_elements.clear();
  for (const auto& [key, element] : other.m_elements) {
    SmartPtr<CLDElement> copy = CreateCorrespondElem(element->GetType());
    *copy = *element;
    // The assignment above also copied the source's model pointer, so it has to be replaced here.
    copy->SetModel(this);
    m_elements.emplace_hint(m_elements.end(), key, copy);
  }
  // Brings the source's list up to date before it is copied: the copy drops its pending rows and
  // could not catch up later.
  other.RenewPendingNetworks();
  m_networks = other.m_networks;
  m_pendingRows.clear();
  m_visited.clear();
}

SmartPtr<CLDElement> CLDData::CreateCorrespondElem(int32_t kind) {
  switch (kind) {
    case CLDElement::ELEM_HLINE: return std::make_shared<CLDHLine>();
    case CLDElement::ELEM_VLINE: return std::make_shared<CLDVLine>();
    case CLDElement::ELEM_BLOCK_COMMENT: return std::make_shared<CLDBlockComm>();
    default:
      // Kinds 0 to 13 pass and 9999 gives null. A kind that gets its own class needs a case above,
      // or it would be made as a plain CLDElement.
      if (!CLDElement::IsLadderKind(kind)) return nullptr;
      return std::make_shared<CLDElement>(static_cast<CLDElement::EnumElemType>(kind));
  }
}

SmartPtr<CLDElement> CLDData::GetElemByCoor(int row, int column) const {
  if (row < nMinRow || column < nMinCol || column > nMaxCol) return nullptr;
  const auto it = m_elements.find(CLDElement::MakeKey(row, column));
  return it == m_elements.end() ? nullptr : it->second;
}

// Steps back from the first key beyond the cell. For row 2, column 5 the key is 133, so the step
// lands on the largest key up to 133; if row 2 has nothing there, that element belongs to an
// earlier row and null is returned.
SmartPtr<CLDElement> CLDData::FindRowLeftElem(int row, int column) const {
  if (row < nMinRow || column < nMinCol) return nullptr;
  if (column > nMaxCol) column = nMaxCol;
  auto it = m_elements.upper_bound(CLDElement::MakeKey(row, column));
  if (it == m_elements.begin()) return nullptr;
  --it;
  return it->second->GetRow() == row ? it->second : nullptr;
}

// An element at column 3 with width 4 ends at column 6, so asking for column 5 finds it and asking
// for column 7 gives null.
SmartPtr<CLDElement> CLDData::GetCoveringElem(int row, int column) const {
  SmartPtr<CLDElement> element = FindRowLeftElem(row, column);
  return element && element->GetLastCol() >= column ? element : nullptr;
}

bool CLDData::RowHasElements(int row) const {
  if (row < nMinRow) return false;
  const auto it = m_elements.lower_bound(CLDElement::MakeKey(row, nMinCol));
  return it != m_elements.end() && it->second->GetRow() == row;
}

bool CLDData::AddElem(const SmartPtr<CLDElement>& element) {
  if (!element) return false;
  const int row = element->GetRow();
  const int column = element->GetCol();
  if (row < nMinRow || row > kMaxRow || column < nMinCol || element->GetLastCol() > nMaxCol) return false;
  element->SetModel(this);
  m_elements[element->GetKey()] = element;
  Touched(row, row);
  return true;
}

bool CLDData::RemoveElem(int row, int column) {
  if (row < nMinRow || column < nMinCol || column > nMaxCol) return false;
  if (m_elements.erase(CLDElement::MakeKey(row, column)) == 0) return false;
  Touched(row, row);
  return true;
}

// The caller moves the element's own cell first and then calls this with both keys.
bool CLDData::ChangeElemPlace(int32_t oldKey, int32_t newKey) {
  const auto it = m_elements.find(oldKey);
  if (it == m_elements.end()) return false;
  // The key must follow the element's cell, or lookups would miss it.
  if (it->second->GetKey() != newKey) return false;
  if (oldKey == newKey) return true;
  if (m_elements.count(newKey)) return false;
  SmartPtr<CLDElement> element = it->second;
  m_elements.erase(it);
  m_elements.emplace(newKey, element);
  // The element already carries its new row, so the old one comes from the key: 133 / 64 is row 2.
  // It is only marked here; Touched below renews both rows in one pass.
  MarkRows(oldKey / CLDElement::m_nMapFactor, oldKey / CLDElement::m_nMapFactor);
  Touched(element->GetRow(), element->GetRow());
  return true;
}

bool CLDData::ShiftRows(int firstRow, int rows) {
  firstRow = std::max(firstRow, nMinRow);
  if (rows == 0) return true;
  const auto tail = m_elements.lower_bound(CLDElement::MakeKey(firstRow, nMinCol));
  if (tail == m_elements.end()) return true;
  if (rows > 0 && GetMaxElemRow() + rows > kMaxRow) return false;
  if (rows < 0) {
    if (firstRow + rows < nMinRow) return false;
    // When moving up, the rows to be overrun must be empty. With firstRow 5 and rows -2, an
    // element in row 3 or 4 makes this search stop before the tail.
    const auto into = m_elements.lower_bound(CLDElement::MakeKey(firstRow + rows, nMinCol));
    if (into != tail) return false;
  }
  // The start rows are shifted below by value, so the list must match the grid before anything
  // moves.
  RenewPendingNetworks();
  // The keys keep their order: the moved rows go back behind the rest.
  std::vector<SmartPtr<CLDElement>> moving;
  for (auto it = tail; it != m_elements.end(); ++it) moving.push_back(it->second);
  m_elements.erase(tail, m_elements.end());
  for (const SmartPtr<CLDElement>& element : moving) {
    element->MoveDown(rows);
    m_elements.emplace_hint(m_elements.end(), element->GetKey(), element);
  }
  for (auto it = std::lower_bound(m_networks.begin(), m_networks.end(), firstRow); it != m_networks.end(); ++it)
    *it += rows;
  // Only around the seam can networks have joined or parted.
  const int seam = firstRow + std::min(rows, 0);
  // Moving row 5 down by 2 renews rows 4 to 7; moving it up by 2 renews rows 2 to 5.
  Touched(seam - 1, firstRow + std::max(rows, 0));
  return true;
}

void CLDData::RemoveAll() {
  m_elements.clear();
  m_nLastRow = kMinLastRow;
  m_networks.clear();
  m_pendingRows.clear();
  m_visited.clear();
}

int CLDData::GetMaxElemRow() const {
  return m_elements.empty() ? -1 : m_elements.rbegin()->second->GetRow();
}

// Never shrinks the range. Row 45 asks for 55 and raises a limit of 49, while row -1 of an empty
// program asks for 9 and changes nothing.
bool CLDData::IncreaseMaxElemRow(int row) {
  const int wanted = std::min(row + kRowReserve, kMaxRow);
  if (wanted <= m_nLastRow) return false;
  m_nLastRow = wanted;
  return true;
}

bool CLDData::SameProgram(const CLDData& other) const {
  if (m_addressWay != other.m_addressWay || !(m_locals == other.m_locals)) return false;
  if (m_elements.size() != other.m_elements.size()) return false;
  // The sizes are equal at this point, so the second iterator cannot run out before the first.
  for (auto a = m_elements.begin(), b = other.m_elements.begin(); a != m_elements.end(); ++a, ++b)
    if (a->first != b->first || !a->second->SameContent(*b->second)) return false;
  return true;
}

void CLDData::ClearContent() {
  RemoveAll();
  m_addressWay = 0;
  m_locals.ReleaseAll();
}

void g_fWriteLDElement(CDataArchive& ar, const CLDElement& element) {
  ar.WriteInt32(element.GetType());
  const_cast<CLDElement&>(element).Serialize(ar);
}

SmartPtr<CLDElement> g_fReadLDElement(CDataArchive& ar) {
  const int32_t kind = ar.ReadInt32();
  SmartPtr<CLDElement> element = CLDData::CreateCorrespondElem(kind);
  if (!element) throw CArchiveException("unknown ladder element kind");
  element->Serialize(ar);
  return element;
}

void CLDData::SerializeContent(CDataArchive& ar, uint16_t version) {
  if (ar.IsStoring()) {
    ar.WriteUInt8(static_cast<uint8_t>(m_addressWay));
    m_locals.Serialize(ar);
    ar.WriteCount(static_cast<uint32_t>(m_elements.size()));
    for (const auto& [key, element] : m_elements) g_fWriteLDElement(ar, *element);
    return;
  }
  // Version 1.0 is the empty file a new unit starts as.
  if (version == 0x0100) return;
  const uint8_t way = ar.ReadUInt8();
  if (way > 1) throw CArchiveException("unknown addressing way");
  CLVTList locals;
  locals.Serialize(ar);
  // The smallest stored element takes 18 bytes: 4 for the kind and 14 for its own part.
  const uint32_t count = ar.ReadCount(4 + CLDElement::kMinStreamBytes);
  CLDElemMap elements;
  int lastEnd = -1;  // last column covered in the row of the previous element
  int lastRow = -1;
  for (uint32_t i = 0; i < count; ++i) {
    SmartPtr<CLDElement> element = g_fReadLDElement(ar);
    const int32_t key = element->GetKey();
    // The map is written in key order; anything else is a duplicate or an overlap.
    if (!elements.empty() && key <= elements.rbegin()->first)
      throw CArchiveException("ladder elements out of order or on one cell");
    // Ascending keys alone do not rule out overlap. A box at column 2 with width 3 sets lastEnd to
    // 4, so the next element in that row must start at column 5 or later.
    if (element->GetRow() == lastRow && element->GetCol() <= lastEnd)
      throw CArchiveException("ladder elements overlap");
    lastRow = element->GetRow();
    lastEnd = element->GetLastCol();
    element->SetModel(this);
    elements.emplace_hint(elements.end(), key, element);
  }
  m_addressWay = way;
  m_locals = locals;
  m_elements = std::move(elements);
  // IncreaseMaxElemRow only grows the limit, so a longer previous program's value is reset first.
  // Both this and ClearNetworks need the new map in place.
  m_nLastRow = kMinLastRow;
  IncreaseMaxElemRow(GetMaxElemRow());
  ClearNetworks();
  m_visited.clear();
}

int CLDData::FindInProg(const wxString& filePath, const wxString& text, bool matchCase, bool wholeWord) const {
  const wxString fileName = wxFileName(filePath).GetFullName();
  int found = 0;
  for (const auto& [cell, element] : m_elements) {
    if (!element->DoFind(text, matchCase, wholeWord)) continue;
    tagErrorMessage line;
    line.nPage = PAGE_FIND;
    line.strFilePath = filePath;
    line.nLocateKind = 0;
    // The record keeps zero-based cells, while the visible text counts from one: row 0, column 3
    // reads as row 1, column 4.
    line.nLDRow = element->GetRow();
    line.nLDCol = element->GetCol();
    const wxString shown = element->GetType() == CLDElement::ELEM_BLOCK_COMMENT ? element->GetText()
                                                                                : element->GetWholeInstruction();
    line.strText = fileName + ": " +
                   wxString::Format(g_fLocalText("row %d, column %d", "第%d行，第%d列"), element->GetRow() + 1,
                                    element->GetCol() + 1) +
                   ": " + shown;
    CErrorCenter::AddMessage(line);
    ++found;
  }
  return found;
}
