// The connection sheet, the USB device choice and the device search as the
// user meets them: what they open on, what OK and Cancel leave in the
// caller's records, and what the search lists.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "app/common/ResString.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/testing/DialogKeys.h"
#include "app/testing/ScopedEnglish.h"
#include "netlink/dialogs/FindDevice.h"
#include "netlink/dialogs/ModbusUsbConfig.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "netlink/dialogs/NetWorkType.h"
#include "netlink/tests/ScriptedSearchResponder.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/CommPortMap.h"
#include "platform/link/Communicater.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/LinkSettings.h"
#include "platform/link/LinkTypes.h"

namespace {

// Gives null both when no window has the id and when the window is of another type.
template <class T>
T* Find(wxWindow& top, int id) {
  return dynamic_cast<T*>(top.FindWindow(id));
}

// The record plays the part of the caller's data: pages get its address, and the tests look at it
// afterwards to see what OK or Cancel left there. The settings folder is declared first, so it is
// in place before the other members and goes last.
class NetworkDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(english.Ok());
    CResourceCenter::m_pSimpleDatas->LoadFromReg();
    const uint8_t address[4] = {192, 168, 1, 5};
    // The record holds the address twice, as four bytes and as text. Both are set to the same
    // value here, and the tests check both after OK.
    std::memcpy(record.Address, address, 4);
    std::strcpy(record.ipStr, "192.168.1.5");
    record.nPort = 502;
  }
  // Builds the sheet without showing it. The page is a child of the sheet's book control and is
  // destroyed with it, so the page pointer is good only while the returned sheet lives, and each
  // further call points it at the newest page.
  std::unique_ptr<NetWorkSetupDlg> Sheet(int linkCode, bool monitoring = false) {
    auto sheet = std::make_unique<NetWorkSetupDlg>(nullptr, "Socket Configuration", monitoring);
    page = new NetWorkType(sheet->GetBookCtrl(), &record, 1, linkCode, monitoring);
    sheet->AddPage(page, CResString(65400));
    sheet->FinishLayout();
    return sheet;
  }
  // The event is handed straight to the button's handler and climbs from there to the dialog. It
  // runs before this method returns, needs no visible window, and is not held back by a disabled
  // button.
  void PressOk(wxDialog& dialog) {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  }
  // ChangeValue puts the text in without sending a text event, unlike SetValue.
  void Type(NetWorkType& p, const char* address, const char* port) {
    Find<CIpAddressCtrl>(p, NetWorkType::kServerIp)->SetAddressText(address);
    Find<wxTextCtrl>(p, NetWorkType::kPortEdit)->ChangeValue(port);
  }

  ScopedSettingsFolder settings;
  ScopedEnglish english;
  ScriptedUserInteraction user;
  tagSocketInfo record;
  NetWorkType* page = nullptr;
};

TEST_F(NetworkDialogs, ConnectionPageOpensOnTheRecordAndOkStoresTheChoice) {
  // Link code 0 opens on the TCP row, and applying that row unchanged gives link type 3, as
  // checked below.
  auto sheet = Sheet(0);
  EXPECT_EQ(Find<wxChoice>(*page, NetWorkType::kConnectionList)->GetStringSelection(), "ModBus TCP/IP");
  EXPECT_EQ(Find<CIpAddressCtrl>(*page, NetWorkType::kServerIp)->GetAddressText(), "192.168.1.5");
  EXPECT_EQ(Find<wxTextCtrl>(*page, NetWorkType::kPortEdit)->GetValue(), "502");
  Type(*page, "10.0.0.7", "5020");
  PressOk(*sheet);
  EXPECT_TRUE(page->m_bApplied);
  EXPECT_EQ(page->m_nLinkType, 3);
  EXPECT_EQ(std::vector<uint8_t>(record.Address, record.Address + 4), (std::vector<uint8_t>{10, 0, 0, 7}));
  EXPECT_STREQ(record.ipStr, "10.0.0.7");
  EXPECT_EQ(record.nPort, 5020);
}

