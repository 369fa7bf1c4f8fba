// The frame's services over the controller's forced elements, for the
// editors and the element monitor: the element value dialog with the
// frame's force table, reading all forced elements, and unforcing them all.
#include "mainframe/MainFrame.h"
#include "platform/link/Communicater.h"
#include "tables/ElemValueDlg.h"
#include "tables/LinkElemSender.h"

namespace {
constexpr int IDS_UNFORCE_ALL = 63052;  // "Unforce all"
}  // namespace

void CMainFrame::ShowElemValueDialog(int mode, const CSoftAddrMap* elements) {
  // The force table is the controller's only while monitoring.
  if (!m_bMonitoring) return;
  const tagElemBatchContext context = GetElemBatchContext();
  CLinkElemSender sender(this);
  g_fShowElemValueDlg(this, mode, elements, *m_forceTable, context.model, sender);
}

void CMainFrame::ReadAllForced() { ShowElemValueDialog(ELEM_DLG_READ_FORCED, nullptr); }

void CMainFrame::UnforceAll() {
  if (!m_bMonitoring) return;
  const long result = CCommunicater::SingleCommand(CMD_UNFORCE_ALL, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  if (result == RESULT_OK) m_forceTable->ClearAll();
  ReportCommandResult(result, IDS_UNFORCE_ALL);
}
