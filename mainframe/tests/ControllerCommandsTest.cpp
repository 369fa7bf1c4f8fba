// The frame's controller commands against a simulated controller over
// loopback TCP: the questions asked, what reaches the controller and the
// output lines the user reads.
#include <wx/statusbr.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "platform/link/tests/HoldLinkThread.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/ElemValueDlg.h"

namespace {

using Texts = std::vector<wxString>;
using Calls = std::vector<std::string>;

// The tests fire menu commands or frame calls at a real frame whose link reaches the simulated
// controller, then compare three records: the boxes shown (`ui_`), the calls that arrived
// (`controller_`) and the lines on the communication page. Box answers have to be queued before
// the command, because the boxes take them while it runs. All three records grow through a test,
// so the loops over case tables clear whatever they compare in full before each round.
TEST_F(ControllerFrame, CommandResultsBecomeLinesOnTheCommunicationPage) {
  const struct {
    long result;
    const char* operation;
    const char* line;
  } cases[] = {
      {1, "Run", "W2001: Run communication command executed correctly"},
      {3, "Stop", "W2003: Stop communication command overtime"},
      {7, "Run", "W2002: Run communication command executed incorrectly"},
      {14, "", "W2015: No TF Card"},
  };
  // The W number is not simply the result plus 2000: 1 gives W2001 and 3 gives W2003, but 7 gives
  // W2002 and 14 gives W2015. The last line names no operation, so its case passes an empty one.
  for (const auto& c : cases) {
    // Lines() returns the whole page, so the previous case's line would otherwise make a second
    // entry and fail the comparison.
    CErrorCenter::ClearAllMessage();
    frame_->ReportCommandResult(c.result, c.operation);
    EXPECT_EQ(Lines(), Texts{c.line}) << c.result;
  }
}

TEST_F(ControllerFrame, RunAndStopAskThenSendAndReport) {
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RUN);
  EXPECT_TRUE(controller_.running);
  EXPECT_FALSE(frame_->IsPLCStopped());
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_STOP);
  EXPECT_FALSE(controller_.running);
  EXPECT_TRUE(frame_->IsPLCStopped());
  EXPECT_EQ(MessageTexts(), (Texts{"Are you sure to set the PLC to Run status?",
                                   "Are you sure to set the PLC to Stop status?"}));
  EXPECT_EQ(Lines(), (Texts{"W2001: Run communication command executed correctly",
                            "W2001: Stop communication command executed correctly"}));

  // No is the default: an unanswered question sends nothing.
  Command(ID_PLC_RUN);
  EXPECT_FALSE(controller_.running);
  // Still the two lines from the answered commands: the declined run is not reported either.
  EXPECT_EQ(Lines().size(), 2u);
}

TEST_F(ControllerFrame, ACommandThatCouldNotGoInTimeIsDroppedWithItsOvertimeLine) {
  // The fixture sets 300. With 10, the hold of 80 on the next line outlasts the command's whole
  // wait.
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 10);
  g_fHoldLinkThread(*link_, 80);  // past the command's time-out
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RUN);
  // Lets the held link catch up first. Without this, the checks on the controller could pass
  // merely because the command had not arrived yet.
  link_->Flush();
  EXPECT_EQ(Lines(), Texts{"W2003: Run communication command overtime"});
  EXPECT_FALSE(controller_.running);  // neither then nor later
  EXPECT_TRUE(controller_.calls.empty());
}

TEST_F(ControllerFrame, TheConnectPaneFollowsTheLinkAsItIs) {
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Unconnected");
  // Command() handles pending events before the flush, so they are handled once more afterwards
  // for whatever the link posts to the frame while it finishes. The pane is read only after that.
  const auto runCommand = [this] {
    ui_.QueueAnswer(IDYES);
    Command(ID_PLC_RUN);
    link_->Flush();
    wxTheApp->ProcessPendingEvents();
  };
  runCommand();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Connected");
  EXPECT_EQ(frame_->GetConnectStateColour(), wxColour(47, 118, 8));
  // The frame is not told that the server has gone; the next command has to find out, and the pane
  // must then drop its earlier "Connected".
  server_.Stop();
  runCommand();
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Unconnected");
  EXPECT_EQ(frame_->GetConnectStateColour(), wxColour(255, 0, 0));
}

