// Debug > Monitor on the frame: the checks before the start, the monitor
// password, and the cycle against controllers served over loopback TCP (the
// stand-in for the password cases, the simulated controller's engine for a
// running ladder program). Tests run the timers' work tick by tick.
#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/grid.h>

#include "app/find/FindReplaceDlg.h"
#include "app/output/OutputBar.h"
#include "editors/ld/LDDoc.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/FakeProgramCheck.h"
#include "mainframe/tests/MonitorFrameFixture.h"
#include "mainframe/tests/LadderTestSupport.h"
#include "mainframe/tests/StartedCompileJobs.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/sysblock/SysBlockInfo.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/query/tests/ModelTestSupport.h"
#include "tables/ElemMonGrid.h"
#include "tables/ElemMonPane.h"

namespace {

using Texts = std::vector<wxString>;

// The output line of a program comparison that went through. It comes ahead of the password check,
// so the password tests expect it first.
const char* const kCompareLine = "W2001: Compare Ucode file communication command executed correctly";

// A stand-in whose password check can answer what no controller should.
class OddAnswerController : public CFakeController {
 public:
  long GetChallenge(EnumSimPassword kind, tagSimChallenge* c) override {
    return oddAnswer ? oddAnswer : CFakeController::GetChallenge(kind, c);
  }
  long oddAnswer = 0;
};

// ---------------------------------------------------- the start's checks

class MonitorStart : public MonitorFrame {
 protected:
  void SetUp() override {
    MonitorFrame::SetUp();
    StartServer(controller_);
  }
  // Sets the password on the controller directly, so the frame's cache stays empty and the frame
  // learns of the protection only when it starts monitoring.
  void Protect(const std::string& password) {
    tagSimPasswordChange change;
    change.plainPassword = password;
    ASSERT_EQ(controller_.SetPassword(SIM_PSW_MONITOR, change), SIM_OK);
  }

  OddAnswerController controller_;
};

TEST_F(MonitorStart, MonitorStartsAndStopsWithItsTimersTabAndForcedList) {
  controller_.running = true;
  // Forced on the controller's side before the start, so the frame can know of M7 only by fetching
  // the list from there.
  controller_.forced.push_back({"M7", 1, {1}});
  Command(ID_MONITOR);
  ASSERT_TRUE(frame_->IsMonitoring());
  EXPECT_TRUE(frame_->IsRunStatePolling());
  // Both panes must be filled right after the command, without the test running a tick: the first
  // values do not depend on OnRunStateTick or OnScanTimeTick being called here.
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_SCAN), "Scan time: 1.2ms");  // 1250 µs
  EXPECT_TRUE(frame_->GetForceTable()->CanUnforce("M7", 1));
  EXPECT_TRUE(doc_->IsEditLocked());
  EXPECT_GT(frame_->GetMonitorBuffer()->GetCount(), 0);
  ASSERT_NE(frame_->GetOutputBar(), nullptr);
  EXPECT_NE(frame_->GetOutputBar()->GetElemMonPane(), nullptr);

  // The command is a toggle, so the second one stops. Everything the start brought has to be
  // undone, including the edit lock and the watched elements in the buffer.
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "");
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_SCAN), "");
  EXPECT_EQ(frame_->GetMonitorBuffer()->GetCount(), 0);
  EXPECT_FALSE(doc_->IsEditLocked());
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(MonitorStart, TheMonitorButtonIsPressedWhileMonitoring) {
  controller_.running = true;
  wxAuiToolBar* bar = frame_->GetToolbar(ID_TOOLBAR_PLC);
  ASSERT_NE(bar, nullptr);
  const auto pressed = [&] {
    // Tool states are refreshed by update events that normally come in idle time. Running them by
    // hand makes the toggle current before it is read.
    bar->UpdateWindowUI(wxUPDATE_UI_FROMIDLE);
    return bar->GetToolToggled(ID_MONITOR);
  };
  EXPECT_FALSE(pressed());
  Command(ID_MONITOR);
  ASSERT_TRUE(frame_->IsMonitoring());
  EXPECT_TRUE(pressed());
  Command(ID_MONITOR);
  EXPECT_FALSE(pressed());
}

// The dialog stays open throughout, so its Replace state has to follow each change of mode and
// cannot be settled once on opening.
TEST_F(MonitorStart, ReplacingIsRefusedWhileMonitoringAndAllowedAgainAfter) {
  frame_->ShowFindReplace(FIND_PAGE_REPLACE);
  ASSERT_TRUE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  // Online editing unlocks the program while monitoring goes on.
  frame_->SetOnlineEditingFlag(true);
  frame_->PropagateOnlineEditMode();
  EXPECT_TRUE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  frame_->SetOnlineEditingFlag(false);
  Command(ID_MONITOR);
  EXPECT_TRUE(frame_->GetFindReplaceDlg()->IsReplaceEnabled());
  frame_->GetFindReplaceDlg()->DestroyWindow();
}

