// Debug > Online Edit on the frame against a stand-in controller over
// loopback TCP: the questions, the commands the controller receives, the
// lines and the run-state poll.
#include <wx/app.h>

#include "app/childframe/ChildFrame.h"
#include "app/docbase/MDIDocBase.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "mainframe/tests/StartedCompileJobs.h"
#include "online/ProgressDlg.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/ControllerLink.h"

namespace {

using Texts = std::vector<wxString>;
using Calls = std::vector<std::string>;

// The message and line texts are compared whole, so a change of one character, even in
// punctuation, fails these tests.
const char* const kAskOnlineEdit =
    "Modifying program under RUN mode will endanger the safety of PLC and relevant hardware, continue?";
const char* const kEntered =
    "Has entered online editing status.\n\nNote: the program downloaded during online editing can only be stored "
    "in PLC after it is solidified when exiting from the online editing status.";
const char* const kAskSolidify = "Whether or not to solidify the program in PLC?";
const char* const kEnterLine = "W2001: Enter online editing mode communication command executed correctly";
const char* const kExitLine = "W2001: Exit online editing mode communication command executed correctly";
const char* const kSolidifyLine = "W2001: Solidify communication command executed correctly";

// A ladder project (InOutOnline is 1) with its main program open and a
// running controller.
class OnlineEditFrame : public ControllerFrame {
 protected:
  // The dialog answer is queued before NewProject because the new-project dialog runs inside that
  // call. The mark is taken last, so boxes shown while the project was made do not count in
  // Shown().
  void SetUp() override {
    ControllerFrame::SetUp();
    // HX5E: a series with a network port keeps the TCP link.
    QueueNewProjectDialog(ui_, Wx(work_.path()), "Online", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    // Opens the main program, file id 1. The tests use this document to look at the edit lock and
    // the watch list flag.
    doc_ = dynamic_cast<CMDIDocBase*>(app_.OpenProjectFile(1));
    ASSERT_NE(doc_, nullptr);
    controller_.running = true;
    controller_.info.typeId = 12;  // HX5E
    mark_ = ui_.Messages().size();
  }
  // Flushes the link first, while the frame and the controller that its queued work may reach
  // still exist.
  void TearDown() override {
    link_->Flush();
    ControllerFrame::TearDown();
  }
  // Enters the mode through the menu command, then forgets the commands, boxes and lines this
  // produced. What a test checks afterwards comes from its own steps alone, and the controller
  // must be running or the assertion fails.
  void Enter() {
    ui_.QueueAnswer(IDYES);
    Command(ID_ONLINE_EDIT);
    ASSERT_TRUE(frame_->IsOnlineEditing());
    controller_.calls.clear();
    mark_ = ui_.Messages().size();
    CErrorCenter::ClearAllMessage();
  }
  // The run-state poll's answer arrives.
  void Poll() {
    // The order matters: the tick issues the request, Flush lets the link finish it, and only
    // ProcessPendingEvents hands the answer to the frame. Without the last step the frame would
    // still be in its old state when a test looks at it.
    frame_->GetMonitorCycle().OnRunStateTick();
    link_->Flush();
    wxTheApp->ProcessPendingEvents();
  }

  // The boxes shown since the last mark.
  Texts Shown() {
    // Copies the texts of all boxes so far and drops the first mark_ of them. With mark_ at 2 and
    // three boxes shown, just the third is returned.
    Texts texts = MessageTexts();
    texts.erase(texts.begin(), texts.begin() + static_cast<std::ptrdiff_t>(mark_));
    return texts;
  }

  CMDIDocBase* doc_ = nullptr;
  // Number of boxes already accounted for. It must not exceed the number shown, or the erase in
  // Shown() would run past the end.
  std::size_t mark_ = 0;
};

TEST_F(OnlineEditFrame, EnteringAsksThenSendsTheEnterCommandAndStartsThePoll) {
  ui_.QueueAnswer(IDYES);
  Command(ID_ONLINE_EDIT);
  EXPECT_TRUE(frame_->IsOnlineEditing());
  EXPECT_TRUE(frame_->IsRunStatePolling());
  // A running controller gets the enter command alone; no run command comes before it.
  EXPECT_EQ(controller_.calls, Calls{"EnterOnlineEdit"});
  EXPECT_EQ(Shown(), (Texts{kAskOnlineEdit, kEntered}));
  EXPECT_EQ(Lines(), Texts{kEnterLine});
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  // Editing is allowed again for the documents.
  EXPECT_FALSE(doc_->IsEditLocked());
}

TEST_F(OnlineEditFrame, EnteringWhileStoppedAsksToRunAndARefusalWarns) {
  controller_.running = false;
  // The answers are taken in order: yes to entering, then cancel to running the controller. The
  // third box only warns, so no answer is queued for it.
  ui_.QueueAnswer(IDYES);
  ui_.QueueAnswer(IDCANCEL);
  Command(ID_ONLINE_EDIT);
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_TRUE(controller_.calls.empty());
  EXPECT_EQ(Shown(),
            (Texts{kAskOnlineEdit,
                   "The PLC is in STOP status, are you sure to run PLC and continue the operation? ",
                   "Fail to execute PLC running command, and unable to enter online editing mode"}));
}

TEST_F(OnlineEditFrame, ARefusedEnterCommandLeavesTheModeOffWithItsLine) {
  // With the server stopped the command cannot reach the controller. The mode is set directly
  // here, without the menu command and with no answer queued, so the line is the result to look
  // at.
  server_.Stop();
  frame_->SetOnlineEditing(true);
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_EQ(Lines(), Texts{"W2013: Connect to server failure"});
}

TEST_F(OnlineEditFrame, LeavingAsksToSolidifyAndSolidifiesOnlyOnYes) {
  // Both answers run in one fixture. Enter() clears the calls, boxes and lines of the first pass,
  // and its assertion also shows that the mode can be entered again after it was left.
  for (int answer : {IDYES, IDNO}) {
    Enter();
    ui_.QueueAnswer(answer);
    Command(ID_ONLINE_EDIT);
    EXPECT_FALSE(frame_->IsOnlineEditing());
    EXPECT_FALSE(frame_->IsRunStatePolling());
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "");
    EXPECT_EQ(Shown(), Texts{kAskSolidify});
    if (answer == IDYES) {
      // Solidifying has to come before leaving, since the program is stored in the PLC as part of
      // the exit. After No, the exit command is sent alone.
      EXPECT_EQ(controller_.calls, (Calls{"Solidify", "ExitOnlineEdit"}));
      EXPECT_EQ(Lines(), (Texts{kSolidifyLine, kExitLine}));
    } else {
      EXPECT_EQ(controller_.calls, Calls{"ExitOnlineEdit"});
      EXPECT_EQ(Lines(), Texts{kExitLine});
    }
  }
}

TEST_F(OnlineEditFrame, ARunStateAnswerArrivingAfterTheModeEndedShowsNothing) {
  Enter();
  Command(ID_ONLINE_EDIT);  // No to solidifying
  ASSERT_FALSE(frame_->IsOnlineEditing());
  // Delivers a "running" answer by hand, as if a poll had still been under way when the mode
  // ended. The pane was emptied on leaving, and text in it now would mean the late answer was
  // accepted.
  g_fSendWindowMessage(frame_, WM_PLC_STATE_CHANGED, 0, 1);
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "");
}