TEST_F(ControllerFrame, RunWithTheSwitchOffWarnsWithoutALine) {
  controller_.runSwitch = false;
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RUN);
  // The question is message 0 and the warning message 1. The assertion ends the test before index
  // 1 is read if the warning never came.
  ASSERT_EQ(ui_.Messages().size(), 2u);
  EXPECT_TRUE(ui_.Messages()[1].text.StartsWith("When the PLC toggle switch is at \"OFF\" position"));
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(frame_->IsPLCStopped());
}

TEST_F(ControllerFrame, ResetAsksThenSends) {
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RESET);
  EXPECT_EQ(controller_.calls, Calls{"Reset"});
  EXPECT_EQ(MessageTexts(), Texts{"Are you sure to reset?"});
  EXPECT_EQ(Lines(), Texts{"W2001: Reset communication command executed correctly"});
}

TEST_F(ControllerFrame, ClearsAreSentOnlyAfterTheWarningAndTheConfirmationCode) {
  const struct {
    int command;
    const char* call;
    const char* line;
  } cases[] = {
      {ID_RESTORE_DEFAULT_CONFIG, "RestoreDefaultConfig",
       "W2001: Clear system configuration in PLC communication command executed correctly"},
      {ID_CLEAR_ELEM_VALUES, "ClearElementValues",
       "W2001: Clear element values in PLC communication command executed correctly"},
      {ID_CLEAR_PROGRAM, "ClearProgram", "W2001: Clear user program communication command executed correctly"},
      {ID_CLEAR_DATABLOCK, "ClearDataBlock",
       "W2001: Clear datablock in PLC communication command executed correctly"},
      {ID_FORMAT_PLC, "Format", "W2001: Format PLC communication command executed correctly"},
  };
  bool codeAccepted = false;
  int codeAsked = 0;
  // The check captures both locals by reference, so each round can switch the verdict and restart
  // the count without installing a new check.
  frame_->SetConfirmationCheck([&](int) {
    ++codeAsked;
    return codeAccepted;
  });
  for (const auto& c : cases) {
    controller_.calls.clear();
    CErrorCenter::ClearAllMessage();
    codeAsked = 0;
    // Cancel at the warning: the code is not even asked.
    ui_.QueueAnswer(IDCANCEL);
    // Set to accept on purpose: if the cancelled warning did not end the command, the clear would
    // go through and show up in the calls checked below.
    codeAccepted = true;
    Command(c.command);
    EXPECT_EQ(codeAsked, 0) << c.call;
    // A refused code sends nothing.
    ui_.QueueAnswer(IDOK);
    codeAccepted = false;
    Command(c.command);
    EXPECT_EQ(codeAsked, 1) << c.call;
    // Nothing was cleared since the cancelled round, so an empty list vouches for both the
    // cancelled and the refused attempt.
    EXPECT_TRUE(controller_.calls.empty()) << c.call;
    EXPECT_TRUE(Lines().empty()) << c.call;
    // Warning accepted and code retyped: sent.
    ui_.QueueAnswer(IDOK);
    codeAccepted = true;
    Command(c.command);
    EXPECT_EQ(controller_.calls, Calls{c.call});
    EXPECT_EQ(Lines(), Texts{c.line});
  }
  // An answer left over would mean that a warning box was never shown for one of the rounds.
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

TEST_F(ControllerFrame, AClearStopsARunningControllerOnlyWhenTheUserAgrees) {
  controller_.running = true;
  frame_->SetConfirmationCheck([](int) { return true; });
  ui_.QueueAnswer(IDCANCEL);  // keep it running
  Command(ID_CLEAR_PROGRAM);
  EXPECT_TRUE(controller_.running);
  EXPECT_TRUE(controller_.calls.empty());
  // One box only: cancelling the stop question ends the command before the data loss warning
  // appears.
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_TRUE(ui_.Messages()[0].text.Contains("PLC is in Run status"));

  ui_.QueueAnswer(IDOK);  // stop it
  ui_.QueueAnswer(IDOK);  // data loss accepted
  Command(ID_CLEAR_PROGRAM);
  // The order matters: the controller is stopped first and cleared second, and the list comparison
  // fails if the two are swapped.
  EXPECT_EQ(controller_.calls, (Calls{"Stop", "ClearProgram"}));
}

TEST_F(ControllerFrame, PLCFormatForgetsTheTransferPasswordsButNotTheCardOnes) {
  CPasswordCache::Set(PASSWORD_DOWNLOAD, "abc", true);
  CPasswordCache::Set(PASSWORD_MONITOR, "mon", true);
  CPasswordCache::Set(PASSWORD_CARD_DOWNLOAD, "card", true);
  frame_->SetConfirmationCheck([](int) { return true; });
  ui_.QueueAnswer(IDOK);
  Command(ID_FORMAT_PLC);
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_DOWNLOAD));
  // Both the cached mark and the text have to go, so that a forgotten password cannot be read back
  // through Get().
  EXPECT_EQ(CPasswordCache::Get(PASSWORD_DOWNLOAD), "");
  EXPECT_FALSE(CPasswordCache::IsCached(PASSWORD_MONITOR));
  // Card passwords are a separate group, which the fixture also clears with a call of its own;
  // formatting the PLC leaves them cached.
  EXPECT_TRUE(CPasswordCache::IsCached(PASSWORD_CARD_DOWNLOAD));
}