TEST_F(NetworkDialogs, EachConnectionKindOpensOnItsRow) {
  const std::pair<int, const char*> cases[] = {{4, "ModBus UDP/IP"},
                                               {5, "ModBus RTU Over TCP/IP"},
                                               {6, "ModBus RTU Over UDP/IP"},
                                               {7, "Enet"}};
  for (const auto& [code, text] : cases) {
    // The sheet of the previous pass is already gone, and page now points into this one.
    auto sheet = Sheet(code);
    EXPECT_EQ(Find<wxChoice>(*page, NetWorkType::kConnectionList)->GetStringSelection(), text);
  }
}

TEST_F(NetworkDialogs, ABadPortKeepsTheSheetOpenAndTheRecord) {
  auto sheet = Sheet(3);
  // The address is a good one and only the port is out of range, since 70000 is above 65535. The
  // record has to keep its old address as well as its old port, so nothing may be stored before
  // both have passed.
  Type(*page, "10.0.0.7", "70000");
  PressOk(*sheet);
  EXPECT_FALSE(page->m_bApplied);
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].text, "The port must be a number from 1 to 65535.");
  EXPECT_STREQ(record.ipStr, "192.168.1.5");
  EXPECT_EQ(record.nPort, 502);
}

TEST_F(NetworkDialogs, AChosenDeviceFillsTheFieldAndCancelLeavesTheRecord) {
  auto sheet = Sheet(3);
  // This is the call by which a chosen address reaches the page. It changes the field only; the
  // record waits for OK.
  page->OnDeviceSelected("172.16.0.9");
  EXPECT_EQ(Find<CIpAddressCtrl>(*page, NetWorkType::kServerIp)->GetAddressText(), "172.16.0.9");
  // Cancel: nothing asks the page to apply.
  EXPECT_FALSE(page->m_bApplied);
  EXPECT_EQ(std::vector<uint8_t>(record.Address, record.Address + 4), (std::vector<uint8_t>{192, 168, 1, 5}));
  EXPECT_STREQ(record.ipStr, "192.168.1.5");
}

TEST_F(NetworkDialogs, OkIsDisabledWhileMonitoring) {
  // The temporary sheet lives until the end of the full statement, so its button still exists when
  // IsEnabled is asked.
  EXPECT_FALSE(Sheet(3, true)->FindWindow(wxID_OK)->IsEnabled());
  EXPECT_TRUE(Sheet(3, false)->FindWindow(wxID_OK)->IsEnabled());
}

TEST_F(NetworkDialogs, AnAddressPartAboveTwoFiftyFiveCannotBeTyped) {
  auto sheet = Sheet(3);
  wxTextCtrl* first = Find<CIpAddressCtrl>(*page, NetWorkType::kServerIp)->Field(0);
  // SetValue sends a text event, as typing does, while ChangeValue would not. Of 256 the last
  // digit is dropped, leaving 25; of 1x9 only the letter goes, leaving 19.
  first->SetValue("256");
  EXPECT_EQ(first->GetValue(), "25");
  first->SetValue("1x9");
  EXPECT_EQ(first->GetValue(), "19");
}

