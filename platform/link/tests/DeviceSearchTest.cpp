// The device search: frames, the answer rules, and a search of the
// simulated controller's responder on loopback.
#include <algorithm>
#include <string>

#include "platform/base/Crc16.h"
#include "platform/link/DeviceSearch.h"
#include "platform/link/tests/LinkFixture.h"

namespace {

// Shows up unchanged as bytes 2 to 7 of an answer and as "00:1A:2B:3C:4D:5E" in the collected
// device.
const uint8_t kMac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E};

TEST(DeviceSearchFrames, RequestAndAnswerBytes) {
  EXPECT_EQ(g_fMakeSearchRequest(), (std::vector<uint8_t>{0xF7, 0x41, 0x44, 0x44, 0x52, 0x37, 0x01}));
  // Addresses are passed as numbers and written highest byte first: 0xC0A80164 becomes 192, 168,
  // 1, 100.
  const std::vector<uint8_t> answer = g_fMakeSearchAnswer(kMac, 0xC0A80164, 0xFFFFFF00, 0xC0A80101);
  // Two leading bytes, 6 of MAC, three addresses of 4 and a 2-byte check word make 22. The second
  // byte, 18, counts the MAC and addresses only: 6 + 12.
  ASSERT_EQ(answer.size(), 22u);
  EXPECT_EQ(std::vector<uint8_t>(answer.begin(), answer.begin() + 20),
            (std::vector<uint8_t>{0xF7, 18, 0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 192, 168, 1, 100, 255, 255,
                                  255, 0, 192, 168, 1, 1}));
  EXPECT_TRUE(g_fCheckSearchFrame(answer));
}

TEST(DeviceSearchFrames, BadChecksumsAreSkippedAndShortAnswersEndTheCollection) {
  const std::vector<uint8_t> first = g_fMakeSearchAnswer(kMac, 0x0A000002, 0xFF000000, 0x0A000001);
  std::vector<uint8_t> corrupt = g_fMakeSearchAnswer(kMac, 0x0A000003, 0xFF000000, 0x0A000001);
  corrupt[9] ^= 0x01;
  const std::vector<uint8_t> last = g_fMakeSearchAnswer(kMac, 0x0A000004, 0xFF000000, 0x0A000001);
  std::vector<tagSocketInfo> devices;
  EXPECT_TRUE(g_fCollectSearchAnswers({first, corrupt, last}, &devices));
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_STREQ(devices[0].ipStr, "10.0.0.2");
  EXPECT_STREQ(devices[0].subNetStr, "255.0.0.0");
  EXPECT_STREQ(devices[0].gateStr, "10.0.0.1");
  EXPECT_STREQ(devices[0].macStr, "00:1A:2B:3C:4D:5E");
  EXPECT_STREQ(devices[1].ipStr, "10.0.0.4");

  // Seven bytes with a right check word but a length below 18.
  std::vector<uint8_t> shortAnswer{0xF7, 17, 1, 2, 3};
  // The check word covers the five bytes before it and is appended low byte first, so only the
  // length can make this frame fail.
  const uint16_t crc = g_fCrc16Modbus(shortAnswer.data(), shortAnswer.size());
  shortAnswer.push_back(crc & 0xFF);
  shortAnswer.push_back(crc >> 8);
  devices.clear();
  EXPECT_FALSE(g_fCollectSearchAnswers({first, shortAnswer, last}, &devices));
  // The device before the short answer is kept; the valid one after it is not reached.
  EXPECT_EQ(devices.size(), 1u);
}

class DeviceSearchLive : public LinkFixture {
 protected:
  // Restarts the fixture's server for searching and stores the port it reports in the search port
  // setting, because g_fSearchOverUdp is given no port. The port must be read after Restart, once
  // the server has it.
  void SetUp() override {
    LinkFixture::SetUp();
    tagSimServerOptions options;
    options.nTcpPort = -1;
    options.nSearchPort = 0;
    Restart(options);
    CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, server.GetSearchPort());
    controller.info.ipAddress = 0xC0A80164;
    controller.info.typeId = 12;
  }
};

TEST_F(DeviceSearchLive, TheControllerAnswersWithItsNetworkSettings) {
  std::vector<std::vector<uint8_t>> answers;
  ASSERT_TRUE(g_fSearchOverUdp(0x7F000001, 0x7FFFFFFF, 300, 1, &answers));
  std::vector<tagSocketInfo> devices;
  ASSERT_TRUE(g_fCollectSearchAnswers(answers, &devices));
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_STREQ(devices[0].ipStr, "192.168.1.100");
  EXPECT_STREQ(devices[0].subNetStr, "255.255.255.0");
  EXPECT_STREQ(devices[0].gateStr, "192.168.1.1");
}

TEST_F(DeviceSearchLive, AnAnswerWithABadChecksumIsSkipped) {
  faults.nCorruptAnswer = 1;
  std::vector<std::vector<uint8_t>> answers;
  ASSERT_TRUE(g_fSearchOverUdp(0x7F000001, 0x7FFFFFFF, 300, 1, &answers));
  // The damaged frame still comes back from the search; it is g_fCollectSearchAnswers that drops
  // it, without reporting failure.
  ASSERT_EQ(answers.size(), 1u);
  std::vector<tagSocketInfo> devices;
  EXPECT_TRUE(g_fCollectSearchAnswers(answers, &devices));
  EXPECT_TRUE(devices.empty());
}

TEST_F(DeviceSearchLive, TwoSimulatorsShareTheSearchPortAndBothAnswer) {
  CFakeController otherController;
  otherController.info.ipAddress = 0xC0A80165;
  otherController.info.typeId = 12;
  tagFaultPlan otherFaults;
  CPlcSimServer other{otherController, otherFaults};
  tagSimServerOptions options;
  options.nTcpPort = -1;
  // Asks for the very port the first server already holds, so Start succeeds only if both can
  // share it.
  options.nSearchPort = server.GetSearchPort();
  wxString error;
  ASSERT_TRUE(other.Start(options, &error)) << error;
  EXPECT_EQ(other.GetSearchPort(), server.GetSearchPort());

  std::vector<std::vector<uint8_t>> answers;
  ASSERT_TRUE(g_fSearchOverUdp(0x7F000001, 0x7FFFFFFF, 300, 2, &answers));
  std::vector<tagSocketInfo> devices;
  ASSERT_TRUE(g_fCollectSearchAnswers(answers, &devices));
  std::vector<std::string> addresses;
  for (const tagSocketInfo& d : devices) addresses.emplace_back(d.ipStr);
  // The two answers may arrive in either order, so they are sorted before comparing.
  std::sort(addresses.begin(), addresses.end());
  EXPECT_EQ(addresses, (std::vector<std::string>{"192.168.1.100", "192.168.1.101"}));
}

}  // namespace
