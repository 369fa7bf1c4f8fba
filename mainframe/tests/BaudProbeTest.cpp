// The baud probe against a controller on a pseudo-terminal that answers
// only at its own speed.
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"

namespace {

// Fixture with a simulated controller behind a pseudo-terminal. A test calls Start with the
// controller's speed while the PC side begins at 9600, sends the probe command to the frame, and
// checks the speed the frame holds afterwards.
class BaudProbe : public ProjectWorkspace {
 protected:
  void Start(int controllerBaud) {
    // A short timeout without retries keeps a speed the controller does not answer from holding up
    // the test.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = Wx(work_.path() / "plc-tty");
    options.nPtyBaud = controllerBaud;
    wxString error;
    ASSERT_TRUE(server_.Start(options, &error)) << error;
    // The 2 in the key goes with nPort = 2 below, which leads the serial link to the simulator's
    // terminal.
    CResourceCenter::m_pSimpleDatas->Write(wxString("LinkComDevice2"), options.strPtyLink);
    CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
    tagSerialInfo serial;
    serial.nPort = 2;
    serial.nBaud = 9600;
    frame_->SetSerialInfo(serial);
    CCommunicater::SetCommunicatCPPCfg(&serial, frame_);
    frame_->SetLink(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
    // Clears what the setup logged, so FirstLine() returns the probe's own message.
    CErrorCenter::ClearAllMessage();
  }
  void TearDown() override {
    // The link is dropped before the server behind it stops; it is held statically and would
    // otherwise outlive the fixture.
    CCommunicater::SetCurrentLink(nullptr);
    server_.Stop();
    CErrorCenter::ClearAllMessage();
    ProjectWorkspace::TearDown();
  }
  wxString FirstLine() {
    tagErrorMessage m;
    return CErrorCenter::GetMessageA(0, PAGE_COMMUNICATION, m) ? m.strText : wxString();
  }

  ScopedEnglish english_;
  CFakeController controller_;
  tagFaultPlan faults_;
  // Declared last because it is built from the two members above: they are constructed before it
  // and destroyed after it.
  CPlcSimServer server_{controller_, faults_};
};

TEST_F(BaudProbe, AControllerAt19200IsFoundAndThePCSideMayFollow) {
  Start(19200);
  // Queued beforehand, since the question comes up while ProcessWindowEvent is still running.
  ui_.QueueAnswer(IDYES);
  wxCommandEvent e(wxEVT_MENU, ID_READ_PLC_BAUD);
  frame_->ProcessWindowEvent(e);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text,
            "Baud rate of PLC serial port is 19200. do you want to set baud rate of PC serial port to be "
            "equal to it?");
  EXPECT_EQ(FirstLine(), "W2001: Read baud rate communication command executed correctly");
  EXPECT_EQ(frame_->GetSerialInfo().nBaud, 19200);
  // The link now talks at the controller's speed.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, EXECUTE_WAIT, LEVEL_NORMAL), RESULT_OK);
}

TEST_F(BaudProbe, AControllerAtThePCsSpeedIsSaidToMatch) {
  Start(9600);
  wxCommandEvent e(wxEVT_MENU, ID_READ_PLC_BAUD);
  frame_->ProcessWindowEvent(e);
  ASSERT_EQ(ui_.Messages().size(), 1u);
  EXPECT_EQ(ui_.Messages()[0].text,
            "Baud rate of PLC serial port is 9600(same as baud rate of PC serial port)");
  EXPECT_EQ(frame_->GetSerialInfo().nBaud, 9600);
}

TEST_F(BaudProbe, DecliningKeepsThePCSpeedAndTheConfiguredLink) {
  Start(19200);
  ui_.QueueAnswer(IDNO);
  wxCommandEvent e(wxEVT_MENU, ID_READ_PLC_BAUD);
  frame_->ProcessWindowEvent(e);
  EXPECT_EQ(frame_->GetSerialInfo().nBaud, 9600);
  // The probe put the configured 9600 link back: the controller does not answer it.
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, EXECUTE_WAIT, LEVEL_NORMAL), RESULT_TIMEOUT);
}

}  // namespace