TEST_F(NetworkDialogs, TheMaskFieldProposesTheAddressClassMaskOnlyWhenBlank) {
  wxDialog dialog(nullptr, wxID_ANY, "mask");
  // Both controls are children of the dialog, which deletes them, so they are created with new and
  // not deleted here.
  auto* address = new CIpAddressCtrl(&dialog, wxID_ANY);
  auto* mask = new CSubnetMaskCtrl(&dialog, wxID_ANY);
  mask->SetLinkedAddress(address);
  // The first byte decides the class: 10 is class A with an 8-bit mask, 172 class B with 16 bits,
  // and 192 class C with 24 bits. 230 lies in the multicast range, which has no class mask, so the
  // field stays blank.
  const std::pair<const char*, const char*> cases[] = {
      {"10.1.2.3", "255.0.0.0"}, {"172.16.0.1", "255.255.0.0"}, {"192.168.1.10", "255.255.255.0"}, {"230.0.0.1", ""}};
  for (const auto& [ip, proposed] : cases) {
    address->SetAddressText(ip);
    // Without this the proposal of the previous pass would still be in the field, and a field that
    // is not blank gets no new proposal.
    mask->ClearAddress();
    // The focus event is built and delivered by hand, so the dialog need not be shown or really
    // hold the focus.
    wxFocusEvent focus(wxEVT_SET_FOCUS, mask->Field(2)->GetId());
    focus.SetEventObject(mask->Field(2));
    mask->Field(2)->GetEventHandler()->ProcessEvent(focus);
    EXPECT_EQ(mask->GetAddressText(), proposed) << ip;
  }
  address->SetAddressText("10.1.2.3");
  mask->SetAddressText("255.255.255.128");
  wxFocusEvent focus(wxEVT_SET_FOCUS, mask->Field(0)->GetId());
  mask->Field(0)->GetEventHandler()->ProcessEvent(focus);
  EXPECT_EQ(mask->GetAddressText(), "255.255.255.128");
}

// A socket standing in for the simulated controller's USB device.
class FakeUsbSocket {
 public:
  // Binding creates the socket file at the path, which is enough for the device to be listed.
  // Nothing listens on it, so connecting to it would fail.
  explicit FakeUsbSocket(const std::string& path) : m_path(path) {
    m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    // The structure starts zeroed and the last byte is left out of the copy, so the path stays
    // terminated even when it is cut.
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
  ~FakeUsbSocket() {
    close(m_fd);
    // Closing a Unix socket leaves its file behind, so the file is removed separately.
    unlink(m_path.c_str());
  }

 private:
  std::string m_path;
  int m_fd;
};

TEST_F(NetworkDialogs, UsbChoiceListsTheDeviceAndOkWithoutOneCancels) {
  {
    ModbusUsbConfig none(nullptr, false);
    // The answer to the message box that OK brings up when no device is chosen.
    user.QueueAnswer(wxID_OK);
    // The call is queued and runs once ShowModal has its event loop going, so OK arrives while the
    // dialog is modal. Pressed before ShowModal, it would have no modal loop to end.
    none.CallAfter([&] {
      wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
      none.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
    });
    // The list may already hold an entry on the machine that runs the test, so this part is
    // checked only when it is empty.
    if (Find<wxChoice>(none, ModbusUsbConfig::kDeviceList)->GetCount() == 0) {
      EXPECT_EQ(none.ShowModal(), wxID_CANCEL);
      ASSERT_EQ(user.Messages().size(), 1u);
      EXPECT_EQ(user.Messages()[0].text, "No connectable USB device exists!");
    }
  }
  const std::string path = settings.folder().str() + "/usb.sock";
  FakeUsbSocket usb(path);
  // The setting has to name the socket before the dialog is built, since its list is read straight
  // after construction.
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbSimSocketSetting, wxString::FromUTF8(path));
  ModbusUsbConfig one(nullptr, false);
  wxChoice* list = Find<wxChoice>(one, ModbusUsbConfig::kDeviceList);
  ASSERT_GE(list->GetCount(), 1u);
  // The simulated device comes after any others, so it is looked for at the last index and not at
  // 0.
  EXPECT_EQ(list->GetString(list->GetCount() - 1), wxString::FromUTF8("sim:" + path));
  list->SetSelection(list->GetCount() - 1);
  one.CallAfter([&] {
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    one.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
  });
  EXPECT_EQ(one.ShowModal(), wxID_OK);
  EXPECT_EQ(one.m_strDevice, wxString::FromUTF8("sim:" + path));
}