TEST_F(MonitorStart, OutdatedCompiledFilesAreCompiledFirstAndOnlyASuccessfulCompileStarts) {
  age_.tired = true;
  StartedJobs jobs;
  frame_->SetCompileJobMaker(&jobs);
  // The failing result goes first: after 7 nothing starts, and the next command must be able to
  // compile again, which gives the two compiles counted below. With 0 the finish message itself
  // starts monitoring through the pending action, without another command.
  for (long result : {7L, 0L}) {
    Command(ID_MONITOR);
    EXPECT_FALSE(frame_->IsMonitoring());
    EXPECT_EQ(frame_->GetPendingAction(), POST_COMPILE_MONITOR);
    g_fSendWindowMessage(frame_, WM_COMPILE_FINISHED, 2, result);
    EXPECT_EQ(frame_->IsMonitoring(), result == 0) << result;
  }
  EXPECT_EQ(jobs.compiles, 2);
  // jobs is a local, so the frame has to let go of it before the test returns; TearDown still uses
  // the frame.
  frame_->SetCompileJobMaker(nullptr);
}

TEST_F(MonitorStart, TheRunStatePollRunsWhileEitherMonitoringOrOnlineEditingIsOn) {
  controller_.running = true;
  Command(ID_MONITOR);
  // The poll is shared, so both orders are tried: ending monitoring must leave it to online
  // editing, and ending online editing must leave it to monitoring. Only the last command finds
  // neither on, stops the poll and empties the pane.
  frame_->SetOnlineEditing(true);
  Command(ID_MONITOR);  // monitoring ends, online editing goes on
  EXPECT_TRUE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  Command(ID_MONITOR);
  frame_->SetOnlineEditing(false);  // online editing ends, monitoring goes on
  EXPECT_TRUE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "");
}

TEST_F(MonitorStart, TheMonitorPasswordIsAskedOnceThenServedFromTheCache) {
  Protect("mon1");
  typed_ = {"mon1"};
  for (int i = 0; i < 3; ++i) Command(ID_MONITOR);  // start, stop, start
  EXPECT_TRUE(frame_->IsMonitoring());
  EXPECT_EQ(prompts_, Texts{"Monitoring"});
  // Two starts give two comparison lines but a single verify line: the second start takes the
  // password from the cache, with no prompt and no new report.
  EXPECT_EQ(Lines(), (Texts{kCompareLine, "W2001: Verify monitor password communication command executed correctly",
                            kCompareLine}));
}

TEST_F(MonitorStart, AWrongMonitorPasswordWarnsAndDoesNotStart) {
  Protect("mon1");
  typed_ = {"nope"};
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_EQ(MessageTexts(), Texts{"The password of the local Monitoring is different from the password of the "
                                  "PLC Monitoring, input again"});
  // A refused password must stay out of the cache, or the next start would use it without asking.
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_MONITOR));
}

TEST_F(MonitorStart, AnUnexpectedPasswordAnswerDoesNotStartMonitoring) {
  controller_.oddAnswer = 7;  // no password check answers this
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->IsMonitoring());
  // The answer 7 is neither a success nor a demand for a password, so the user is not prompted.
  // The start ends with the W2002 line, after a comparison that went through.
  EXPECT_TRUE(prompts_.empty());
  EXPECT_EQ(Lines(), (Texts{kCompareLine, "W2002: Verify monitor password communication command executed incorrectly"}));
}

TEST_F(MonitorStart, AProgramThatDiffersFromTheControllersDoesNotStart) {
  // code_ still reports 0x1234, so this answer makes the comparison fail. The user gets exactly
  // one message.
  checked_.answer = 0x9999;
  Command(ID_MONITOR);
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_EQ(ui_.Messages().size(), 1u);
}

TEST_F(MonitorStart, TheControllersWordOrderGoesToTheBufferAndTheSystemBlock) {
  tagSysBlockInfo* block = app_.GetDataManageCenter()->GetSysBlockInfoPtr();
  const struct {
    uint8_t controller;  // the stand-in's own report: 1 big-endian words
    uint8_t order;       // the buffer's: 1 low word first
    uint8_t option;
  } cases[] = {{1, 0, 0}, {0, 1, OPTION_LITTLE_ENDIAN}};
  // The two reports run in opposite directions: controller 1 gives buffer order 0 and a cleared
  // option, controller 0 gives order 1 and the option set.
  for (const auto& c : cases) {
    controller_.endian = c.controller;
    // Starts from the opposite of the expected option: for an expected 0 the bit is set, for an
    // expected OPTION_LITTLE_ENDIAN the difference is 0. The right bit afterwards can then only
    // come from the start of monitoring.
    block->bytes.byOptions = static_cast<uint8_t>(OPTION_LITTLE_ENDIAN - c.option);
    Command(ID_MONITOR);
    ASSERT_TRUE(frame_->IsMonitoring());
    EXPECT_EQ(frame_->GetMonitorBuffer()->GetByteOrder(), c.order);
    EXPECT_EQ(block->bytes.byOptions & OPTION_LITTLE_ENDIAN, c.option);
    Command(ID_MONITOR);
  }
}

