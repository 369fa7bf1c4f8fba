// The USB link: the real enumeration finds no device here; the simulated
// controller's backend socket stands in for one.
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "platform/link/ProgramPortCommands.h"
#include "platform/link/ProgramPortFrame.h"
#include "platform/link/UsbTransport.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

class UsbLink : public LinkFixture {
 protected:
  // The simulator serves only a USB stand-in socket in a folder of the
  // test's, named by the setting.
  wxString ServeOnlyUsb() {
    const wxString socket = wxString::FromUTF8((m_folder / "usb.sock").string());
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strUsbSocket = socket;
    Restart(options);
    CResourceCenter::m_pSimpleDatas->Write(kLinkUsbVendorSetting, 0xFFFE);
    CResourceCenter::m_pSimpleDatas->Write(kLinkUsbSimSocketSetting, socket);
    return socket;
  }

 private:
  TempFolder m_folder;
};

// The simulator's socket is the one device listed, and the USB link opens on it.
void ExpectListedAndAnswering(const wxString& socket) {
  std::vector<wxString> devices;
  ASSERT_EQ(CCommunicater::ListUsbDevices(&devices), 1);
  EXPECT_EQ(devices[0], "sim:" + socket);
  CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_USB);
  tagUsbInfo usb;
  std::strcpy(usb.serialNumber, devices[0].utf8_str().data());
  ASSERT_EQ(CCommunicater::OpenModbusCommunicaterPort(&usb), 1);
}

TEST_F(UsbLink, WithoutADeviceTheEnumerationListsNothingAndOpeningFailsClearly) {
  ScopedRuntimeFolder runtime;
  // Ids no device has, so the machine's own USB devices do not count.
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbVendorSetting, 0xFFFE);
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbProductSetting, 0xFFFD);
  std::vector<wxString> devices{"stale"};
  EXPECT_EQ(CCommunicater::ListUsbDevices(&devices), 0);
  EXPECT_TRUE(devices.empty());
  CCommunicater::SetProtocal(PROTOCAL_MODBUS, LINK_USB);
  tagUsbInfo usb;
  std::strcpy(usb.serialNumber, "001/999");
  EXPECT_EQ(CCommunicater::OpenModbusCommunicaterPort(&usb), 13);  // "USB cannot Open"
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 13);
}

TEST_F(UsbLink, TheSimulatorBackendServesTheUsbLink) {
  ExpectListedAndAnswering(ServeOnlyUsb());
  controller.info.typeId = 10;
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 10);
}

TEST_F(UsbLink, AControllerLostOnTheUsbLinkGivesUsbCannotOpen) {
  ExpectListedAndAnswering(ServeOnlyUsb());
  ASSERT_EQ(CCommunicater::SingleCommand(CMD_RUN, nullptr, 1, 0), 1);
  server.Stop();
  EXPECT_EQ(CCommunicater::SingleCommand(CMD_STOP, nullptr, 1, 0), 13);
}

TEST_F(UsbLink, ASimulatorWithItsDefaultSocketIsListedWithoutASetting) {
  ScopedRuntimeFolder runtime;
  const wxString socket = wxString::FromUTF8((runtime.folder() / "plcsim-usb.sock").string());
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.strUsbSocket = socket;
  Restart(options);
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbVendorSetting, 0xFFFE);

  ExpectListedAndAnswering(socket);
  tagZRDInfo info;
  EXPECT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
}

// Writing an answer to a computer that already left must fail quietly:
// a SIGPIPE would end the simulator (and this test program) at once.
TEST_F(UsbLink, AComputerThatLeavesBeforeItsAnswerLeavesTheSimulatorServing) {
  const wxString socket = ServeOnlyUsb();
  ExpectListedAndAnswering(socket);

  faults.nDelayMs = 100;  // the answer is written well after the computer left
  const int leaving = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket.utf8_str().data(), sizeof address.sun_path - 1);
  ASSERT_EQ(connect(leaving, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::vector<uint8_t> request = g_fEncodeRequest(1, PORT_GET_INFO, {});
  ASSERT_EQ(send(leaving, request.data(), request.size(), MSG_NOSIGNAL), static_cast<ssize_t>(request.size()));
  close(leaving);

  // Answered after the first answer's write failed.
  tagZRDInfo info;
  EXPECT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  faults.nDelayMs = 0;
}

}  // namespace