TEST_F(NetworkDialogs, MonitoringOverTheSerialLinkDisablesOnlyTheSerialSearch) {
  // The last argument is the link in use. With 0 the serial button is disabled and with 2 the USB
  // button, so the other searches stay available while monitoring.
  CFindDevice search(nullptr, "192.168.1.5", "COM1", true, nullptr, 0);
  EXPECT_TRUE(search.FindWindow(CFindDevice::kThroughNetworks)->IsEnabled());
  EXPECT_TRUE(search.FindWindow(CFindDevice::kThroughUsb)->IsEnabled());
  EXPECT_FALSE(search.FindWindow(CFindDevice::kThroughSerial)->IsEnabled());
  CFindDevice overUsb(nullptr, "192.168.1.5", "COM1", true, nullptr, 2);
  EXPECT_FALSE(overUsb.FindWindow(CFindDevice::kThroughUsb)->IsEnabled());
  EXPECT_TRUE(overUsb.FindWindow(CFindDevice::kThroughSerial)->IsEnabled());
}

// A USB device standing in for a controller that takes connections and
// tells whether each is still held by the other side.
class ListeningUsbDevice {
 public:
  explicit ListeningUsbDevice(const std::string& path) : m_path(path) {
    m_fd = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un a{};
    a.sun_family = AF_UNIX;
    std::strncpy(a.sun_path, path.c_str(), sizeof a.sun_path - 1);
    bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // Listening lets a connection complete before Accept is called. Up to the backlog it waits in
    // the queue, so the code under test and the device can run on the same thread.
    listen(m_fd, 4);
  }
  ~ListeningUsbDevice() {
    // Accepted connections belong to this object and are closed here; callers only look at the
    // descriptors they get.
    for (int fd : m_accepted) close(fd);
    close(m_fd);
    unlink(m_path.c_str());
  }
  // The next connection made; -1 when none came.
  int Accept() {
    pollfd p{m_fd, POLLIN, 0};
    // Waits at most two seconds, so a connection that never comes fails the test instead of
    // hanging it.
    if (poll(&p, 1, 2000) != 1) return -1;
    const int fd = accept(m_fd, nullptr, nullptr);
    if (fd >= 0) m_accepted.push_back(fd);
    return fd;
  }
  // Whether the other side has closed the connection (its unread bytes aside).
  static bool ClosedByPeer(int fd) {
    char byte;
    ssize_t n;
    // Pending bytes are read away first, because the end of the connection shows only after them.
    // Then 0 means that the other side closed, and -1 that nothing is waiting on a connection
    // still open, since MSG_DONTWAIT keeps the call from blocking.
    while ((n = recv(fd, &byte, 1, MSG_DONTWAIT)) > 0) {
    }
    return n == 0;
  }

 private:
  std::string m_path;
  int m_fd;
  std::vector<int> m_accepted;
};

TEST_F(NetworkDialogs, UsbSearchFirstClosesTheProgramsOwnUsbPort) {
  const std::string path = settings.folder().str() + "/usb-own.sock";
  ListeningUsbDevice device(path);
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbSimSocketSetting, wxString::FromUTF8(path));
  // The test puts in a link of its own and takes it out again in its last line, so the open port
  // does not carry over into the next test.
  CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
  CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_USB);
  const std::string entry = "sim:" + path;
  tagUsbInfo usb;
  std::strncpy(usb.serialNumber, entry.c_str(), sizeof usb.serialNumber - 1);
  ASSERT_EQ(CCommunicater::OpenModbusCommunicaterPort(&usb), RESULT_OK);
  const int own = device.Accept();
  ASSERT_GE(own, 0);
  // The port must be seen open before the search; otherwise finding it closed afterwards would
  // prove nothing.
  ASSERT_FALSE(ListeningUsbDevice::ClosedByPeer(own));

  // The window is a static member, so it has to be set before the search starts and stays at this
  // value for later searches until it is set again.
  CFindDevice::s_nWindowMs = 50;
  CFindDevice search(nullptr, "", "COM1", false, nullptr, LINK_USB);
  auto* list = Find<wxChoice>(search, CFindDevice::kUsbList);
  list->SetSelection(list->FindString(wxString::FromUTF8(entry)));
  ASSERT_NE(list->GetSelection(), wxNOT_FOUND);
  search.SearchUsb();
  search.FinishSearch();
  EXPECT_TRUE(ListeningUsbDevice::ClosedByPeer(own));
  // The first Accept took the program's own connection, so one more in the queue can only be a new
  // one, made by the search.
  EXPECT_GE(device.Accept(), 0) << "the search opened the device itself";
  CCommunicater::SetCurrentLink(nullptr);
}

