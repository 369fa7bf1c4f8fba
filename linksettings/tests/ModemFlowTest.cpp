// Dialling and hanging up against the simulated controller's modem; the
// dialling window and the frame are recorded.
#include "linksettings/logic/ModemFlow.h"
#include "linksettings/tests/SerialLinkFixture.h"

namespace {

// Keeps only the latest value of each text, so a test sees the window as the user would at that
// moment, not its history.
class RecordedDialWindow : public IDialProgressView {
 public:
  void SetTitle(const wxString& t) override { title = t; }
  void SetMessage1(const wxString& t) override { message1 = t; }
  void SetMessage2(const wxString& t) override { message2 = t; }
  void SetOKText(const wxString& t) override { okText = t; }
  void ShowButtons(bool show, bool enableOk) override {
    shown = show;
    okEnabled = enableOk;
    cancelText = enableOk ? "Cancel" : "Close";
  }
  // One flag serves both queries because ShowButtons shows or hides the two buttons together.
  bool IsOKShown() const override { return shown; }
  bool IsCancelShown() const override { return shown; }
  wxString GetOKText() const override { return okText; }

  wxString title, message1, message2, okText = "OK", cancelText = "Cancel";
  bool shown = false, okEnabled = true;
};

// Plays the frame and is also the event handler given to the flow for modem messages. A
// WM_MODEM_STATUS posted to it goes back into the flow through the handler bound in the
// constructor, once pending events are processed.
class RecordedFrame : public IModemHost, public wxEvtHandler {
 public:
  RecordedFrame() {
    Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) {
      if (e.GetMessage() == WM_MODEM_STATUS && flow) flow->OnModemStatus(e.GetWParam(), e.GetLParam());
    });
  }
  void ShowDialProgress(bool show) override {
    windowShown = show;
    frameEnabled = !show;
  }
  void EnableFrame() override { frameEnabled = true; }
  // An unset answer is a cancelled question, while an empty string is a confirmed empty number.
  // The stored number is noted first, so `offered` is filled in even on a cancel.
  bool AskPhoneNumber(const wxString& stored, wxString* number) override {
    offered = stored;
    if (!answer) return false;
    *number = *answer;
    return true;
  }
  // The timers are only noted, never run; tests call OnPollTick and OnHidePause themselves and
  // need not wait.
  void StartPollTimer() override { polling = true; }
  void StopPollTimer() override { polling = false; }
  void StartHidePause(int ms) override { pauseMs = ms; }
  void ShowModemInPane(bool connected) override { paneModem = connected; }
  void ReportResult(int result, int textId) override { results.push_back({result, textId}); }
  wxEvtHandler* ModemStatusWindow() override { return this; }

  // Set by the fixture, since the frame exists before the flow that refers to it; messages are
  // dropped while it is null.
  CModemFlow* flow = nullptr;
  std::optional<wxString> answer;
  wxString offered;
  bool windowShown = false, frameEnabled = true, polling = false, paneModem = false;
  int pauseMs = 0;
  std::vector<std::pair<int, int>> results;
};

class ModemFlow : public SerialLinkFixture {
 protected:
  void SetUp() override {
    SerialLinkFixture::SetUp();
    frame.flow = &flow;
    StartModem();
  }
  // Replaces the plain controller with one that has a modem on the same terminal link, then opens
  // the port for the flow to use. The port number is looked up after the restart because a stopped
  // simulator's terminal is not listed.
  void StartModem() {
    StartController(9600);
    server.Stop();
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = TerminalLink();
    options.bPtyModem = true;
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    tagSerialInfo serial;
    serial.nPort = g_fCommPortNumber(TerminalEntry());
    CCommunicater::SetProtocal(0, 0);
    CCommunicater::SetCommunicatCPPCfg(&serial, nullptr);
    ASSERT_EQ(CCommunicater::OpenCPPCommunicatPort(&serial), RESULT_OK);
  }
  // Results reach the flow as events. Flushing the link first lets its work post them; processing
  // events before that would leave them waiting.
  void Settle() {
    link->Flush();
    wxTheApp->ProcessPendingEvents();
  }
  void DialConnected(const wxString& number) {
    frame.answer = number;
    flow.Dial();
    Settle();
    ASSERT_EQ(window.title, "Modem is connected successfully.");
  }

  // Declared before the flow, which holds references to both; they are therefore built before it
  // and destroyed after it.
  RecordedDialWindow window;
  RecordedFrame frame;
  CModemFlow flow{window, frame};
};