TEST_F(OnlineEditFrame, AFailedExitCommandKeepsTheModeOnWithItsPollWhichThenEndsIt) {
  Enter();
  // Stopping the server after entering makes the exit command itself fail, so the frame cannot
  // treat the mode as ended.
  server_.Stop();
  Command(ID_ONLINE_EDIT);  // No to solidifying
  EXPECT_TRUE(frame_->IsOnlineEditing());
  EXPECT_EQ(Lines(), Texts{"W2013: Connect to server failure"});
  // Still in the mode, still watched: the next poll finds the link gone.
  EXPECT_TRUE(frame_->IsRunStatePolling());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  // Moves the mark past the solidify question, so Shown() below holds only the box that the failed
  // poll brings up.
  mark_ = ui_.Messages().size();
  Poll();
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_EQ(Shown(),
            Texts{"Owing to the timeout or error in the comm. with PLC, the online editing has been exit"});
}

TEST_F(OnlineEditFrame, StopWhileEditingAsksTwiceThenToSolidifyAndEndsTheMode) {
  Enter();
  // One yes for each question: stopping the PLC, leaving online editing, and solidifying.
  for (int i = 0; i < 3; ++i) ui_.QueueAnswer(IDYES);
  Command(ID_PLC_STOP);
  EXPECT_EQ(Shown(), (Texts{"Are you sure to set the PLC to Stop status?",
                                   "This operation will exit the online editing status, continue?", kAskSolidify}));
  // The stop is sent first, and the mode is wound up afterwards with its two commands.
  EXPECT_EQ(controller_.calls, (Calls{"Stop", "Solidify", "ExitOnlineEdit"}));
  EXPECT_FALSE(frame_->IsOnlineEditing());
}

