// Debug > Monitor: the checks before the start, starting and stopping the
// timers, and the library's monitor, scan-time and failure messages.
#include "app/childframe/ChildFrame.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/output/OutputBar.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameMonitorSite.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "online/OnlineResultLine.h"
#include "online/TransferPassword.h"
#include "platform/base/EventIds.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "platform/link/Communicater.h"

namespace {
// String-table ids for the operation names shown in the output lines and messages.
constexpr int IDS_MONITORING = 63045;
constexpr int IDS_READ_FORCED_LIST = 63058;

// Timer periods in milliseconds: the watch values are read 20 times a second and drawn a little
// less often, while the run state is asked for only every four seconds.
constexpr int kWatchReadPeriod = 50;
constexpr int kWatchShowPeriod = 80;
constexpr int kRunStatePeriod = 4000;
constexpr int kScanTimePeriod = 1500;
}  // namespace

// Wires the monitor once for the frame's life. The handlers reach the cycle through the member at
// tick time, so m_monitorCycle has to exist before any timer starts.
void CMainFrame::BindMonitorCommands() {
  m_monitorSite = std::make_unique<CFrameMonitorSite>(*this);
  // One site object serves as both the cycle's view of the frame and its link to the controller.
  // m_monitorBuffer is dereferenced here, so it must have been created earlier.
  m_monitorCycle = std::make_unique<CMonitorCycle>(*m_monitorSite, *m_monitorSite, *m_monitorBuffer);
  // The id given to each timer is what routes its ticks to the matching Bind below; an id without
  // its pair would tick unheard.
  m_watchReadTimer.SetOwner(this, TIMER_WATCH_READ);
  m_watchShowTimer.SetOwner(this, TIMER_WATCH_SHOW);
  m_runStateTimer.SetOwner(this, TIMER_PLC_STATE);
  m_scanTimeTimer.SetOwner(this, TIMER_SCAN_TIME);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_monitorCycle->OnWatchReadTick(); }, TIMER_WATCH_READ);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_monitorCycle->OnWatchShowTick(); }, TIMER_WATCH_SHOW);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_monitorCycle->OnRunStateTick(); }, TIMER_PLC_STATE);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { m_monitorCycle->OnScanTimeTick(); }, TIMER_SCAN_TIME);
  Bind(wxEVT_MENU, &CMainFrame::OnMonitor, this, ID_MONITOR);
  Bind(wxEVT_MENU, &CMainFrame::OnOnlineEdit, this, ID_ONLINE_EDIT);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnMonitorFailed, this, WM_MONITOR_FAILED);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnScanTime, this, WM_SCAN_TIME);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnPLCStateChanged, this, WM_PLC_STATE_CHANGED);
}

void CMainFrame::DisableWhenBusy(wxUpdateUIEvent& event) { event.Enable(!IsBusy()); }