// Follows one call from the question to the hang-up. The old number 111 is offered, the typed one
// replaces it in the store, and the call is then polled until it is hung up.
TEST_F(ModemFlow, ADialConnectsStoresTheNumberAndFollowsTheCall) {
  CResourceCenter::m_pSimpleDatas->Write(wxString("DialPhoneNumber"), wxString("111"));
  DialConnected("0123456");
  EXPECT_EQ(frame.offered, "111");
  wxString stored;
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read(wxString("DialPhoneNumber"), &stored));
  EXPECT_EQ(stored, "0123456");
  EXPECT_EQ(window.message1, "Modem is connected successfully.");
  EXPECT_EQ(window.message2, "");
  // The success text needs no answer, so the buttons stay hidden and the window waits for the 1000
  // ms pause to close it.
  EXPECT_FALSE(window.shown);
  EXPECT_TRUE(frame.polling);
  EXPECT_TRUE(frame.paneModem);
  EXPECT_TRUE(frame.windowShown);
  EXPECT_FALSE(frame.frameEnabled);
  EXPECT_EQ(frame.pauseMs, 1000);
  flow.OnHidePause();
  EXPECT_FALSE(frame.windowShown);
  EXPECT_TRUE(frame.frameEnabled);
  // While dialling and connected, Enter and Escape do nothing.
  frame.ShowDialProgress(true);
  // The buttons are hidden at this point, but the keys still reach these handlers, so the flow
  // itself has to ignore them.
  flow.OnDialogOK();
  flow.OnDialogCancel();
  EXPECT_TRUE(frame.windowShown);
  frame.ShowDialProgress(false);

  // A tick that finds the call still up changes nothing: polling goes on and the pane keeps its
  // picture.
  flow.OnPollTick();
  EXPECT_TRUE(frame.polling);
  EXPECT_TRUE(frame.paneModem);
  // Dialling again while connected only warns.
  flow.Dial();
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"MODEM is in connecting status."}));
  flow.Initialise();
  EXPECT_EQ(MessageTexts().back(), "Modem is connecting, cannot be initialized.");
  // The refused initialisation is only a warning; no command result is logged for it.
  EXPECT_TRUE(frame.results.empty());

  flow.HangUp();
  // Shown as soon as HangUp returns; the outcome arrives as an event and replaces it after Settle.
  EXPECT_EQ(window.title, "Disconnecting...");
  Settle();
  EXPECT_EQ(window.title, "Modem is disconnected successfully.");
  EXPECT_EQ(window.message1, "Connection is interrupted...");
  EXPECT_TRUE(window.shown);
  EXPECT_EQ(window.okText, "OK");
  EXPECT_FALSE(frame.polling);
  EXPECT_FALSE(frame.paneModem);
  EXPECT_EQ(frame.pauseMs, 500);
  // After a hang-up OK closes without dialling.
  flow.OnDialogOK();
  EXPECT_EQ(window.title, "Modem is disconnected successfully.");
  flow.OnHidePause();
  EXPECT_FALSE(frame.windowShown);
  EXPECT_EQ(CCommunicater::ATIsConnected(1, 0), 1);
}

TEST_F(ModemFlow, AnEmptyNumberIsNeitherDialledNorStored) {
  CResourceCenter::m_pSimpleDatas->Write(wxString("DialPhoneNumber"), wxString("111"));
  // Confirmed but empty, so AskPhoneNumber returns true and the flow has to stop by itself, before
  // it shows the window or overwrites 111.
  frame.answer = wxString();
  flow.Dial();
  Settle();
  EXPECT_FALSE(frame.windowShown);
  EXPECT_EQ(window.message1, "");
  wxString stored;
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read(wxString("DialPhoneNumber"), &stored));
  EXPECT_EQ(stored, "111");
}

// Each of the four links must add exactly one warning, hence the total of 4 after the loop. The
// check comes before the question, so no number is asked for in vain.
TEST_F(ModemFlow, DiallingOnAnotherLinkSaysTheModemNeedsTheSerialProgrammingPort) {
  for (int linkCode : {LINK_SERIAL_MODBUS, LINK_USB, LINK_MODBUS_TCP, LINK_TCP_PROGRAM_PORT}) {
    CCommunicater::SetProtocal(linkCode == LINK_TCP_PROGRAM_PORT ? 0 : 1, linkCode);
    frame.answer = wxString("0123456");
    flow.Dial();
    Settle();
    EXPECT_EQ(frame.offered, "") << linkCode;  // not even asked for a number
    EXPECT_FALSE(frame.windowShown) << linkCode;
    ASSERT_FALSE(MessageTexts().empty());
    EXPECT_EQ(MessageTexts().back(), "The modem works only on the serial programming port link. Choose it in the "
                                     "serial link settings, then dial again.");
  }
  EXPECT_EQ(MessageTexts().size(), 4u);
}

TEST_F(ModemFlow, FailedDialsOfferReDialWithTheirReason) {
  const struct {
    long result;
    const char* reason;
  } cases[] = {{-1, "Reason: Fail to open the serial port"},
               {-3, "Reason: No dialing sound"},
               {-4, "Please check Modem Configuration"}};
  for (const auto& c : cases) {
    // Disables the frame again for each row; otherwise the first row, which enables it, would hide
    // what the next ones do.
    frame.ShowDialProgress(true);
    // Hands the status straight to the flow without a real dial: 229 marks a dial result and the
    // negative value gives the reason.
    flow.OnModemStatus(229, c.result);
    EXPECT_EQ(window.title, "Fail to connect the Modem") << c.result;
    EXPECT_EQ(window.message1, "Fail to connect the Modem...") << c.result;
    EXPECT_EQ(window.message2, c.reason) << c.result;
    EXPECT_EQ(window.okText, "Re-dial") << c.result;
    EXPECT_TRUE(window.shown && window.okEnabled) << c.result;
    // Only a port that could not be opened gives the frame back at once; after -3 and -4 it stays
    // disabled while the window offers to dial again.
    EXPECT_EQ(frame.frameEnabled, c.result == -1) << c.result;
  }
}