TEST_F(ControllerFrame, SingleCommandsGoWithoutConfirmation) {
  const struct {
    int command;
    const char* call;
    const char* line;
  } cases[] = {
      {ID_POWEROFF_CLEAR, "ClearPowerOffData", "W2001: CLEAR_POWEROFF communication command executed correctly"},
      {ID_CLEAR_PLC_ERROR, "ClearPlcError", "W2001: Clear PLC Error communication command executed correctly"},
      {ID_CLEAR_DRIVE_ERROR, "ClearDriveError", "W2001: Clear KVF Error communication command executed correctly"},
  };
  for (const auto& c : cases) {
    controller_.calls.clear();
    CErrorCenter::ClearAllMessage();
    Command(c.command);
    EXPECT_EQ(controller_.calls, Calls{c.call});
    EXPECT_EQ(Lines(), Texts{c.line});
  }
  // Checked once after the loop, since messages add up: a box from any of the three commands would
  // show here.
  EXPECT_TRUE(ui_.Messages().empty());
}

TEST_F(ControllerFrame, ClosingThePortWhileOnlineIsRefused) {
  // Round 0 has only monitoring on and round 1 only online editing, so each state must refuse the
  // close by itself.
  for (int mode = 0; mode < 2; ++mode) {
    frame_->SetMonitoring(mode == 0);
    frame_->SetOnlineEditingFlag(mode == 1);
    Command(ID_CLOSE_COMM_PORT);
  }
  // This is the vector's fill constructor: two copies of the same text, one refusal for each
  // round.
  EXPECT_EQ(MessageTexts(), Texts(2, "Cannot close serial port during monitoring or online editing, please "
                                     "exit editing or online editing status."));
  EXPECT_TRUE(Lines().empty());

  frame_->SetMonitoring(false);
  frame_->SetOnlineEditingFlag(false);
  frame_->ShowConnectState(161);
  Command(ID_CLOSE_COMM_PORT);
  EXPECT_EQ(Lines(), Texts{"W2001: Close the Comunicate communication command executed correctly"});
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_CONNECT), "Unconnected");
}

TEST_F(ControllerFrame, TheRunStatePaneDoubleClickTogglesTheRunState) {
  frame_->ShowRunState(62856);  // "PLC is stopped": the click runs it
  ui_.QueueAnswer(IDYES);
  Command(ID_INDICATOR_RUN);
  EXPECT_TRUE(controller_.running);
  // The pane is set by hand again, so the direction of the second click rests on the state shown
  // and not on what the run command did to the pane.
  frame_->ShowRunState(62855);
  ui_.QueueAnswer(IDYES);
  Command(ID_INDICATOR_RUN);
  EXPECT_FALSE(controller_.running);
  EXPECT_EQ(MessageTexts(), (Texts{"Are you sure to set the PLC to Run status?",
                                   "Are you sure to set the PLC to Stop status?"}));
}

TEST_F(ControllerFrame, RunWhileMonitoringShowsTheRunningPane) {
  frame_->SetMonitoring(true);
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_RUN);
  // No ShowRunState() call is made here: while monitoring, the command itself has to update the
  // pane.
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_STOP);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is stopped");
}

}  // namespace

