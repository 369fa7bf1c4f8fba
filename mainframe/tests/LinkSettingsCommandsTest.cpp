// The frame's serial link and modem commands against the simulated
// controller's terminal.
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/statusbr.h>

#include <cstdlib>

#include "app/common/IconBundle.h"
#include "app/testing/ScopedEnglish.h"
#include "linksettings/DialProgressDlg.h"
#include "linksettings/tests/WindowProbe.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/FrameBars.h"
#include "mainframe/LinkSettingsCommands.h"
#include "mainframe/StatusStateCtrl.h"
#include "mainframe/tests/MainFrameFixture.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

namespace {

// A picture's colours and transparency as drawn at 16x16, to tell one
// picture from another.
std::vector<unsigned char> Pixels(const wxBitmapBundle& picture) {
  // Both pictures are rendered at the same size, so their bytes can be compared one by one. The
  // colours give 16 * 16 * 3 = 768 bytes, and an alpha channel adds 256 more. A picture with alpha
  // therefore never equals one without.
  const wxImage image = picture.GetBitmap(wxSize(16, 16)).ConvertToImage();
  std::vector<unsigned char> pixels(image.GetData(), image.GetData() + 16 * 16 * 3);
  if (image.HasAlpha()) pixels.insert(pixels.end(), image.GetAlpha(), image.GetAlpha() + 16 * 16);
  return pixels;
}

class LinkSettingsFrame : public MainFrameTest {
 protected:
  void SetUp() override {
    // Set before the base SetUp, so that whatever looks up the runtime folder while the frame is
    // built already gets the temporary one.
    setenv("XDG_RUNTIME_DIR", folder_.path().c_str(), 1);
    MainFrameTest::SetUp();
    // A short timeout and no retries let a request without an answer fail quickly instead of
    // holding up the test.
    CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 200);
    CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
    link_ = std::make_shared<CControllerLink>();
    CCommunicater::SetCurrentLink(link_);
  }
  void TearDown() override {
    // The link is taken out of use before the server behind it stops, and the frame goes after
    // both. The variable set first in SetUp is removed last.
    CCommunicater::SetCurrentLink(nullptr);
    server_.Stop();
    MainFrameTest::TearDown();
    unsetenv("XDG_RUNTIME_DIR");
  }
  // Starts the simulator on a pseudo-terminal in the temporary folder and finds the entry the port
  // list shows for it. Tests use entry_ both to pick the port in a dialog and to work out its
  // number.
  void Start(bool modbus, bool modem = false) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = wxString::FromUTF8((folder_.path() / "plcsim-tty").string());
    options.bPtyModbus = modbus;
    options.bPtyModem = modem;
    wxString error;
    ASSERT_TRUE(server_.Start(options, &error)) << error;
    std::vector<wxString> ports;
    CCommunicater::GetCommPort(ports);
    // An entry ends with its device path in parentheses. Comparing that ending finds the
    // simulator's terminal among the machine's own ports, whatever text stands before it.
    for (const wxString& p : ports)
      if (p.EndsWith("(" + options.strPtyLink + ")")) entry_ = p;
    ASSERT_FALSE(entry_.empty());
  }
  wxString Pane(int id) const {
    return frame_->GetStatusBar()->GetStatusText(g_fStatusPaneIndex(id));
  }
  template <class T>
  T Stored(const char* key) const {
    // A missing key is reported as a failure, and the caller then gets a zero or empty value
    // instead of an uninitialised one.
    T value{};
    EXPECT_TRUE(CResourceCenter::m_pSimpleDatas->Read(key, &value)) << key;
    return value;
  }

  TempFolder folder_;
  CFakeController controller_;
  tagFaultPlan faults_;
  // The server keeps working with controller_ and faults_, so it is declared after them: members
  // are destroyed in reverse order, and the server goes first.
  CPlcSimServer server_{controller_, faults_};
  std::shared_ptr<CControllerLink> link_;
  wxString entry_;
};