TEST_F(MonitorStart, AFailedReadSwitchesMonitoringOffAndTheLinkReadsUnconnected) {
  Command(ID_MONITOR);
  ASSERT_TRUE(frame_->IsMonitoring());
  frame_->ShowConnectState(161);
  CErrorCenter::ClearAllMessage();
  server_->Stop();
  // With the server gone the tick still sends its read. The failure comes back through the link's
  // events, so monitoring goes off only once these are delivered.
  frame_->GetMonitorCycle().OnWatchReadTick();
  Deliver();
  wxTheApp->ProcessPendingEvents();  // the link state the close posted
  EXPECT_FALSE(frame_->IsMonitoring());
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Unconnected");
  EXPECT_EQ(Lines(), Texts{"W2013: Monitoring: Connect to server failure; monitoring stopped"});
  // A late failure from the same link changes nothing more.
  g_fSendWindowMessage(frame_, WM_MONITOR_FAILED, 3, 0);
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(MonitorStart, TheScanTimePaneFollowsTheControllersReport) {
  controller_.running = true;
  Command(ID_MONITOR);
  g_fSendWindowMessage(frame_, WM_SCAN_TIME, 0, 15678);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_SCAN), "Scan time: 15.7ms");
  // The poll finds the controller stopped: the pane empties on the next report.
  controller_.running = false;
  // The run state is asked first because the scan text depends on it: the frame must know of the
  // stop before the next scan-time report rewrites the pane.
  frame_->GetMonitorCycle().OnRunStateTick();
  Deliver();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is stopped");
  frame_->GetMonitorCycle().OnScanTimeTick();
  Deliver();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_SCAN), "");
}


// ------------------------------ the program check against the simulated engine

class MonitorOtherProgram : public MonitorEngine {
 protected:
  void SetUp() override {
    MonitorEngine::SetUp();
    StartServer(target_);
    // Puts the program's own controller check in place of the fake one, so the comparison reaches
    // the engine. The local side still reports 0x1234 and is never outdated.
    frame_->SetProgramCheckTools({&code_, g_fProgramCheckTools().controller, &age_});
  }
};