// Answers as the script does, but lets the run-state poll answer while the
// question about leaving online editing is open, as a real modal box does.
class PollDuringQuestion : public IUserInteraction {
 public:
  // Installs itself as the global interaction, so each box the frame shows passes through here
  // first. The script must outlive this object, because it is held by reference and put back by
  // the destructor.
  PollDuringQuestion(ScriptedUserInteraction& script, std::function<void()> poll)
      : m_script(script), m_poll(std::move(poll)) {
    g_fSetUserInteraction(this);
  }
  ~PollDuringQuestion() override { g_fSetUserInteraction(&m_script); }
  int MessageBox(const wxString& text, const wxString& caption, long style, wxWindow* owner) override {
    // The poll runs before the script answers, so the frame handles a complete run-state answer
    // while its question is still open. Other boxes and dialogs go straight to the script.
    if (text == "This operation will exit the online editing status, continue?") m_poll();
    return m_script.MessageBox(text, caption, style, owner);
  }
  int RunModal(wxDialog& dialog) override { return m_script.RunModal(dialog); }

 private:
  ScriptedUserInteraction& m_script;
  std::function<void()> m_poll;
};

TEST_F(OnlineEditFrame, AStopIsKeptEvenWhenARunningPollAnsweredDuringTheQuestions) {
  Enter();
  for (int i = 0; i < 3; ++i) ui_.QueueAnswer(IDYES);
  {
    // The inner block limits the wrapper to this one command. At its end the script is the global
    // interaction again, before the checks and the teardown run.
    PollDuringQuestion interaction(ui_, [this] { Poll(); });
    Command(ID_PLC_STOP);
  }
  EXPECT_EQ(controller_.calls, (Calls{"Stop", "Solidify", "ExitOnlineEdit"}));
  EXPECT_FALSE(controller_.running);
  // The poll reported a running controller in the middle of the command. That report must not
  // overrule the stop the user confirmed, neither in the commands sent nor in the state the frame
  // keeps.
  EXPECT_TRUE(frame_->IsPLCStopped());
}

TEST_F(OnlineEditFrame, AControllerStoppedByItsSwitchEndsTheModeAfterOneSolidifyQuestion) {
  Enter();
  // The flag is changed in the controller itself, so no Stop command appears among the calls and
  // the frame learns of it only through the poll.
  controller_.running = false;
  ui_.QueueAnswer(IDYES);
  Poll();
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_TRUE(frame_->IsPLCStopped());
  EXPECT_EQ(Shown(),
            Texts{"PLC is in stop status, and will exit the online editing status, solidify the program in PLC or not?"});
  // The link still works, so solidifying and leaving are both sent, unlike after a failed poll.
  EXPECT_EQ(controller_.calls, (Calls{"Solidify", "ExitOnlineEdit"}));
  // The poll stopped with the mode: nothing more is asked.
  EXPECT_FALSE(frame_->IsRunStatePolling());
}

TEST_F(OnlineEditFrame, AFailedPollEndsTheModeWithoutACommand) {
  Enter();
  server_.Stop();
  Poll();
  EXPECT_FALSE(frame_->IsOnlineEditing());
  EXPECT_FALSE(frame_->IsRunStatePolling());
  EXPECT_EQ(Shown(),
            Texts{"Owing to the timeout or error in the comm. with PLC, the online editing has been exit"});
  // With the link gone nothing could be solidified, so the user is only told. No question is
  // asked, no command is sent and no line is written.
  EXPECT_TRUE(controller_.calls.empty());
  EXPECT_TRUE(Lines().empty());
}

TEST_F(OnlineEditFrame, ARunningPollKeepsTheModeAndShowsTheRunState) {
  Enter();
  // Enter() already left the running text in the pane. Showing state 0 first means the text
  // checked below must come from the poll.
  frame_->ShowRunState(0);
  Poll();
  EXPECT_TRUE(frame_->IsOnlineEditing());
  EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_RUN), "PLC is running");
  EXPECT_TRUE(Shown().empty());
}