// A terminal standing in for a serial adapter: listed as a port from the
// runtime folder; its other end tells whether any program still holds it.
class HeldTerminal {
 public:
  explicit HeldTerminal(const std::filesystem::path& folder) {
    // The old value is copied into a string because the pointer from getenv may not survive
    // setenv. The flag beside it tells a variable that was empty from one that was not set, so the
    // destructor can restore either state.
    const char* old = std::getenv("XDG_RUNTIME_DIR");
    if (old) m_oldRuntime = old;
    m_hadRuntime = old != nullptr;
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    // O_NOCTTY keeps the new terminal from becoming the controlling terminal of the test process.
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    // grantpt and unlockpt have to come before anyone opens the other end, whose path ptsname
    // gives below.
    grantpt(m_master);
    unlockpt(m_master);
    m_link = folder / "plcsim-own-tty";
    std::filesystem::create_symlink(ptsname(m_master), m_link);
  }
  ~HeldTerminal() {
    close(m_master);
    std::filesystem::remove(m_link);
    if (m_hadRuntime) setenv("XDG_RUNTIME_DIR", m_oldRuntime.c_str(), 1);
    else unsetenv("XDG_RUNTIME_DIR");
  }
  // Finds the number by comparing each listed port's device path with the link. Gives 0 when none
  // matches, so callers check for a number above 0.
  int Port() const {
    g_fDiscoverCommPorts();  // numbers the new terminal
    for (const tagComPort& port : g_fListComPorts())
      if (g_fComPortDevice(port.nNumber) == wxString::FromUTF8(m_link.string())) return port.nNumber;
    return 0;
  }
  // True once no program has the terminal open.
  bool Released() const {
    pollfd p{m_master, POLLIN, 0};
    // The master end reports POLLHUP when the last holder of the other end has closed it. The
    // timeout of 0 asks for the state at this moment, without waiting.
    return poll(&p, 1, 0) == 1 && (p.revents & POLLHUP);
  }

 private:
  int m_master;
  std::filesystem::path m_link;
  std::string m_oldRuntime;
  bool m_hadRuntime = false;
};

TEST_F(NetworkDialogs, SerialSearchFirstClosesTheProgramsOwnSerialPort) {
  HeldTerminal terminal(settings.folder().path());
  const int port = terminal.Port();
  ASSERT_GT(port, 0);
  CCommunicater::SetCurrentLink(std::make_shared<CControllerLink>());
  CCommunicater::SetProtocal(PROTOCAL_PROGRAM_PORT, LINK_SERIAL_PROGRAM_PORT);
  tagSerialInfo serial;
  serial.nPort = port;
  ASSERT_EQ(CCommunicater::OpenCPPCommunicatPort(&serial), RESULT_OK);
  // As with the USB port, the terminal has to be held before the search for its release to mean
  // anything.
  ASSERT_FALSE(terminal.Released());

  // Nothing answers on this terminal, so a short window keeps the tries at the various speeds
  // brief.
  CFindDevice::s_nWindowMs = 1;
  CFindDevice search(nullptr, "", wxString::Format("COM%d", port), false, nullptr, LINK_SERIAL_PROGRAM_PORT);
  search.SearchSerial();
  search.FinishSearch();
  EXPECT_TRUE(terminal.Released());
  CCommunicater::SetCurrentLink(nullptr);
}

