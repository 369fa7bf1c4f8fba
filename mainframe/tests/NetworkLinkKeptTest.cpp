// The network link the user chose is the one the socket page opens on again,
// and the one the program starts with next time, with an HX5E project open.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/choice.h>
#include <wx/propdlg.h>
#include <wx/textctrl.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/tests/ControllerFrameFixture.h"
#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/dialogs/NetWorkType.h"

namespace {

wxWindow* SocketPage(wxDialog& dialog) {
  return static_cast<wxPropertySheetDialog&>(dialog).GetBookCtrl()->GetPage(0);
}

wxChoice* ConnectionList(wxDialog& dialog) {
  return static_cast<wxChoice*>(SocketPage(dialog)->FindWindow(NetWorkType::kConnectionList));
}

class NetworkLinkKept : public CommandedFrame {
 protected:
  void SetUp() override {
    CommandedFrame::SetUp();
    CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
    QueueNewProjectDialog(ui_, Wx(work_.path()), "p5e", "HX5E");
    ASSERT_TRUE(app_.NewProject(0, "", 0));
    projectPath_ = app_.GetProjectFilePath();
  }
  void TearDown() override {
    CCommunicater::SetCurrentLink(nullptr);
    CommandedFrame::TearDown();
  }
  // Socket Configuration: the given connection at 127.0.0.1 on `port`
  // (by default one nobody serves), then OK.
  void ChooseLink(int row, int port = 1) {
    ui_.QueueDialog([row, port](wxDialog& dialog) {
      ConnectionList(dialog)->SetSelection(row);
      wxWindow* page = SocketPage(dialog);
      static_cast<CIpAddressCtrl*>(page->FindWindow(NetWorkType::kServerIp))->SetAddressText("127.0.0.1");
      static_cast<wxTextCtrl*>(page->FindWindow(NetWorkType::kPortEdit))->ChangeValue(wxString::Format("%d", port));
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      ok.SetEventObject(dialog.FindWindow(wxID_OK));
      dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
      return dialog.GetReturnCode();
    });
    Command(ID_SOCKET_CONFIG);
  }
  // Socket Configuration opened and cancelled: the connection it showed.
  wxString ShownConnection() {
    wxString shown;
    ui_.QueueDialog([&shown](wxDialog& dialog) {
      shown = ConnectionList(dialog)->GetStringSelection();
      return wxID_CANCEL;
    });
    Command(ID_SOCKET_CONFIG);
    return shown;
  }
  // Ends the program without its exit step (killed, or its display went
  // away) and starts it again on the project: only what is on disk remains.
  void RestartAfterAnAbruptEnd() {
    app_.CloseProject(false, true);
    manager_->CloseDocuments(true);
    delete frame_;
    // A program started anew has a link of its own that knows nothing yet.
    CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
    CResourceCenter::LoadFromReg();
    frame_ = new CMainFrame(manager_.get());
    frame_->SetServices(&app_);
    frame_->SetUpLink();
    ASSERT_NE(app_.OpenProject(projectPath_), nullptr);
    wxTheApp->ProcessPendingEvents();
  }
  ScopedEnglish english_;
  wxString projectPath_;
};

TEST_F(NetworkLinkKept, TheSocketPageReopensOnTheChosenConnection) {
  const struct {
    int row;
    const char* label;
  } cases[] = {{4, "Enet"}, {1, "ModBus UDP/IP"}, {3, "ModBus RTU Over UDP/IP"}, {0, "ModBus TCP/IP"}};
  for (const auto& c : cases) {
    ChooseLink(c.row);
    EXPECT_EQ(ShownConnection().utf8_string(), c.label);
  }
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

TEST_F(NetworkLinkKept, AfterTheProgramEndedAbruptlyTheChosenNetworkLinkIsShownAndOffered) {
  const struct {
    int row;
    const char* label;
    const char* type;
  } cases[] = {{4, "Enet", "Link Type: TCP"}, {1, "ModBus UDP/IP", "Link Type: UDP"}};
  for (const auto& c : cases) {
    ChooseLink(c.row);
    RestartAfterAnAbruptEnd();
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_LINK).utf8_string(), c.type) << c.label;
    EXPECT_EQ(ShownConnection().utf8_string(), c.label);
  }
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

// After a restart the controller is reached where the user pointed the
// link: the saved address and port, not the network record's defaults.
TEST_F(NetworkLinkKept, AfterARestartCommandsGoToTheChosenPort) {
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server(controller, faults);
  tagSimServerOptions options;
  options.nTcpPort = 0;
  options.nModbusTcpPort = 0;
  options.nModbusUdpPort = 0;
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
  CResourceCenter::m_pSimpleDatas->Write(kLinkTimeoutSetting, 300);
  CResourceCenter::m_pSimpleDatas->Write(kLinkRetriesSetting, 0);
  const struct {
    int row;
    int port;
  } cases[] = {{4, server.GetTcpPort()}, {0, server.GetModbusTcpPort()}, {1, server.GetModbusUdpPort()}};
  for (const auto& c : cases) {
    ChooseLink(c.row, c.port);
    RestartAfterAnAbruptEnd();
    controller.calls.clear();
    EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1) << "row " << c.row;
    EXPECT_EQ(controller.calls, (std::vector<std::string>{"Run"})) << "row " << c.row;
  }
  server.Stop();
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

// A controller that never answers must not hold the window back: the
// program starting on a network link makes no connection before its window
// is up (the listener below would see it waiting).
TEST_F(NetworkLinkKept, StartingOnANetworkLinkConnectsToNothing) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof a;
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(listener, 8), 0);
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
  auto connectionsWaiting = [listener] {
    int n = 0;
    for (int fd; (fd = accept(listener, nullptr, nullptr)) >= 0; ++n) close(fd);
    return n;
  };
  for (const int row : {4, 0, 2}) {  // Enet, ModBus TCP/IP, ModBus RTU Over TCP/IP
    ChooseLink(row, ntohs(a.sin_port));
    connectionsWaiting();  // the settings page may try the link it stores
    RestartAfterAnAbruptEnd();
    EXPECT_EQ(connectionsWaiting(), 0) << "row " << row;
    EXPECT_EQ(frame_->GetStatusPaneText(ID_INDICATOR_LINK).utf8_string(), "Link Type: TCP") << "row " << row;
  }
  close(listener);
  EXPECT_TRUE(ui_.AllAnswersUsed());
}

}  // namespace
