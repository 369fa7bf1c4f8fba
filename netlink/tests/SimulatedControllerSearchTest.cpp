// The network search finds the simulated controller's responder on the
// loopback broadcast address and reads its settings.
#include <gtest/gtest.h>

#include "netlink/logic/NetworkDeviceSearch.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/DeviceSearch.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/tests/FakeController.h"

namespace {

TEST(SimulatedControllerSearch, TheSimulatedControllerIsFoundFromLoopback) {
  ScopedSettingsFolder settings;
  CFakeController controller;
  controller.info.ipAddress = 0xC0A80164;
  controller.info.typeId = 12;
  tagFaultPlan faults;
  CPlcSimServer server{controller, faults};
  tagSimServerOptions options;
  options.nTcpPort = -1;
  options.nSearchPort = 0;
  wxString error;
  ASSERT_TRUE(server.Start(options, &error)) << error;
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

}  // namespace
