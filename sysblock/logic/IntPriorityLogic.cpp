/*
 * Joins the priority array with the hardware's event table to make the page's rows, and writes
 * each row's flag back under its interrupt number. Load and SetDefaults differ just in the array
 * they hand over.
 */
#include "sysblock/logic/IntPriorityLogic.h"

#include <map>

#include "platform/query/IHardwareQueryer.h"

void CIntPriorityLogic::FillRows(const std::vector<uint8_t>& priorities) {
  std::map<int, wxString> events;
  if (m_model.hardware) m_model.hardware->GetIntEventTable(&events);
  rows.clear();
  for (int i = 0; i < static_cast<int>(priorities.size()); ++i) {
    // A number missing from the event table gets no row, so Commit leaves its stored byte as it
    // was.
    const auto it = events.find(i);
    if (it != events.end()) rows.push_back({i, it->second, priorities[i] != 0});
  }
}

void CIntPriorityLogic::Load(const tagSysBlockInfo& info) { FillRows(info.intPriority); }

void CIntPriorityLogic::SetDefaults() { FillRows(g_fSysBlockDefaults(m_model).intPriority); }

void CIntPriorityLogic::Commit(tagSysBlockInfo& info) const {
  for (const Row& row : rows) {
    // A default array longer than the record's grows the record's.
    if (row.number >= static_cast<int>(info.intPriority.size())) info.intPriority.resize(row.number + 1, 0);
    info.intPriority[row.number] = row.high ? 1 : 0;
  }
}
