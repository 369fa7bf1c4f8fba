// The USB link: the real enumeration finds no device here; the simulated
// controller's backend socket stands in for one.
#include "platform/link/UsbTransport.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

using UsbLink = LinkFixture;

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
  TempFolder folder;
  const wxString socket = wxString::FromUTF8((folder / "usb.sock").string());
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.strUsbSocket = socket;
  Restart(options);
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbVendorSetting, 0xFFFE);
  CResourceCenter::m_pSimpleDatas->Write(kLinkUsbSimSocketSetting, socket);

  ExpectListedAndAnswering(socket);
  controller.info.typeId = 10;
  tagZRDInfo info;
  ASSERT_EQ(CCommunicater::GetZRDInfo(&info, 1, 0), 1);
  EXPECT_EQ(info.nType, 10);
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

}  // namespace