TEST_F(NetworkDialogs, SerialPortListShowsATerminalSeenForTheFirstTime) {
  HeldTerminal terminal(settings.folder().path());
  // The dialog is built before Port is called, because Port itself runs the discovery that numbers
  // the terminal. The other way round, the terminal would no longer be new to the dialog.
  CFindDevice search(nullptr, "", "COM1", false, nullptr, LINK_SERIAL_PROGRAM_PORT);
  const int port = terminal.Port();
  ASSERT_GT(port, 0);
  auto* list = Find<wxChoice>(search, CFindDevice::kPortList);
  EXPECT_NE(list->FindString(wxString::Format("COM%d", port)), wxNOT_FOUND);
}

// The search has no Cancel button: Esc closes it as its window's close box
// does.
TEST_F(NetworkDialogs, EscClosesTheDeviceSearch) {
  CFindDevice search(nullptr, "", "COM1", false, nullptr);
  EXPECT_EQ(g_fPressKeyInDialog(search, WXK_ESCAPE), wxID_CANCEL);
}

// Tab goes down the dialog as it is laid out: the results, then each search
// button followed by the list beside it.
TEST_F(NetworkDialogs, TabGoesDownTheDeviceSearchRowByRow) {
  CFindDevice search(nullptr, "", "COM1", false, nullptr);
  const std::vector<int> expected = {CFindDevice::kResultList, CFindDevice::kThroughNetworks,
                                     CFindDevice::kThroughUsb, CFindDevice::kUsbList,
                                     CFindDevice::kThroughSerial, CFindDevice::kPortList};
  std::vector<int> order;
  // Children are listed in the order of their creation, which is also the default tab order. Those
  // without one of the expected ids, such as the status text, are passed over.
  for (wxWindow* child : search.GetChildren())
    if (std::find(expected.begin(), expected.end(), child->GetId()) != expected.end()) order.push_back(child->GetId());
  EXPECT_EQ(order, expected);
}

TEST_F(NetworkDialogs, UsbSearchWithoutADeviceSaysSo) {
  CFindDevice search(nullptr, "", "COM1", false, nullptr);
  auto* list = Find<wxChoice>(search, CFindDevice::kUsbList);
  // Clearing the selection gives the same case on a machine that does list a USB device.
  list->SetSelection(wxNOT_FOUND);
  search.SearchUsb();
  EXPECT_EQ(Find<wxStaticText>(search, CFindDevice::kStatusText)->GetLabel(), "NO USB device");
}

TEST_F(NetworkDialogs, NetworkSearchListsTheDevicesAndADoubleClickHandsOverTheAddress) {
  const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};
  ScriptedResponder responder({g_fMakeSearchAnswer(mac, 0xC0A80164, 0xFFFFFF00, 0xC0A80101)});
  // The responder's port was picked by the system, so it has to reach the setting before the
  // search starts.
  CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, responder.Port());
  CFindDevice::s_nWindowMs = 150;
  wxString handed;
  // The callback writes into handed, which is declared before the dialog and so outlives it.
  CFindDevice search(nullptr, "", "COM1", false, [&](const wxString& ip) { handed = ip; });
  search.SearchNetworks();
  // The rows and the status text are read only after the search has been finished.
  search.FinishSearch();
  auto* list = Find<wxListCtrl>(search, CFindDevice::kResultList);
  ASSERT_EQ(list->GetItemCount(), 1);
  const char* row[] = {"192.168.1.100", "255.255.255.0", "192.168.1.1", "00:1A:2B:3C:4D:5E"};
  for (int c = 0; c < 4; ++c) EXPECT_EQ(list->GetItemText(0, c), row[c]);
  EXPECT_EQ(Find<wxStaticText>(search, CFindDevice::kStatusText)->GetLabel(),
            "Find Success!Double-click the address bar for selection");
  // The single device is in row 0, so row 1 does not exist and the callback must not run.
  search.ChooseRow(1);  // below the rows: nothing
  EXPECT_EQ(handed, "");
  search.ChooseRow(0);
  EXPECT_EQ(handed, "192.168.1.100");
}

}  // namespace
