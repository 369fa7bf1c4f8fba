// The network search finds the simulated controller's responder on the
// loopback broadcast address and reads its settings.
#include <gtest/gtest.h>

#include "netlink/logic/NetworkDeviceSearch.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "netlink/logic/StreamDeviceSearch.h"
#include "platform/link/DeviceSearch.h"
#include "platform/link/SerialLine.h"
#include "platform/link/UsbTransport.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

namespace {

TEST(SimulatedControllerSearch, TheSimulatedControllerIsFoundFromLoopback) {
  ScopedSettingsFolder settings;
  CFakeController controller;
  controller.info.ipAddress = 0xC0A80164;
  // 12 is 0x0C, the value of the last byte in the hardware address expected below.
  controller.info.typeId = 12;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  tagSimServerOptions options;
  options.nTcpPort = -1;
  // No fixed port is asked for here; the one in use is read from the server after Start.
  options.nSearchPort = 0;
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
  // The search gets no port as an argument, so the setting has to hold the server's port before
  // the search begins.
  CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, server.GetSearchPort());
  const tagSearchOutcome outcome = g_fSearchNetworks({{0x7F000001, 0xFF000000}}, 200);
  server.Stop();
  EXPECT_EQ(outcome.nStatusId, 153);
  ASSERT_EQ(outcome.devices.size(), 1u);
  EXPECT_STREQ(outcome.devices[0].ipStr, "192.168.1.100");
  EXPECT_STREQ(outcome.devices[0].subNetStr, "255.255.255.0");
  EXPECT_STREQ(outcome.devices[0].gateStr, "192.168.1.1");
  // A locally administered address (second bit of the first byte).
  EXPECT_STREQ(outcome.devices[0].macStr, "02:56:56:00:00:0C");
}

// The controller and the fault plan are declared before the server that is built on them, so they
// exist first and are destroyed after it. The settings folder, which holds both link paths,
// outlasts all three.
class SimulatedLines : public ::testing::Test {
 protected:
  // pty and usb are filled only once the server has started, so a test reads them after Start.
  void Start(int ptyBaud) {
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.strPtyLink = wxString::FromUTF8(settings.folder().str() + "/plc-tty");
    options.nPtyBaud = ptyBaud;
    options.strUsbSocket = wxString::FromUTF8(settings.folder().str() + "/usb.sock");
    wxString error;
    ASSERT_TRUE(server.Start(options, &error)) << error;
    pty = options.strPtyLink;
    usb = options.strUsbSocket;
  }
  void TearDown() override { server.Stop(); }
  ScopedSettingsFolder settings;
  CFakeController controller;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  wxString pty, usb;
};

TEST_F(SimulatedLines, SerialSearchFindsTheControllerAtItsSpeedOnly) {
  controller.info.ipAddress = 0x0A000005;
  for (int speed : {1200, 9600}) {
    SCOPED_TRACE(speed);
    // Each pass starts the same server again at another speed, so the previous run has to end
    // first. On the first pass nothing has been started yet.
    server.Stop();
    Start(speed);
    std::vector<int> tried;
    std::vector<tagSocketInfo> devices;
    const int status = g_fSearchSerialBauds(
        [&](int baud) {
          tried.push_back(baud);
          return g_fOpenSerial(pty, baud, 8, 1, 0);
        },
        150, &devices);
    EXPECT_EQ(status, 153);
    EXPECT_EQ(tried.back(), speed);
    // The speeds are tried upwards from 1200. A controller at 1200 is found on the first try, and
    // one at 9600 on the fourth, after 1200, 2400 and 4800.
    EXPECT_EQ(tried.size(), speed == 1200 ? 1u : 4u);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_STREQ(devices[0].ipStr, "10.0.0.5");
  }
}

TEST_F(SimulatedLines, UsbSearchReadsTheControllersSettings) {
  controller.info.ipAddress = 0xC0A8000A;
  Start(9600);
  std::unique_ptr<IByteTransport> line = g_fOpenUsb(kUsbSimPrefix + usb);
  ASSERT_TRUE(line);
  std::vector<tagSocketInfo> devices;
  EXPECT_TRUE(g_fSearchOverStream(*line, 300, &devices));
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_STREQ(devices[0].ipStr, "192.168.0.10");
  EXPECT_STREQ(devices[0].gateStr, "192.168.0.1");
}

}  // namespace
