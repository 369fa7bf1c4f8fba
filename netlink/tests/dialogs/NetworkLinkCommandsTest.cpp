// The two link commands over a recording frame: what reaches the frame after
// OK, and that Cancel or a failed choice hands on nothing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/ScopedEnglish.h"
#include "netlink/dialogs/ModbusUsbConfig.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "netlink/dialogs/NetWorkType.h"
#include "netlink/dialogs/NetworkLinkCommands.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/LinkSettings.h"

namespace {

// The getters return what the test has put into the fields, and the two Apply methods append to
// their lists. The list sizes therefore show how often a command handed something on, and an empty
// list that it handed on nothing.
struct RecordingLinkHost : INetworkLinkHost {
  bool monitoring = false;
  int linkCode = 0;
  tagSocketInfo socket;
  std::vector<std::pair<int, tagSocketInfo>> networkApplied;
  std::vector<tagUsbInfo> usbApplied;
  bool IsMonitoring() const override { return monitoring; }
  int GetLinkCode() const override { return linkCode; }
  tagSocketInfo GetSocketInfo() const override { return socket; }
  int GetProgramSerialPort() const override { return 1; }
  void ApplyNetworkLink(int code, const tagSocketInfo& s) override { networkApplied.emplace_back(code, s); }
  void ApplyUsbLink(const tagUsbInfo& usb) override { usbApplied.push_back(usb); }
};

// The event goes directly to the button's handler and on to the dialog, so it takes effect before
// this returns, and also when the button is disabled.
void PressOk(wxDialog& dialog) {
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  ok.SetEventObject(dialog.FindWindow(wxID_OK));
  dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
}

class LinkCommands : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.Ok());
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
  }
  ScopedSettingsFolder settings;
  ScopedEnglish english;
  ScriptedUserInteraction user;
  RecordingLinkHost host;
};

TEST_F(LinkCommands, SocketConfigurationHandsOnTheTypedAddressPortAndKind) {
  // The queued function acts as the user when the command brings up its dialog, and what it
  // returns is taken as the way the dialog was closed. It must be queued before the command is
  // called.
  user.QueueDialog([](wxDialog& dialog) {
    auto& sheet = static_cast<wxPropertySheetDialog&>(dialog);
    wxWindow* page = sheet.GetBookCtrl()->GetPage(0);
    // The rows stand for link codes 3 to 7 in order, so index 4 is code 4 + 3 = 7, the one
    // expected in the host below.
    static_cast<wxChoice*>(page->FindWindow(NetWorkType::kConnectionList))->SetSelection(4);
    static_cast<CIpAddressCtrl*>(page->FindWindow(NetWorkType::kServerIp))->SetAddressText("127.0.0.1");
    static_cast<wxTextCtrl*>(page->FindWindow(NetWorkType::kPortEdit))->ChangeValue("15020");
    PressOk(dialog);
    // The code that OK left in the dialog is passed on, not a fixed wxID_OK, so an OK that the
    // dialog refused would not count as accepted.
    return dialog.GetReturnCode();
  });
  EXPECT_TRUE(g_fShowSocketConfig(nullptr, host));
  ASSERT_EQ(host.networkApplied.size(), 1u);
  EXPECT_EQ(host.networkApplied[0].first, 7);
  EXPECT_STREQ(host.networkApplied[0].second.ipStr, "127.0.0.1");
  EXPECT_EQ(host.networkApplied[0].second.nPort, 15020);
  EXPECT_EQ(user.DialogTitles(), std::vector<wxString>{"Socket Configuration"});
}

TEST_F(LinkCommands, CancelOrMonitoringHandsOnNothing) {
  EXPECT_FALSE(g_fShowSocketConfig(nullptr, host));  // the script cancels
  host.monitoring = true;
  user.QueueDialog([](wxDialog& dialog) {
    EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
    // OK is pressed although it is disabled, and the dialog is then closed as cancelled. Neither
    // may bring anything to the host.
    PressOk(dialog);
    return static_cast<int>(wxID_CANCEL);
  });
  EXPECT_FALSE(g_fShowSocketConfig(nullptr, host));
  EXPECT_TRUE(host.networkApplied.empty());
}

TEST_F(LinkCommands, UsbConfigurationStoresTheDevicePath) {
  const std::string path = settings.folder().str() + "/usb.sock";
  // The socket is bound but does not listen: the command only has to list and choose the device,
  // not connect to it.
  const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un a{};
  a.sun_family = AF_UNIX;
  std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
  ASSERT_EQ(bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  // The dialog is created inside the command, so the setting has to name the socket before that
  // call.
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbSimSocketSetting, wxString::FromUTF8(path));
  user.QueueDialog([](wxDialog& dialog) {
    auto* list = static_cast<wxChoice*>(dialog.FindWindow(ModbusUsbConfig::kDeviceList));
    // The simulated device is the last entry, whatever else the machine lists before it.
    list->SetSelection(list->GetCount() - 1);
    PressOk(dialog);
    return dialog.GetReturnCode();
  });
  EXPECT_TRUE(g_fShowUsbConfig(nullptr, host));
  ASSERT_EQ(host.usbApplied.size(), 1u);
  // What is handed on is the list entry with its prefix, not the bare path.
  EXPECT_STREQ(host.usbApplied[0].serialNumber, ("sim:" + path).c_str());
  close(fd);
  unlink(path.c_str());
}

TEST_F(LinkCommands, UsbOkWithoutADeviceSaysSoAndHandsOnNothing) {
  user.QueueDialog([](wxDialog& dialog) {
    // With the selection cleared the case is the same whether or not the machine lists a device.
    static_cast<wxChoice*>(dialog.FindWindow(ModbusUsbConfig::kDeviceList))->SetSelection(wxNOT_FOUND);
    PressOk(dialog);
    // The dialog's own return code decides here, so the command must come out false without the
    // script cancelling.
    return dialog.GetReturnCode();
  });
  EXPECT_FALSE(g_fShowUsbConfig(nullptr, host));
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, "No connectable USB device exists!");
  EXPECT_TRUE(host.usbApplied.empty());
}

}  // namespace
