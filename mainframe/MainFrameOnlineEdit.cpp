// Debug > Online Edit: changing the program while the controller runs. On
// models with the InOutOnline word the controller is told when the mode
// starts and ends, and what was downloaded meanwhile is solidified.
#include <wx/utils.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "online/ControllerRunState.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/link/Communicater.h"

namespace {
constexpr int IDS_ASK_SOLIDIFY = 62858;
constexpr int IDS_ASK_SOLIDIFY_STOPPED = 62859;
constexpr int IDS_SOLIDIFY = 63063;
constexpr int IDS_ASK_ONLINE_EDIT = 63056;
constexpr int IDS_RUN_FAILED_NO_ONLINE_EDIT = 63057;
constexpr int IDS_ENTER_ONLINE_EDIT = 63061;
constexpr int IDS_EXIT_ONLINE_EDIT = 63062;
constexpr int IDS_ENTERED_ONLINE_EDIT = 62832;
constexpr int IDS_LEFT_NOT_RUNNING = 62789;
constexpr int IDS_LEFT_LINK_FAILED = 62797;
}  // namespace

bool CMainFrame::HasOnlineEditCommands() const {
  uint32_t word = 0;
  CDataManageCenter* data = m_services ? m_services->GetDataManageCenter() : nullptr;
  return data && data->GetCapability("InOutOnline", &word) && word != 0;
}

bool CMainFrame::EnsurePLCRunning() { return g_fEnsureControllerRunning(); }

void CMainFrame::Solidify() {
  wxBusyCursor wait;
  ReportCommandResult(CCommunicater::SingleCommand(CMD_SOLIDIFY, nullptr, EXECUTE_WAIT, LEVEL_NORMAL),
                      IDS_SOLIDIFY);
}

void CMainFrame::AskSolidify(int questionId) {
  m_bQuestionOpen = true;
  if (g_fMessageBoxYesNo(CResString(questionId), MB_ICONQUESTION, this) == IDYES) Solidify();
  m_bQuestionOpen = false;
}

void CMainFrame::PropagateOnlineEditMode() {
  if (CMDIDocBase* doc = GetActiveDocument()) doc->SetOnlineEditMode(m_bOnlineEditing ? 1 : 0);
  OnActiveDocChanged();  // the find sheet's replace permission
}

void CMainFrame::OnOnlineEdit(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (m_bOnlineEditing) {
    if (HasOnlineEditCommands()) AskSolidify(IDS_ASK_SOLIDIFY);
    SetOnlineEditing(false);
    return;
  }
  if (g_fMessageBoxYesNo(CResString(IDS_ASK_ONLINE_EDIT), MB_ICONQUESTION, this) != IDYES) return;
  if (EnsurePLCRunning())
    SetOnlineEditing(true);
  else
    g_fMessageBox(CResString(IDS_RUN_FAILED_NO_ONLINE_EDIT), MB_ICONWARNING, this);
}

void CMainFrame::SetOnlineEditing(bool on) {
  if (on) {
    StartRunStatePoll();
    ShowRunStateNow();
    if (HasOnlineEditCommands()) {
      const long result = CCommunicater::SingleCommand(CMD_ENTER_ONLINE_EDIT, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
      ReportCommandResult(result, IDS_ENTER_ONLINE_EDIT);
      if (result != RESULT_OK) return;  // the poll runs on and asks nothing while neither mode is on
      g_fMessageBox(CResString(IDS_ENTERED_ONLINE_EDIT), MB_ICONINFORMATION, this);
    }
  } else {
    if (HasOnlineEditCommands()) {
      const long result = CCommunicater::SingleCommand(CMD_EXIT_ONLINE_EDIT, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
      ReportCommandResult(result, IDS_EXIT_ONLINE_EDIT);
      // The controller is still in the mode, so is the frame, and the poll
      // keeps watching it: a link that is gone ends the mode on its next tick.
      if (result != RESULT_OK) return;
    }
    if (!m_bMonitoring) {
      StopRunStatePoll();
      ShowRunState(0);
      Refresh();
    }
  }
  m_bOnlineEditing = on;
  PropagateOnlineEditMode();
}

void CMainFrame::LeaveOnlineEditingStopped() {
  if (HasOnlineEditCommands()) {
    AskSolidify(IDS_ASK_SOLIDIFY_STOPPED);
    SetOnlineEditing(false);
  } else {
    SetOnlineEditing(false);
    g_fMessageBox(CResString(IDS_LEFT_NOT_RUNNING), MB_ICONWARNING, this);
  }
}

void CMainFrame::OnPLCStateChanged(CWindowMessageEvent& event) {
  // An answer that arrives after both modes ended must not show pane 6 again.
  if (!m_bMonitoring && !m_bOnlineEditing) return;
  const long state = event.GetLParam();
  if (state == 1) {
    ShowRunState(mainframe_detail::IDS_PLC_RUNNING);
    m_bPLCStopped = false;
  } else if (state == 0) {
    ShowRunState(mainframe_detail::IDS_PLC_STOPPED);
    m_bPLCStopped = true;
    if (!m_bQuestionOpen && m_bOnlineEditing) LeaveOnlineEditingStopped();
  } else if (!m_bQuestionOpen && m_bOnlineEditing) {
    // The state could not be read: the mode ends here without a word to
    // the controller, which may not be reachable.
    if (!m_bMonitoring) {
      StopRunStatePoll();
      ShowRunState(0);
    }
    m_bOnlineEditing = false;
    PropagateOnlineEditMode();
    g_fMessageBox(CResString(IDS_LEFT_LINK_FAILED), MB_ICONWARNING, this);
  }
  Refresh();
}