TEST_F(MonitorOtherProgram, AControllerWithoutOrWithAnotherProgramIsSaidToDiffer) {
  // The first round meets a controller with no program, the second one with X1 and Y1 in place of
  // X0 and Y0. The user is told the same in both.
  for (bool withProgram : {false, true}) {
    if (withProgram) {
      // The server is already running on the same controller, so the download needs its lock. The
      // guard ends with this block, before the command below needs the server's answer.
      std::lock_guard<std::mutex> guard(server_->ControllerLock());
      ASSERT_EQ(plc_.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5E").Main({"LD X1", "OUT Y1"}).Build()), SIM_OK);
    }
    // Messages add up over the rounds, so each round expects one more than it found.
    const std::size_t before = ui_.Messages().size();
    CErrorCenter::ClearAllMessage();
    Command(ID_MONITOR);
    EXPECT_FALSE(frame_->IsMonitoring()) << withProgram;
    ASSERT_EQ(ui_.Messages().size(), before + 1) << withProgram;
    EXPECT_EQ(ui_.Messages().back().text, "The local file is different from the file in the PLC") << withProgram;
    // The message box is the only notice here; no line goes to the output.
    EXPECT_TRUE(Lines().empty()) << withProgram;
  }
}

// ------------------------------------- a running program on the simulated engine

class MonitorRunningProgram : public MonitorEngine {
 protected:
  void SetUp() override {
    MonitorEngine::SetUp();
    RunX0ToY0AndServe();
    // A failed assertion inside RunX0ToY0AndServe only leaves that function, so without this check
    // the setup would go on with no server.
    if (HasFatalFailure()) return;
    // The order fixes the rows PaneValue is asked for: Y0 in row 0, D10 in row 1.
    frame_->AddToElementMonitor("Y0", 1);
    frame_->AddToElementMonitor("D10", 2);
    Command(ID_MONITOR);
    ASSERT_TRUE(frame_->IsMonitoring());
    Settle();  // the pane's rows are laid out: its visible rows are watched
    CErrorCenter::ClearAllMessage();
  }
  // A few scans of the controller, each followed by the two timers' work.
  void Run(int scans = 3) {
    for (int i = 0; i < scans; ++i) {
      {
        // Held for the step alone: the server answers the read below from the same controller, so
        // keeping the lock until Deliver would hold up the answer.
        std::lock_guard<std::mutex> guard(server_->ControllerLock());
        plc_.Step(1000);
      }
      // Read, deliver, show: the show tick displays what has arrived in the buffer. A read tick
      // reads before it registers, so newly watched elements bring values only in a later round,
      // which is why one scan is not enough.
      frame_->GetMonitorCycle().OnWatchReadTick();
      Deliver();
      frame_->GetMonitorCycle().OnWatchShowTick();
    }
  }
  // Sends a force, unforce or write of the elements as the editors do.
  void Send(long (*operation)(CSoftAddrMap*, wxEvtHandler*, CSoftAddrMap*, int, int),
            std::initializer_list<tagSoftAddr> elements) {
    auto* map = new CSoftAddrMap;
    // The key is the data type as one character followed by the name, so the same name under two
    // types makes two entries, while a repeated pair replaces the earlier one.
    for (const tagSoftAddr& e : elements) map->SetAt(wxString(wxUniChar(e.nDataType)) + e.strElemName, e);
    operation(map, frame_, nullptr, EXECUTE_RETURN_AT_ONCE, LEVEL_NORMAL);
    Deliver();
  }
  static tagSoftAddr Element(const wxString& name, int type, const wxString& value) {
    tagSoftAddr e;
    e.strElemName = name;
    e.nDataType = type;
    e.strValue = value;
    return e;
  }
  // What the ladder shows for the element at a cell.
  const tagLDWatchedOperand& Shown(int row, int column) {
    // Takes the first operand of the element. The fixture placed X0 at (0, 0) and Y0 at (0, 1).
    return doc_->GetModel()->GetElemByCoor(row, column)->GetAddrList().at(0);
  }
  wxString PaneValue(int row) {
    auto* pane = dynamic_cast<CElemMonPane*>(frame_->GetOutputBar()->GetElemMonPane());
    // A missing pane, or one without a window, reads as "(none)", so the test fails on a text
    // comparison and not on a null pointer.
    return pane && pane->GetWindow() ? pane->GetWindow()->GetGrid()->GetCellValue(row, MON_COL_CURRENT) : "(none)";
  }
};

TEST_F(MonitorRunningProgram, AForcedInputDrivesTheOutputInTheLadderAndThePane) {
  Run();
  EXPECT_EQ(Shown(0, 1).strValue, "OFF");
  EXPECT_EQ(PaneValue(0), "OFF");

  Send(&CCommunicater::Force, {Element("X0", 1, "ON")});
  EXPECT_EQ(Lines(), Texts{"W2001: Force communication command executed correctly,Force element is[X0]"});
  // The line above only confirms the command. The engine has to scan "LD X0, OUT Y0" before Y0
  // turns on, and both views change only with a show tick.
  Run();
  EXPECT_EQ(Shown(0, 1).strValue, "ON");
  EXPECT_EQ(PaneValue(0), "ON");
  EXPECT_TRUE(Shown(0, 0).bForced);

  // Once released, X0 falls back to OFF because nothing else drives it, and Y0 follows with the
  // next scans. The frame's own force table has to be empty as well.
  Send(&CCommunicater::Unforce, {Element("X0", 1, "")});
  Run();
  EXPECT_EQ(Shown(0, 1).strValue, "OFF");
  EXPECT_FALSE(Shown(0, 0).bForced);
  EXPECT_TRUE(frame_->GetForceTable()->Entries().empty());
}

TEST_F(MonitorRunningProgram, AWrittenRegisterReadsBackInThePane) {
  // The running program never touches D10, so the written value survives the scans and comes back
  // through the watch.
  Send(&CCommunicater::WriteElemValue, {Element("D10", 2, "1234")});
  EXPECT_EQ(Lines(), Texts{"W2001: Write communication command executed correctly,Write element is[D10]"});
  Run();
  EXPECT_EQ(PaneValue(1), "1234");
}

// One refused element does not turn the command into a failure: the line keeps W2001 and names
// D60000 at its end.
TEST_F(MonitorRunningProgram, AForceWithRefusedElementsNamesBothLists) {
  Send(&CCommunicater::Force, {Element("X0", 1, "ON"), Element("D60000", 2, "5")});
  EXPECT_EQ(Lines(), Texts{"W2001: Force communication command executed correctly, Force success element "
                           "[X0,D60000],Force failure element[D60000]"});
}


}  // namespace