TEST_F(LinkSettingsFrame, AModbusSettingIsStoredAndShowsTheStation) {
  Start(true);
  // The dialogs are modal and run inside the command, so their answers must be queued beforehand,
  // in the order in which the dialogs appear.
  ui_.QueueDialog([&](wxDialog& d) {  // the protocol choice
    Choose(All<wxRadioButton>(&d).at(1));
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  ui_.QueueDialog([&](wxDialog& d) {  // the Modbus form
    auto* ports = All<wxBitmapComboBox>(&d).at(0);
    ports->SetSelection(ports->FindString(entry_));
    // The port box also counts as a wxChoice here. Leaving it out makes the index below count the
    // plain choices only; entry 4 is station 5 because the list starts at 1.
    std::vector<wxChoice*> choices;
    for (wxChoice* c : All<wxChoice>(&d))
      if (!dynamic_cast<wxBitmapComboBox*>(c)) choices.push_back(c);
    choices.at(4)->SetSelection(4);  // station 5
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  wxCommandEvent command(wxEVT_MENU, ID_SERIAL_CONFIG);
  frame_->ProcessWindowEvent(command);
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_EQ(Stored<int>("CommunicaterProtocal"), 1);
  const tagModbusSerialInfo modbus = Stored<tagModbusSerialInfo>("CommunicaterConfigModbus");
  EXPECT_EQ(modbus.nStation, 5);
  EXPECT_EQ(modbus.nPort, g_fCommPortNumber(entry_));
  EXPECT_EQ(Pane(ID_INDICATOR_ADDRESS), wxString::FromUTF8("站号:5"));
  EXPECT_EQ(Pane(ID_INDICATOR_LINK), wxString::FromUTF8("连接类型: 串口"));
  // Starting from -1 shows whether the call really filled in both values.
  int protocol = -1, linkCode = -1;
  CCommunicater::GetProtocal(protocol, linkCode);
  EXPECT_EQ(protocol, 1);
  EXPECT_EQ(linkCode, 1);
}

TEST_F(LinkSettingsFrame, TheSerialProgramPortChosenAfterAUsbLinkBecomesTheFramesLink) {
  Start(false);
  // Starts from a different protocol and link, so the values checked at the end can only come from
  // the dialogs.
  frame_->SetLink(PROTOCAL_MODBUS, LINK_USB);
  ui_.QueueDialog([&](wxDialog& d) {  // the protocol choice
    Choose(All<wxRadioButton>(&d).at(0));
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  ui_.QueueDialog([&](wxDialog& d) {  // the program port form
    auto* ports = All<wxBitmapComboBox>(&d).at(0);
    ports->SetSelection(ports->FindString(entry_));
    Labelled<wxRadioButton>(&d, "9600")->SetValue(true);
    All<wxCheckBox>(&d).at(0)->SetValue(false);
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  frame_->ShowSerialConfig();
  EXPECT_TRUE(ui_.AllAnswersUsed());
  EXPECT_EQ(frame_->GetProtocol(), PROTOCAL_PROGRAM_PORT);
  EXPECT_EQ(frame_->GetLinkCode(), LINK_SERIAL_PROGRAM_PORT);
  EXPECT_EQ(frame_->GetSerialInfo().nPort, g_fCommPortNumber(entry_));
  EXPECT_EQ(frame_->GetSerialInfo().nBaud, 9600);
  // Closes the port while the simulator's terminal still exists; TearDown stops the server later.
  CCommunicater::CloseCPPCommunicatPort();
}

TEST_F(LinkSettingsFrame, ACancelledSettingStoresNothing) {
  // No answer is queued, so the protocol choice ends as cancelled and the second form never opens:
  // one title is expected. The raw record is compared before and after, since it may already hold
  // data that must stay untouched.
  std::vector<uint8_t> before, after;
  CResourceCenter::m_pSimpleDatas->ReadRaw("CommunicaterConfig", "tagSerialInfo", &before);
  frame_->ShowSerialConfig();
  EXPECT_EQ(ui_.DialogTitles(), (std::vector<wxString>{wxString::FromUTF8("通讯配置")}));
  EXPECT_FALSE(CResourceCenter::m_pSimpleDatas->Contains("CommunicaterProtocal"));
  EXPECT_FALSE(CResourceCenter::m_pSimpleDatas->Contains("CommunicaterConfigModbus"));
  CResourceCenter::m_pSimpleDatas->ReadRaw("CommunicaterConfig", "tagSerialInfo", &after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(Pane(ID_INDICATOR_ADDRESS), "");
}

TEST_F(LinkSettingsFrame, AConnectedCallShowsTheModemOnPaneOneUntilHangUp) {
  Start(false, true);
  tagSerialInfo serial;
  serial.nPort = g_fCommPortNumber(entry_);
  CCommunicater::SetProtocal(0, 0);
  CCommunicater::SetCommunicatCPPCfg(&serial, frame_);
  ui_.QueueDialog([](wxDialog& d) {
    // The blanks around the number are there to be trimmed: "42" is what must be stored.
    All<wxTextCtrl>(&d).at(0)->SetValue(" 42 ");
    Click(&d, wxID_OK);
    return d.GetReturnCode();
  });
  wxCommandEvent dial(wxEVT_MENU, ID_MODEM_DIAL);
  frame_->ProcessWindowEvent(dial);
  // The link first works off its queue, then the events it posted are handled. Both steps are
  // needed, in this order, before window, panes and timers show the result.
  link_->Flush();
  wxTheApp->ProcessPendingEvents();
  CLinkSettingsCommands* commands = frame_->GetLinkSettings();
  EXPECT_EQ(commands->DialWindow()->GetTitle(), wxString::FromUTF8("Modem连接成功。"));
  EXPECT_EQ(Stored<wxString>("DialPhoneNumber"), "42");
  EXPECT_TRUE(commands->PollTimer().IsRunning());
  EXPECT_EQ(commands->PollTimer().GetInterval(), 5000);
  EXPECT_EQ(Pane(ID_INDICATOR_CONNECT), wxString::FromUTF8("MODEM 已连接"));
  const CStatusStateCtrl* connectCtrl = frame_->GetConnectStateCtrl();
  EXPECT_EQ(connectCtrl->GetText(), wxString::FromUTF8("MODEM 已连接"));
  ASSERT_TRUE(connectCtrl->HasPicture());
  EXPECT_EQ(Pixels(connectCtrl->GetPicture()), Pixels(g_fIconBundle("modem")));
  // Guards the comparison above: if Pixels gave the same bytes for different pictures, this line
  // would fail.
  EXPECT_NE(Pixels(connectCtrl->GetPicture()), Pixels(g_fIconBundle("plc-running")));
  EXPECT_TRUE(commands->DialWindow()->IsShown());
  EXPECT_FALSE(frame_->IsEnabled());
  ASSERT_TRUE(commands->HidePause().IsRunning());
  // The dial window stays up and the frame disabled until this pause ends. Stopping the timer and
  // calling Notify by hand runs its handler at once, without the wait.
  commands->HidePause().Stop();
  commands->HidePause().Notify();
  EXPECT_FALSE(commands->DialWindow()->IsShown());
  EXPECT_TRUE(frame_->IsEnabled());

  // Hanging up takes the picture and the text off pane 1.
  wxCommandEvent hangUp(wxEVT_MENU, ID_MODEM_HANG_UP);
  frame_->ProcessWindowEvent(hangUp);
  link_->Flush();
  wxTheApp->ProcessPendingEvents();
  EXPECT_EQ(commands->DialWindow()->GetTitle(), wxString::FromUTF8("Modem断开成功。"));
  EXPECT_FALSE(commands->PollTimer().IsRunning());
  EXPECT_FALSE(connectCtrl->HasPicture());
  EXPECT_EQ(connectCtrl->GetText(), "");
  EXPECT_EQ(Pane(ID_INDICATOR_CONNECT), "");
  // Leaves no timer running that could fire while the frame is being taken down.
  commands->HidePause().Stop();
  commands->PollTimer().Stop();
}

TEST_F(LinkSettingsFrame, ModemInitialisationReportsOnTheCommunicationPage) {
  // The expected message is English, so the language is set before the command creates it.
  ScopedEnglish english;
  Start(false, true);
  tagSerialInfo serial;
  serial.nPort = g_fCommPortNumber(entry_);
  CCommunicater::SetProtocal(0, 0);
  CCommunicater::SetCommunicatCPPCfg(&serial, frame_);
  // Emptied first, so that a count of 1 means exactly the line written by this command.
  CErrorCenter::ClearMessage(PAGE_COMMUNICATION);
  wxCommandEvent initialise(wxEVT_MENU, ID_MODEM_INITIALISE);
  frame_->ProcessWindowEvent(initialise);
  ASSERT_EQ(CErrorCenter::GetMessageCount(PAGE_COMMUNICATION), 1);
  tagErrorMessage line;
  ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_COMMUNICATION, line));
  EXPECT_EQ(line.strText, "W2001: Modem Initialization communication command executed correctly");
}

}  // namespace
