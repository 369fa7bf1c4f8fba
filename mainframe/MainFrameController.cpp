// The controller commands of the PLC and Tool menus: run, stop, reset, the
// clears and the format behind the confirmation code, the error clears, the
// controller information, the baud probe and closing the link.
#include <wx/statusbr.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/link/Communicater.h"
#include "platform/link/PasswordCache.h"

using namespace mainframe_detail;

namespace {
// Runs the controller commands chosen from the menus. A handler typically checks the shell command
// rule, asks the user, sends one waiting command through CCommunicater and hands the outcome to
// ReportCommandResult. Two tables map menu ids to command codes, so one handler can serve several
// menu entries. Reading the baud rate and closing the link act on the port as well, and depend on
// m_nProtocol and m_serialInfo, which the link set-up fills in.
constexpr int IDS_ASK_PLC_STATE = 62853;
constexpr int IDS_STOP = 63034;
constexpr int IDS_EXIT_ONLINE_EDIT = 63035;
constexpr int IDS_ASK_SOLIDIFY = 62858;
constexpr int IDS_SWITCH_OFF = 62805;
constexpr int IDS_ASK_RESET = 63036;
constexpr int IDS_RESET = 63037;
constexpr int IDS_DATA_LOSS = 62613;
constexpr int IDS_READ_PLC_STATE = 63053;
constexpr int IDS_ASK_STOP_TO_CONTINUE = 62590;
constexpr int IDS_READ_BAUD = 63077;
constexpr int IDS_BAUD_SAME = 62868;
constexpr int IDS_ASK_TAKE_BAUD = 62869;
constexpr int IDS_NO_CLOSE_WHILE_ONLINE = 62849;
constexpr int IDS_CLOSE_LINK = 63060;
constexpr int IDS_MODBUS_REFUSED = 62864;

// One row ties a menu id to the code that is sent and to the string id that names the operation in
// the result line. A new row works only if its menu id is also bound to OnClearCommand in
// BindLinkCommands.
struct tagClearCommand {
  int commandId;
  int code;
  int operationId;
};
// The destructive commands: each asks twice before it is sent.
constexpr tagClearCommand kClearCommands[] = {
    {ID_RESTORE_DEFAULT_CONFIG, CMD_RESTORE_DEFAULT_CONFIG, 63041},
    {ID_CLEAR_ELEM_VALUES, CMD_CLEAR_ELEM_VALUES, 63042},
    {ID_CLEAR_PROGRAM, CMD_CLEAR_PROGRAM, 63043},
    {ID_CLEAR_DATABLOCK, CMD_CLEAR_DATABLOCK, 63046},
    {ID_FORMAT_PLC, CMD_FORMAT_PLC, 63039},
};

struct tagSingleCommand {
  int commandId;
  int code;
  int operationId;
  // When set, OnSingleCommand goes through EnsurePLCStopped first, and a cancel or a failed stop
  // there leaves the command unsent.
  bool stopFirst;
};
// In the first row the menu id also serves as the string id of the operation's name.
constexpr tagSingleCommand kSingleCommands[] = {
    {ID_POWEROFF_CLEAR, CMD_CLEAR_POWEROFF_DATA, ID_POWEROFF_CLEAR, true},
    {ID_CLEAR_PLC_ERROR, CMD_CLEAR_PLC_ERROR, 63064, false},
    {ID_CLEAR_DRIVE_ERROR, CMD_CLEAR_DRIVE_ERROR, 63275, false},
};

// The rate after `rate` in the probe's round.
int NextProbeRate(int rate) { return rate == 9600 ? 19200 : rate == 19200 ? 115200 : 9600; }

}  // namespace

// ------------------------------------------------------------------ guards