// The command is a toggle: while monitoring runs it only stops it, and none of the saving or
// compiling below takes place.
void CMainFrame::OnMonitor(wxCommandEvent& event) {
  if (!m_services || g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (m_bMonitoring) {
    StopMonitoring();
    return;
  }
  // Commit comes before the save, so that a cell still being edited is part of what is saved and
  // compared with the compiled files.
  CommitGridEdit();
  if (!m_services->SaveAll()) return;
  if (!AreCompiledFilesTired()) {
    BeginMonitoring();
    return;
  }
  // Set before the compile starts, because the compile's end looks here to learn what to do next.
  SetPendingAction(POST_COMPILE_MONITOR);
  CompileAll();  // the compile's end begins monitoring
}

// Each step that can refuse (validation, password, forced list) returns before StartMonitoring, so
// a refusal leaves the flag and timers untouched. An unanswered word-order query is no refusal; it
// only selects the fallback.
void CMainFrame::BeginMonitoring() {
  if (!ValidateProgram()) return;
  // The controller tells its word order; without an answer the system block
  // says it. The system block keeps what the controller said.
  uint8_t order = 0;
  CDataManageCenter* data = m_services ? m_services->GetDataManageCenter() : nullptr;
  tagSysBlockInfo* sysBlock = data ? data->GetSysBlockInfoPtr() : nullptr;
  if (CCommunicater::GetZRDEndianState(&order, EXECUTE_WAIT, LEVEL_NORMAL) == RESULT_OK) {
    if (sysBlock) {
      // Replaces a single option bit and keeps the others. Only the answer's lowest bit counts: 1
      // sets the option, 0 clears it.
      sysBlock->bytes.byOptions = static_cast<uint8_t>((sysBlock->bytes.byOptions & ~OPTION_LITTLE_ENDIAN) |
                                                       ((order & 1) ? OPTION_LITTLE_ENDIAN : 0));
    }
  } else {
    // The && binds tighter than the ?:, so a missing system block gives order 0.
    order = sysBlock && (sysBlock->bytes.byOptions & OPTION_LITTLE_ENDIAN) ? 1 : 0;
  }
  // The buffer needs the order before StartMonitoring registers the first elements in it.
  m_monitorBuffer->SetByteOrder(order);
  if (!CheckMonitorPassword()) return;
  CSoftAddrMap forced;
  const long result = CCommunicater::ReadFouceElemTable(&forced, EXECUTE_WAIT, LEVEL_NORMAL);
  if (result != RESULT_OK) {
    ReportCommandResult(result, IDS_READ_FORCED_LIST);
    return;
  }
  m_forceTable->InitForceTable(&forced);
  StartMonitoring();
}

bool CMainFrame::CheckMonitorPassword() {
  return g_fProveTransferPassword(kMonitorPasswordRoad, m_passwordPrompt, this);
}

// Waits for the controller's answer instead of for the next poll tick. If the read fails, the pane
// and m_bPLCStopped keep their former values. Any state other than 1 is shown as stopped. Update()
// paints at once, before the caller goes on to further waiting commands.
void CMainFrame::ShowRunStateNow() {
  int state = 0;
  if (CCommunicater::GetZRDState(&state, nullptr, EXECUTE_WAIT, LEVEL_NORMAL) != RESULT_OK) return;
  m_bPLCStopped = state != 1;
  ShowRunState(state == 1 ? mainframe_detail::IDS_PLC_RUNNING : mainframe_detail::IDS_PLC_STOPPED);
  Refresh();
  Update();
}

void CMainFrame::StartMonitoring() {
  ShowRunStateNow();
  // The flag and the run state must both be set before the first scan time is shown, since
  // g_fScanTimeText gives an empty text when not monitoring or when stopped.
  m_bMonitoring = true;
  tagScanTime scan;
  if (CCommunicater::GetZRDScanTime(this, EXECUTE_WAIT, LEVEL_QUEUED, &scan) == RESULT_OK) {
    // Goes through the same handler as the library's own message, so the pane text is made in one
    // place.
    CWindowMessageEvent shown(WM_SCAN_TIME, 0, static_cast<long>(scan.nMicroseconds));
    OnScanTime(shown);
  }
  if (!m_outputBar) CreateOutputPane();
  m_outputBar->ShowElemMonPage();
  ShowOutputBar(true);
  if (CMDIDocBase* doc = GetActiveChild() ? GetActiveDocument() : nullptr) {
    // A fresh start registers everything the document shows.
    doc->SetWatchListDirty(true);
    // Registers at once rather than waiting for a read tick. This list leaves out the output
    // pane's elements; the read ticks register it again with them.
    if (IMonitoredDocument* watched = m_monitorSite->GetMonitoredDocument())
      m_monitorCycle->RegisterDocument(*watched);
  }
  BroadcastMonitorMode(1);  // also the find sheet's replace permission
  m_outputBar->SetMonitorMode(1);
  // The timers start last, when the document and the output page are ready for their ticks.
  m_watchReadTimer.Start(kWatchReadPeriod);
  m_watchShowTimer.Start(kWatchShowPeriod);
  m_scanTimeTimer.Start(kScanTimePeriod);
  StartRunStatePoll();
}

// Only the output bar's part depends on the flag; the timers, buffer and tables are reset on every
// call.
void CMainFrame::StopMonitoring() {
  if (m_bMonitoring) {
    if (m_outputBar) {
      m_outputBar->SetMonitorMode(0);
      m_outputBar->HideElemMonPage();
    }
    m_bMonitoring = false;
  }
  m_watchReadTimer.Stop();
  m_watchShowTimer.Stop();
  m_scanTimeTimer.Stop();
  SetStatusPaneText(ID_INDICATOR_SCAN, wxString());
  // Online editing shares the poll and the run-state pane, so they stay while it is on.
  // SetOnlineEditing makes the mirrored check on m_bMonitoring, and so the last mode to end stops
  // the poll.
  if (!m_bOnlineEditing) {
    StopRunStatePoll();
    ShowRunState(0);
    Refresh();
  }
  CCommunicater::ClearWatchCommand();
  BroadcastMonitorMode(0);
  m_monitorCycle->Forget();
  m_monitorBuffer->ClearBuffer();
  m_forceTable->ClearAll();
}

// Both monitoring and online editing call this. The flag keeps the second caller from restarting a
// running timer and so delaying its next tick.
void CMainFrame::StartRunStatePoll() {
  if (m_bRunStatePolling) return;
  m_runStateTimer.Start(kRunStatePeriod);
  m_bRunStatePolling = true;
}

void CMainFrame::StopRunStatePoll() {
  m_runStateTimer.Stop();
  m_bRunStatePolling = false;
}

void CMainFrame::OnScanTime(CWindowMessageEvent& event) {
  wxString model;
  if (m_services) m_services->GetPLCModel(&model);
  SetStatusPaneText(ID_INDICATOR_SCAN, g_fScanTimeText(event.GetLParam(), m_bMonitoring, m_bPLCStopped, model));
}

void CMainFrame::OnMonitorFailed(CWindowMessageEvent& event) {
  const long result = event.GetWParam();
  // A failure arriving after monitoring has ended is dropped. As StopMonitoring clears the flag
  // first, several queued failures produce one report.
  if (result == RESULT_OK || !m_bMonitoring) return;
  StopMonitoring();
  tagCommandResult line;
  line.nResult = result;
  line.strOperation = CResString(IDS_MONITORING);
  line.bStoppedMonitoring = true;
  ReportCommandResult(line);
  // As the library's close message: the link goes and pane 1 says so.
  CWindowMessageEvent close(WM_CLOSE_LINK, 1, 0);
  OnCloseLink(close);
}
