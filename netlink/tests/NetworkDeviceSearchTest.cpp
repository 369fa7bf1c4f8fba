// The network search against a scripted responder on the loopback
// broadcast address, searched from two loopback addresses.
#include <gtest/gtest.h>

#include "netlink/logic/NetworkDeviceSearch.h"
#include "netlink/tests/ScriptedSearchResponder.h"
#include "platform/base/Crc16.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/DeviceSearch.h"

namespace {

std::vector<uint8_t> Answer(uint8_t lastMacByte, uint32_t ip) {
  const uint8_t mac[6] = {0x00, 0x1A, 0x2B, 0x3C, 0x4D, lastMacByte};
  return g_fMakeSearchAnswer(mac, ip, 0xFFFFFF00, (ip & 0xFFFFFF00) | 1);
}

// Appends the check word low byte first. It is right for whatever bytes are passed in, so when
// such an answer is refused, the reason is its length and not its check word.
std::vector<uint8_t> WithCheck(std::vector<uint8_t> bytes) {
  const uint16_t crc = g_fCrc16Modbus(bytes.data(), bytes.size());
  bytes.push_back(crc & 0xFF);
  bytes.push_back(crc >> 8);
  return bytes;
}

const std::vector<tagLocalNetwork> kTwoLoopbackAddresses = {{0x7F000001, 0xFF000000}, {0x7F000002, 0xFF000000}};

struct SearchCase {
  const char* name;
  std::vector<std::vector<uint8_t>> replies;
  int statusId;
  std::vector<const char*> rows;  // "ip mask gateway mac"
};

class NetworkSearch : public ::testing::TestWithParam<SearchCase> {
 protected:
  // gtest builds a new fixture for each case, so this exists before the body writes the search
  // port setting.
  ScopedSettingsFolder settings;
};

// The order of steps matters: the responder has to be running before its port is known, and the
// port has to be in the settings before the search starts.
TEST_P(NetworkSearch, ListsEachDeviceOnceInAddressOrder) {
  const SearchCase& c = GetParam();
  ScriptedResponder responder(c.replies);
  ASSERT_GT(responder.Port(), 0);
  CResourceCenter::m_pSimpleDatas->Write(kLinkSearchPortSetting, responder.Port());
  const tagSearchOutcome outcome = g_fSearchNetworks(kTwoLoopbackAddresses, 150);
  EXPECT_EQ(outcome.nStatusId, c.statusId);
  // Without this check a case could pass with only one of the two addresses searched, and repeats
  // would go untested.
  EXPECT_TRUE(outcome.unopened.empty());
  std::vector<std::string> rows;
  for (const tagSocketInfo& d : outcome.devices)
    rows.push_back(std::string(d.ipStr) + " " + d.subNetStr + " " + d.gateStr + " " + d.macStr);
  // Whole rows are compared in sequence, so a wrong order, a repeat or a missing device fails
  // alike.
  EXPECT_EQ(rows, std::vector<std::string>(c.rows.begin(), c.rows.end()));
}

// Changes one bit after the check word was computed, so the length still fits and only the check
// fails. In the record layout written out in the cases below, byte 9 is the second byte of the
// device address.
std::vector<uint8_t> Corrupted(std::vector<uint8_t> bytes) {
  bytes[9] ^= 0x01;
  return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Replies, NetworkSearch,
    ::testing::Values(
        SearchCase{"OneAddressTwoMacsBothShownAndSorted",
                   {Answer(0x61, 0xC0A8010A), Answer(0x5F, 0x0A000002), Answer(0x5E, 0x0A000002)},
                   153,
                   {"10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:5E",
                    "10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:5F",
                    "192.168.1.10 255.255.255.0 192.168.1.1 00:1A:2B:3C:4D:61"}},
        SearchCase{"AddressNinetyOrdersBeforeAddressTen",
                   {Answer(0x01, 0x0A00000A), Answer(0x02, 0x0A000009)},
                   153,
                   {"10.0.0.9 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:02",
                    "10.0.0.10 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:01"}},
        SearchCase{"BadCheckWordInTheMiddleIsSkipped",
                   {Answer(0x01, 0x0A000002), Corrupted(Answer(0x02, 0x0A000003)), Answer(0x03, 0x0A000004)},
                   153,
                   {"10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:01",
                    "10.0.0.4 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:03"}},
        SearchCase{"BadLastReplyStillFinds",
                   {Answer(0x01, 0x0A000002), Corrupted(Answer(0x02, 0x0A000003))},
                   153,
                   {"10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:01"}},
        SearchCase{"ShortRecordDoesNotHideLaterReplies",
                   {WithCheck({0xF7, 17, 1, 2, 3}), Answer(0x01, 0x0A000002)},
                   153,
                   {"10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:01"}},
        SearchCase{"LengthByteBelowEighteenIsNoAnswer", {WithCheck({0xF7, 17, 1, 2, 3})}, 151, {}},
        SearchCase{"LengthByteBeyondTheBytesIsNoAnswer",
                   {WithCheck({0xF7, 30, 0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 10, 0, 0, 2, 255, 255, 255, 0, 10, 0, 0,
                               1})},
                   151,
                   {}},
        SearchCase{"SevenBytesAreNoAnswer", {WithCheck({0xF7, 18, 0, 0x1A, 0x2B})}, 151, {}},
        // A right check word after more bytes than the length byte says.
        SearchCase{"BytesBeyondTheLengthAreNoAnswer",
                   {WithCheck({0xF7, 18, 0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 10, 0, 0, 2, 255, 255, 255, 0, 10, 0, 0,
                               1, 0xEE})},
                   151,
                   {}},
        SearchCase{"ALongerRecordOfItsExactSizeCounts",
                   {WithCheck({0xF7, 20, 0, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 10, 0, 0, 2, 255, 255, 255, 0, 10, 0, 0,
                               1, 0xEE, 0xEF})},
                   153,
                   {"10.0.0.2 255.255.255.0 10.0.0.1 00:1A:2B:3C:4D:5E"}}),
    [](const auto& info) { return std::string(info.param.name); });

// With no networks the loop body never runs, so the empty device list alone gives 151, the same
// status as a search that nobody answered.
TEST(NetworkSearchWithoutNetworks, NoLocalAddressEndsInTimeout) {
  const tagSearchOutcome outcome = g_fSearchNetworks({}, 150);
  EXPECT_EQ(outcome.nStatusId, 151);
  EXPECT_TRUE(outcome.devices.empty());
}

TEST(NetworkSearchWithoutNetworks, AnAddressThatCannotBeBoundIsReported) {
  ScopedSettingsFolder settings;
  // 192.0.2.1 (documentation range) is no address of this computer.
  const tagSearchOutcome outcome = g_fSearchNetworks({{0xC0000201, 0xFFFFFF00}}, 150);
  // The failed address comes back as dotted text made from 0xC0000201. It has no status of its
  // own: the search still ends with 151, and only `unopened` tells the two apart.
  EXPECT_EQ(outcome.unopened, std::vector<wxString>{"192.0.2.1"});
  EXPECT_EQ(outcome.nStatusId, 151);
}

TEST(LocalNetworks, LoopbackIsListedWithItsBroadcast) {
  bool loopback = false;
  for (const tagLocalNetwork& n : g_fLocalNetworks())
    if (n.nAddress == 0x7F000001) {
      loopback = true;
      EXPECT_EQ(n.Broadcast(), 0x7FFFFFFFu);
    }
  EXPECT_TRUE(loopback);
}

}  // namespace