bool CMainFrame::EnsurePLCStopped(bool ask) {
  // True means the caller may go on: either the state read was not 1, or CMD_STOP succeeded. A
  // failed read counts as a refusal, so nothing is sent to a controller whose state is unknown.
  int state = 0;
  const long result = CCommunicater::GetZRDState(&state, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  if (result != RESULT_OK) {
    ReportCommandResult(result, CResString(IDS_READ_PLC_STATE));
    return false;
  }
  // State 1 is the one that needs a stop; with other values the caller goes on without a question.
  if (state != 1) return true;
  // With ask false the question is skipped and the controller is stopped at once.
  if (ask && g_fMessageBoxOkCancel(CResString(IDS_ASK_STOP_TO_CONTINUE), MB_ICONQUESTION, this) != IDOK)
    return false;
  const long stop = CCommunicater::SingleCommand(CMD_STOP, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  if (stop == RESULT_OK) return true;
  ReportCommandResult(stop, CResString(IDS_STOP));
  return false;
}

// Refuses only on the Modbus protocol, and there only when the project is closed or menuQVCUPRG is
// off. Both must hold for a Modbus link to pass; other protocols pass without a test.
bool CMainFrame::IsCommandAllowedOnModbus() {
  const tagFrameState s = GetFrameState();
  if (m_nProtocol != PROTOCAL_MODBUS || (s.projectOpen && s.menuQVCUPRG)) return true;
  g_fMessageBox(CResString(IDS_MODBUS_REFUSED), MB_ICONWARNING, this);
  return false;
}

bool CMainFrame::ConfirmByCode(int kind) {
  // Without the code dialog nothing destructive is sent.
  return m_confirmationCheck && m_confirmationCheck(kind);
}

void CMainFrame::OnUpdateControllerCommand(wxUpdateUIEvent& event) {
  // RULE_NONE means the shell has no say on this id, so the event is skipped and another handler
  // may set the state.
  const int rule = g_fShellCommandRule(event.GetId(), GetFrameState());
  if (rule == RULE_NONE)
    event.Skip();
  else
    event.Enable(rule == RULE_ENABLE);
}

// ---------------------------------------------------------------- commands

void CMainFrame::OnRun(wxCommandEvent&) {
  const wxString question = wxString::Format(CResString(IDS_ASK_PLC_STATE), wxString(CResString(IDS_RUN)));
  if (g_fMessageBoxYesNo(question, MB_ICONQUESTION, this) != IDYES) return;
  const long result = CCommunicater::SingleCommand(CMD_RUN, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  // A controller that refuses because of its switch gets its own warning, and no result line is
  // added for it.
  if (result == RESULT_SWITCH_OFF) {
    g_fMessageBox(CResString(IDS_SWITCH_OFF), MB_ICONWARNING, this);
    return;
  }
  if (result == RESULT_OK) {
    m_bPLCStopped = false;
    // The run-state pane is in use only while monitoring or editing online, so it is left alone
    // otherwise.
    if (m_bOnlineEditing || m_bMonitoring) ShowRunState(IDS_PLC_RUNNING);
  }
  ReportCommandResult(result, CResString(IDS_RUN));
}

void CMainFrame::OnStop(wxCommandEvent&) {
  const wxString question = wxString::Format(CResString(IDS_ASK_PLC_STATE), wxString(CResString(IDS_STOP)));
  // The flag covers the whole exchange, including the questions after the stop. Each return below
  // clears it, and a new exit must do the same or the flag stays set.
  m_bQuestionOpen = true;
  const bool stop = g_fMessageBoxYesNo(question, MB_ICONQUESTION, this) == IDYES;
  if (!stop) {
    m_bQuestionOpen = false;
    return;
  }
  m_bPLCStopped = true;
  // Stopping ends online editing, so the user must agree to that before CMD_STOP is sent.
  if (m_bOnlineEditing &&
      g_fMessageBoxYesNo(CResString(IDS_EXIT_ONLINE_EDIT), MB_ICONQUESTION, this) != IDYES) {
    m_bQuestionOpen = false;
    return;
  }
  const long result = CCommunicater::SingleCommand(CMD_STOP, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
  if (result == RESULT_OK) {
    // A run-state answer that came while the questions were open said
    // "running"; the controller is stopped now, and no scan time is shown.
    m_bPLCStopped = true;
    SetStatusPaneText(ID_INDICATOR_SCAN, wxString());
    if (m_bOnlineEditing || m_bMonitoring) ShowRunState(IDS_PLC_STOPPED);
  }
  ReportCommandResult(result, CResString(IDS_STOP));
  // The user has already agreed to leave online editing, so it ends here even when the stop
  // failed. The offer to solidify comes before the mode is switched off, and only if there are
  // online edit commands.
  if (m_bOnlineEditing) {
    if (HasOnlineEditCommands() && g_fMessageBoxYesNo(CResString(IDS_ASK_SOLIDIFY), MB_ICONQUESTION, this) == IDYES)
      Solidify();
    SetOnlineEditing(false);
  }
  m_bQuestionOpen = false;
}

void CMainFrame::OnReset(wxCommandEvent& event) {
  // The rule is tested again when the command arrives, because the menu state set by
  // OnUpdateControllerCommand may be older than the frame's present state.
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (g_fMessageBoxYesNo(CResString(IDS_ASK_RESET), MB_ICONQUESTION, this) != IDYES) return;
  ReportCommandResult(CCommunicater::SingleCommand(CMD_RESET, nullptr, EXECUTE_WAIT, LEVEL_NORMAL),
                      CResString(IDS_RESET));
}

void CMainFrame::OnClearCommand(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  for (const tagClearCommand& c : kClearCommands) {
    if (c.commandId != event.GetId()) continue;
    // The gates run in a fixed order: controller stopped, data loss accepted, code confirmed. A
    // cancel at a later gate sends no clear command, but a controller stopped by the first gate
    // stays stopped.
    if (!EnsurePLCStopped(true)) return;
    if (g_fMessageBoxOkCancel(CResString(IDS_DATA_LOSS), MB_ICONQUESTION, this) != IDOK) return;
    if (!ConfirmByCode(0)) return;
    const long result = CCommunicater::SingleCommand(c.code, nullptr, EXECUTE_WAIT, LEVEL_NORMAL);
    // Stored transfer passwords are dropped only after a format that succeeded; a failed one
    // leaves them in the cache.
    if (result == RESULT_OK && c.code == CMD_FORMAT_PLC) CPasswordCache::ClearTransferPasswords();
    ReportCommandResult(result, CResString(c.operationId));
    return;
  }
}

void CMainFrame::OnSingleCommand(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  for (const tagSingleCommand& c : kSingleCommands) {
    if (c.commandId != event.GetId()) continue;
    if (c.stopFirst && !EnsurePLCStopped(true)) return;
    ReportCommandResult(CCommunicater::SingleCommand(c.code, nullptr, EXECUTE_WAIT, LEVEL_NORMAL),
                        CResString(c.operationId));
    return;
  }
}

// Tries the configured rate first and then up to two more from NextProbeRate. With 19200
// configured the order is 19200, 115200, 9600. The value in *rate is the last one tried, so it
// means something only when the result is RESULT_OK.
long CMainFrame::ProbePLCBaud(int* rate) {
  *rate = m_serialInfo.nBaud;
  long result = CCommunicater::SettingSerialBaud(*rate, EXECUTE_WAIT, LEVEL_NORMAL);
  for (int round = 0; round < 2 && result != RESULT_OK; ++round) {
    *rate = NextProbeRate(*rate);
    // The trial rate goes into a copy, because the reopening after the loop and the comparison in
    // OnReadPLCBaud both need m_serialInfo to keep the configured rate.
    tagSerialInfo copy = m_serialInfo;
    copy.nBaud = *rate;
    // If the port does not open, result keeps its earlier error and the loop moves on to the next
    // rate.
    if (CCommunicater::OpenCPPCommunicatPort(&copy))
      result = CCommunicater::SettingSerialBaud(*rate, EXECUTE_WAIT, LEVEL_NORMAL);
  }
  // The configured link is back whatever the probe found.
  tagSerialInfo configured = m_serialInfo;
  CCommunicater::OpenCPPCommunicatPort(&configured);
  return result;
}

void CMainFrame::OnReadPLCBaud(wxCommandEvent&) {
  if (m_nProtocol == PROTOCAL_MODBUS) {
    g_fMessageBox(CResString(IDS_MODBUS_REFUSED), MB_ICONWARNING, this);
    return;
  }
  int rate = 0;
  const long result = ProbePLCBaud(&rate);
  ReportCommandResult(result, CResString(IDS_READ_BAUD));
  if (result != RESULT_OK) return;
  // ProbePLCBaud has already reopened the port at the configured rate, so an equal rate needs no
  // further work.
  if (rate == m_serialInfo.nBaud) {
    g_fMessageBox(wxString::Format(CResString(IDS_BAUD_SAME), rate), MB_ICONINFORMATION, this);
    return;
  }
  if (g_fMessageBoxYesNo(wxString::Format(CResString(IDS_ASK_TAKE_BAUD), rate), MB_ICONQUESTION, this) !=
      IDYES)
    return;
  // The port is closed before the new rate is stored and then opened with it, so the link and
  // m_serialInfo agree from here on.
  CCommunicater::CloseCPPCommunicatPort();
  m_serialInfo.nBaud = rate;
  tagSerialInfo copy = m_serialInfo;
  CCommunicater::OpenCPPCommunicatPort(&copy);
}

void CMainFrame::OnClosePort(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (m_bOnlineEditing || m_bMonitoring) {
    g_fMessageBox(CResString(IDS_NO_CLOSE_WHILE_ONLINE), MB_OK, this);
    return;
  }
  // Stays 0 for a protocol that neither branch handles, which is then reported as RESULT_ERROR.
  long closed = 0;
  if (m_nProtocol == PROTOCAL_PROGRAM_PORT)
    closed = CCommunicater::CloseCPPCommunicatPort();
  else if (m_nProtocol == PROTOCAL_MODBUS)
    closed = CCommunicater::CloseModbusCommunicatPort();
  ReportCommandResult(closed ? RESULT_OK : RESULT_ERROR, CResString(IDS_CLOSE_LINK));
  // OnLinkStatus receives this message and changes the connection pane.
  if (closed) g_fPostWindowMessage(this, WM_LINK_STATUS, ID_INDICATOR_CONNECT, IDS_UNCONNECTED_TEXT);
}
