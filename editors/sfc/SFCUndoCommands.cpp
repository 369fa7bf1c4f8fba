#include "editors/sfc/SFCUndoCommands.h"

#include "editors/sfc/SFCDoc.h"

namespace SFC_UNDO {
namespace {

uint32_t KeyOf(const CSFCElemBase& element) { return element.GetItemKey(CSFCElemBase::m_lMaxCols); }

void PutAll(CSFCElemMap& map, const CSFCElemList& list) {
  for (const auto& element : list) map.SetAt(KeyOf(*element), element);
}

void RemoveAll(CSFCDoc& doc, const CSFCElemList& list) {
  doc.CloseEmbeddedLaddersOf(list);
  for (const auto& element : list) doc.GetSFCMap()->RemoveKey(KeyOf(*element));
}

// Moves every element from `firstRow` on by `rows` (negative: up), then
// files each under its new cell. The map is re-keyed only after all moves,
// so the order of the walk does not matter.
void ShiftRows(CSFCElemMap& map, int firstRow, int rows) {
  for (const auto& [key, element] : map)
    if (element->GetRow() >= firstRow) element->MoveDown(rows);
  map.PutRightKey();
}

}  // namespace

bool AddCommand::Execute() {
  PutAll(*m_pDoc->GetSFCMap(), m_list);
  return true;
}

bool AddCommand::Unexecute() {
  RemoveAll(*m_pDoc, m_list);
  return true;
}

bool ClearCommand::Execute() {
  RemoveAll(*m_pDoc, m_list);
  return true;
}

bool ClearCommand::Unexecute() {
  PutAll(*m_pDoc->GetSFCMap(), m_list);
  return true;
}

bool AddRowCommand::Execute() {
  CSFCElemMap& map = *m_pDoc->GetSFCMap();
  if (map.GetLastRow() < m_nRow) return false;
  ShiftRows(map, m_nRow, 1);
  return true;
}

bool AddRowCommand::Unexecute() {
  CSFCElemMap& map = *m_pDoc->GetSFCMap();
  if (map.GetLastRow() < m_nRow) return false;
  ShiftRows(map, m_nRow + 1, -1);
  return true;
}

bool DelRowCommand::Execute() {
  CSFCElemMap& map = *m_pDoc->GetSFCMap();
  if (map.GetLastRow() < m_nRow) return false;
  m_kept.clear();
  for (const auto& [key, element] : map)
    if (element->GetRow() == m_nRow) m_kept.push_back(element);
  // As Delete does: the row's elements take their ladder windows with them.
  m_pDoc->CloseEmbeddedLaddersOf(m_kept);
  for (const auto& element : m_kept) map.RemoveKey(KeyOf(*element));
  ShiftRows(map, m_nRow + 1, -1);
  return true;
}

bool DelRowCommand::Unexecute() {
  CSFCElemMap& map = *m_pDoc->GetSFCMap();
  ShiftRows(map, m_nRow, 1);
  PutAll(map, m_kept);
  return true;
}

bool ModifyCommand::Swap(const SmartPtr<CSFCElemBase>& out, const SmartPtr<CSFCElemBase>& in) {
  m_pDoc->CloseEmbeddedLadder(out);
  m_pDoc->GetSFCMap()->RemoveKey(KeyOf(*out));
  m_pDoc->GetSFCMap()->SetAt(KeyOf(*in), in);
  return true;
}

}  // namespace SFC_UNDO