TEST_F(ModemFlow, ReDialDialsTheStoredNumberAgain) {
  frame.answer = "P";  // no digits: the modem hears no dial tone
  flow.Dial();
  Settle();
  ASSERT_EQ(window.message2, "Reason: No dialing sound");
  // Changed between the two dials, so the 777 in the next message shows that re-dialling reads the
  // store. Asking again would give the "P" still held in frame.answer.
  CResourceCenter::m_pSimpleDatas->Write(wxString("DialPhoneNumber"), wxString("777"));
  flow.OnDialogOK();
  EXPECT_EQ(window.message2, "Dialing the number 777...");
  EXPECT_FALSE(window.shown);
  EXPECT_TRUE(frame.windowShown);
  Settle();
  EXPECT_EQ(window.title, "Modem is connected successfully.");
}

TEST_F(ModemFlow, AModemThatDoesNotAnswerStopsAtTheFirstCommand) {
  CCommunicater::CloseCPPCommunicatPort();
  server.Stop();
  frame.answer = "123";
  flow.Dial();
  // No Settle is needed: the first command fails inside Dial itself, before the number is stored,
  // so the store must still have no entry.
  EXPECT_EQ(window.message1, "Execute ATE0 Failed...");
  EXPECT_TRUE(window.shown);
  EXPECT_FALSE(window.okEnabled);
  EXPECT_EQ(window.cancelText, "Close");
  EXPECT_TRUE(frame.frameEnabled);
  wxString stored;
  EXPECT_FALSE(CResourceCenter::m_pSimpleDatas->Read(wxString("DialPhoneNumber"), &stored));
  flow.OnDialogCancel();
  EXPECT_FALSE(frame.windowShown);
  // A poll on the lost line ends the follow-up.
  frame.polling = frame.paneModem = true;
  flow.OnPollTick();
  EXPECT_FALSE(frame.polling);
  EXPECT_FALSE(frame.paneModem);
}

// The state is never passed to the flow; it only decides whether a call is dialled first. Losing
// the line without a call gives the open failure, losing it during one gives the interruption.
TEST_F(ModemFlow, PollTicksReportALostCall) {
  const struct {
    long state;  // what the call does
    const char* message;
  } cases[] = {{-1, "Fail to open the serial port..."}, {-2, "MODEM connection is interrupted..."}};
  for (const auto& c : cases) {
    window = RecordedDialWindow{};
    // Left as after a failed dial, so that the change back to "OK" can be seen.
    window.okText = "Re-dial";
    frame.polling = frame.paneModem = true;
    if (c.state == -2) {
      // The previous row stopped the server and closed the port, so this one needs a new modem
      // before it can dial.
      StartModem();
      DialConnected("42");
    }
    // The line goes away: with a call up it was interrupted, else it cannot open.
    CCommunicater::CloseCPPCommunicatPort();
    server.Stop();
    flow.OnPollTick();
    EXPECT_EQ(window.message1, c.message) << c.state;
    EXPECT_EQ(window.okText, "OK") << c.state;
    EXPECT_FALSE(frame.polling);
    EXPECT_FALSE(frame.paneModem);
  }
}

TEST_F(ModemFlow, HangingUpWithoutACallOnlyWarns) {
  // Shown beforehand, so the check below proves that HangUp hid the buttons.
  window.shown = true;
  flow.HangUp();
  EXPECT_FALSE(window.shown);
  EXPECT_EQ(MessageTexts(), (std::vector<wxString>{"MODEM is in disconnection status..."}));
}

TEST_F(ModemFlow, AFailedHangUpCanBeClosed) {
  frame.ShowDialProgress(true);
  // Hidden as they are while a hang-up runs. A failure (230 with 1) must bring them back, or
  // Cancel would be ignored and the window could not be closed.
  window.ShowButtons(false, true);
  flow.OnModemStatus(230, 1);
  EXPECT_TRUE(window.shown);
  EXPECT_EQ(window.okText, "OK");
  flow.OnDialogCancel();
  EXPECT_FALSE(frame.windowShown);
}

TEST_F(ModemFlow, InitialisationLogsItsResult) {
  flow.Initialise();
  CCommunicater::CloseCPPCommunicatPort();
  server.Stop();
  flow.Initialise();
  // Both runs log the same operation id; only the first number differs, 1 with the modem there and
  // 2 once the line is gone.
  EXPECT_EQ(frame.results, (std::vector<std::pair<int, int>>{{1, 63074}, {2, 63074}}));
}

// Tabs count as blanks, the blank inside the number stays, and a number of blanks alone becomes
// empty.
TEST(PhoneNumber, IsTrimmed) {
  EXPECT_EQ(g_fTrimPhoneNumber("  0123 456\t "), "0123 456");
  EXPECT_EQ(g_fTrimPhoneNumber("   "), "");
}

}  // namespace
