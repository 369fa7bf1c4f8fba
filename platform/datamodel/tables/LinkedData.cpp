/*
 * Writes the drive table as a count followed by alias and program of each item, and reads it back
 * in that order.
 */
#include "platform/datamodel/tables/LinkedData.h"

#include "platform/datamodel/DataArchive.h"

const CLinkedItem* CLinkedData::GetAt(int index) const {
  return index >= 0 && index < GetSize() ? &m_items[index] : nullptr;
}

void CLinkedData::SerializeContent(CDataArchive& ar, uint16_t /*version*/) {
  if (ar.IsStoring()) {
    ar.WriteCount(static_cast<uint32_t>(m_items.size()));
    for (const auto& item : m_items) ar << item.GetAlias() << item.GetProgram();
    return;
  }
  // Filled aside first, so an exception part-way leaves m_items as it was.
  std::vector<CLinkedItem> items(ar.ReadCount(2));
  for (auto& item : items) {
    wxString alias, program;
    ar >> alias >> program;
    item = CLinkedItem(alias, program);
  }
  m_items = std::move(items);
}
