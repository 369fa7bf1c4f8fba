/*
 * Creates the logic objects for a node's pages, fills each from the record when it is first shown,
 * and carries out OK in two passes over the shown pages. The pages keep their own edited values,
 * and the record changes only in the second pass. The record is held by reference, so it must
 * outlive the sheet.
 */
#include "sysblock/logic/SysBlockSheetLogic.h"

#include <algorithm>

#include "sysblock/logic/AdvancedLogic.h"
#include "sysblock/logic/ControllerEndpoint.h"
#include "sysblock/logic/EthernetLogic.h"
#include "sysblock/logic/InputFilterLogic.h"
#include "sysblock/logic/InputPointLogic.h"
#include "sysblock/logic/IntPriorityLogic.h"
#include "sysblock/logic/OutputTableLogic.h"
#include "sysblock/logic/PendingPageLogic.h"
#include "sysblock/logic/RetentiveRangesLogic.h"
#include "sysblock/logic/TimingLogic.h"
#include "sysblock/logic/commmodules/CommModulesLogic.h"
#include "sysblock/logic/ports/CommPortLogic.h"
#include "sysblock/logic/drives/DrivePageLogic.h"
#include "sysblock/logic/modules/SpecModalPageLogic.h"

std::unique_ptr<ISysBlockPageLogic> g_fMakePageLogic(EnumSysBlockPage kind, const tagSysBlockModel& model) {
  switch (kind) {
    case PAGE_RETENTIVE: return std::make_unique<CRetentiveRangesLogic>(model);
    case PAGE_OUTPUT_TABLE: return std::make_unique<COutputTableLogic>(model);
    case PAGE_TIMING: return std::make_unique<CTimingLogic>(model);
    case PAGE_INPUT_FILTER: return std::make_unique<CInputFilterLogic>(model);
    case PAGE_INPUT_POINT: return std::make_unique<CInputPointLogic>(model);
    case PAGE_ADVANCED: return std::make_unique<CAdvancedLogic>(model);
    case PAGE_INT_PRIORITY: return std::make_unique<CIntPriorityLogic>(model);
    case PAGE_ETHERNET: return std::make_unique<CEthernetLogic>(model);
    case PAGE_PORTS: return std::make_unique<CCommPortLogic>(model);
    case PAGE_COMM_MODULES: return std::make_unique<CCommModulesLogic>(model);
    case PAGE_SPECIAL_MODULES: return std::make_unique<CSpecModalPageLogic>(model);
    case PAGE_DRIVES: return std::make_unique<CDrivePageLogic>();
    // A kind without a case still gets an object, so callers need no null check.
    default: return std::make_unique<CPendingPageLogic>();
  }
}

CSysBlockSheetLogic::CSysBlockSheetLogic(int node, const tagSysBlockModel& model, tagSysBlockInfo& record,
                                         bool editable)
    : m_model(model), m_record(record), m_editable(editable) {
  // The pages hold only their initial values until ShowPage loads them.
  for (EnumSysBlockPage kind : g_fNodePages(node, model.caps))
    m_pages.push_back({kind, g_fMakePageLogic(kind, model)});
}

void CSysBlockSheetLogic::ShowPage(int index) {
  SheetPage& page = m_pages[index];
  // Loading again would overwrite the edits made since the page was first shown.
  if (page.shown) return;
  page.logic->Load(m_record);
  page.shown = true;
}

tagSheetOutcome CSysBlockSheetLogic::Confirm(ISysBlockSheetHost& host) {
  tagSheetOutcome outcome;
  // A read-only sheet returns accepted false with pageIndex -1, which tells it apart from a
  // refusal.
  if (!m_editable) return outcome;

  std::vector<int> order;
  // A page that was not shown has not been loaded; committing it would replace good record values
  // with initial ones, such as a watchdog of 0.
  for (int i = 0; i < PageCount(); ++i)
    if (m_pages[i].shown) order.push_back(i);
  // Sorts the page indexes by kind, so the order of checking does not depend on the order in which
  // the node lists its pages.
  std::stable_sort(order.begin(), order.end(),
                   [this](int a, int b) { return m_pages[a].kind < m_pages[b].kind; });

  for (int i : order)
    if (PageCheck refusal = m_pages[i].logic->Check()) {
      // This is the index within the sheet, not the position in the sorted order, so it fits Page
      // and PageKind.
      outcome.pageIndex = i;
      outcome.refusal = *refusal;
      return outcome;
    }

  for (int i : order) {
    m_pages[i].logic->Commit(m_record);
    // The Ethernet page's edits reach the record at its commit: the endpoint follows them.
    if (m_pages[i].kind == PAGE_ETHERNET)
      if (std::optional<tagSocketInfo> endpoint = g_fControllerEndpoint(m_record.bytes)) host.SetSocketInfo(*endpoint);
  }
  // Reached at each accepted OK, even when no value differs from before.
  host.SetModifyFlag();
  outcome.accepted = true;
  return outcome;
}