namespace {
TEST_F(ControllerFrame, StopWhileOnlineEditingAsksTwiceAndLeavesOnlineEditingEvenWhenTheStopFails) {
  frame_->SetOnlineEditingFlag(true);
  // No to the second question: nothing is sent and online editing goes on.
  ui_.QueueAnswer(IDYES);
  ui_.QueueAnswer(IDNO);
  Command(ID_PLC_STOP);
  EXPECT_TRUE(controller_.calls.empty());
  EXPECT_TRUE(frame_->IsOnlineEditing());

  server_.Stop();  // the link cannot reach the controller
  ui_.QueueAnswer(IDYES);
  ui_.QueueAnswer(IDYES);
  Command(ID_PLC_STOP);
  // The flag is cleared although the stop failed. Consenting to the second question is what ends
  // online editing, not the controller's answer.
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_EQ(MessageTexts(), (Texts{"Are you sure to set the PLC to Stop status?",
                                   "This operation will exit the online editing status, continue?",
                                   "Are you sure to set the PLC to Stop status?",
                                   "This operation will exit the online editing status, continue?"}));
  // The only line comes from the failed attempt; the round declined at the second question left
  // none.
  EXPECT_EQ(Lines(), Texts{"W2013: Connect to server failure"});
}
TEST_F(ControllerFrame, UnforceAllEmptiesTheForceTableOnlyWhenTheControllerDidIt) {
  frame_->SetMonitoring(true);
  // This is the frame's own table, not a copy, so the checks below see what UnforceAll() does to
  // it.
  CForceTable* forced = frame_->GetForceTable();
  forced->AddForceAddr("X8", 1, "ON");
  forced->AddForceAddr("D0", 2, "7");
  // No answer: the controller may still force them, the table keeps them.
  faults_.nDropAnswer = 1;
  g_fDocumentHost().UnforceAll();  // as an editor reaches it
  EXPECT_EQ(forced->Entries().size(), 2u);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Lines()[0], "W2003: Unforce all communication command overtime");
  CErrorCenter::ClearAllMessage();
  faults_.nDropAnswer = 0;
  // The request whose answer was dropped may still have been recorded as a call, so the list is
  // emptied before the exact comparison.
  controller_.calls.clear();
  g_fDocumentHost().UnforceAll();
  EXPECT_EQ(controller_.calls, Calls{"UnforceAll"});
  EXPECT_TRUE(forced->Entries().empty());
  EXPECT_EQ(Lines(), Texts{"W2001: Unforce all communication command executed correctly"});
  // Not monitoring: nothing is sent.
  frame_->SetMonitoring(false);
  controller_.calls.clear();
  g_fDocumentHost().UnforceAll();
  EXPECT_TRUE(controller_.calls.empty());
  frame_->SetMonitoring(false);
}

TEST_F(ControllerFrame, ReadAllForcedListsTheForceTableWithInputsInOctal) {
  frame_->SetMonitoring(true);
  frame_->GetForceTable()->AddForceAddr("X8", 1, "ON");
  frame_->GetForceTable()->AddForceAddr("D3", 2, "12");
  std::vector<tagElemValueRow> rows;
  // The callback runs while the dialog is open and copies the rows out for the checks that follow.
  // The cast to a reference throws if some other dialog came up.
  ui_.QueueDialog([&](wxDialog& d) {
    rows = dynamic_cast<CElemValueDlg&>(d).ReadRows();
    return wxID_CANCEL;
  });
  g_fDocumentHost().ReadAllForced();
  EXPECT_EQ(ui_.DialogTitles(), Texts{"Read all forced"});
  ASSERT_EQ(rows.size(), 2u);
  // The table holds X8 and the dialog shows X10, because 8 is written 10 in octal. D3 below keeps
  // its number.
  EXPECT_EQ(rows[0].address, "X10");
  EXPECT_EQ(rows[0].value, "ON");
  EXPECT_EQ(rows[1].address, "D3");
  EXPECT_EQ(rows[1].value, "12");
  // Nothing is sent by just looking.
  EXPECT_TRUE(controller_.calls.empty());
  frame_->SetMonitoring(false);
}

}  // namespace