TEST_F(OnlineEditFrame, ADownloadWhileEditingSendsOnlyTheProgramToTheRunningController) {
  Enter();
  // The compiled program the transfer sends.
  const wxString folder = app_.GetDataManageCenter()->GetProjectPath();
  ASSERT_TRUE(wxFileName::Mkdir(folder + "/Release", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
  const std::string code = "code";
  // The code file has to be written through the encryption, as plain bytes would not be a compiled
  // code file.
  ASSERT_TRUE(CUCodeCrypt().UCodeEncrypt({code.begin(), code.end()}, (folder + "/Release/PLCAPP.UCD").utf8_string()));
  wxFile(folder + "/Release/PLCAPP.POU", wxFile::write).Write("units");
  wxFile(folder + "/Release/PLCAPP.GVT", wxFile::write).Write("globals");
  StartedJobs jobs;
  // The frame keeps a pointer to this local object, so the maker is reset to null before the test
  // ends.
  frame_->SetCompileJobMaker(&jobs);
  // Cleared here so that the dirty flag checked at the end can only have been set by the download.
  doc_->SetWatchListDirty(false);

  Command(ID_PLC_DOWNLOAD);
  // No recompile question: the changed program is compiled.
  EXPECT_EQ(jobs.compiles, 1);
  EXPECT_TRUE(Shown().empty());
  // Queued only now because the transfer dialog opens when the end of the compile is reported, not
  // when the download command runs.
  ui_.QueueDialog([this](wxDialog& d) {
    auto& progress = static_cast<CProgressDlg&>(d);
    progress.Begin();
    // Each round lets the link finish its queued work and then delivers the resulting events,
    // which move the transfer on. The fixed number of rounds ends the loop even if the transfer
    // stalls.
    for (int i = 0; i < 10; ++i) {
      link_->Flush();
      wxTheApp->ProcessPendingEvents();
    }
    return progress.ResultCode();
  });
  g_fSendWindowMessage(frame_, WM_COMPILE_FINISHED, 2, 0);

  // Two files go over and nothing else: the controller is neither stopped nor started, and the
  // mode stays on.
  EXPECT_EQ(controller_.calls, (Calls{"DownloadFile", "DownloadFile"}));
  EXPECT_TRUE(controller_.running);
  EXPECT_TRUE(frame_->IsOnlineEditing());
  EXPECT_EQ(Lines(), Texts{"W2001: Download communication command executed correctly"});
  EXPECT_TRUE(doc_->IsWatchListDirty());
  EXPECT_EQ(frame_->GetPendingAction(), 0);
  frame_->SetCompileJobMaker(nullptr);
}

TEST_F(OnlineEditFrame, ADownloadWhileEditingToAStoppedControllerEndsTheMode) {
  Enter();
  controller_.running = false;
  ui_.QueueAnswer(IDCANCEL);  // do not run it
  ui_.QueueAnswer(IDNO);      // do not solidify
  Command(ID_PLC_DOWNLOAD);
  EXPECT_FALSE(frame_->IsOnlineEditing());
  // Declining to run the controller drops the download altogether; the one command left is the
  // exit from the mode.
  EXPECT_EQ(controller_.calls, Calls{"ExitOnlineEdit"});
  EXPECT_EQ(Shown(),
            (Texts{"The PLC is in STOP status, are you sure to run PLC and continue the operation? ",
                   "PLC is in stop status, and will exit the online editing status, solidify the program in PLC or not?"}));
}

}  // namespace

namespace {
// Without a project no model says InOutOnline: the mode is the frame's alone.
TEST_F(ControllerFrame, WithoutTheOnlineEditWordTheModeTogglesWithoutCommands) {
  controller_.running = true;
  frame_->SetOnlineEditing(true);
  EXPECT_TRUE(frame_->IsOnlineEditing());
  frame_->SetOnlineEditing(false);
  EXPECT_FALSE(frame_->IsOnlineEditing());
  frame_->SetOnlineEditing(true);
  // The controller stops: the mode ends with a warning, nothing is asked.
  g_fSendWindowMessage(frame_, WM_PLC_STATE_CHANGED, 0, 0);
  EXPECT_FALSE(frame_->IsOnlineEditing());
  // Switching on, off and on again and then losing the run state sent no command at all.
  EXPECT_TRUE(controller_.calls.empty());
  EXPECT_EQ(MessageTexts(), Texts{"Since the PLC is not in RUN status, online editing has been exit"});
  // This test uses the plain ControllerFrame fixture, so the flush that OnlineEditFrame does in
  // its teardown has to be done here.
  link_->Flush();
}
}  // namespace
