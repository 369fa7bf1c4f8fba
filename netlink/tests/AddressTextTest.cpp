// Address texts of the address fields and the connection page's choice.
#include <gtest/gtest.h>

#include "netlink/logic/IpAddressText.h"
#include "netlink/logic/NetworkLinkChoice.h"

namespace {

// Fewer than four parts are accepted here, since g_fParseIpParts leaves the count to its callers.
// The empty part in "1..3.4" must become 0 and keep its place, not vanish and shift the later
// parts.
TEST(IpAddressParts, TextsAndTheirParts) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<uint8_t> parts;
  } cases[] = {
      {"192.168.1.10", true, {192, 168, 1, 10}},
      {"10.1", true, {10, 1}},
      {"", true, {}},
      {"1..3.4", true, {1, 0, 3, 4}},
      {"255.255.255.255", true, {255, 255, 255, 255}},
      {"256.1.1.1", false, {}},
      {"1.2.3.-4", false, {}},
      {"1.2.x.4", false, {}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> parts;
    EXPECT_EQ(g_fParseIpParts(c.text, &parts), c.ok) << c.text;
    // A refused text may leave the parts before the bad one behind, as "1.2.x.4" leaves 1 and 2,
    // so the parts are compared only on success.
    if (c.ok) {
      EXPECT_EQ(parts, c.parts) << c.text;
    }
  }
}

// The first octets include class edges: 127 still gives one whole byte, 192 and 223 are the ends
// of the three-byte range, and 0 and 230 get no mask.
TEST(SubnetMaskProposal, FollowsTheAddressClass) {
  struct Case {
    uint8_t first;
    bool proposed;
    const char* mask;
  } cases[] = {{10, true, "255.0.0.0"},    {127, true, "255.0.0.0"},     {172, true, "255.255.0.0"},
               {192, true, "255.255.255.0"}, {223, true, "255.255.255.0"}, {230, false, ""},
               {0, false, ""}};
  for (const Case& c : cases) {
    uint8_t mask[4] = {9, 9, 9, 9};
    EXPECT_EQ(g_fProposeSubnetMask(c.first, mask), c.proposed) << int(c.first);
    if (c.proposed) {
      EXPECT_EQ(g_fDottedAddress(mask), c.mask) << int(c.first);
    }
  }
}

// Codes 2 and 8 lie just outside the network links and fall back to row 0, as -1 does. The way
// back is therefore not exact for them: 8 gives row 0, which is code 3.
TEST(NetworkLinkChoice, RowsOfLinkCodes) {
  const int rows[][2] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 3}, {7, 4}, {8, 0}, {-1, 0}};
  for (const auto& r : rows) EXPECT_EQ(g_fNetworkLinkRow(r[0]), r[1]) << r[0];
  EXPECT_EQ(g_fNetworkLinkCode(0), 3);
  EXPECT_EQ(g_fNetworkLinkCode(4), 7);
}

TEST(NetworkLinkChoice, WritesPresentBytesPortAndCode) {
  struct Case {
    const char* address;
    const char* port;
    int row;
    EnumLinkChoiceError error;
    uint8_t bytes[4];
    const char* ipStr;
    int nPort;
    int code;
  } cases[] = {
      {"192.168.1.100", "5020", 2, EnumLinkChoiceError::None, {192, 168, 1, 100}, "192.168.1.100", 5020, 5},
      {"10.20", "502", 0, EnumLinkChoiceError::None, {10, 20, 3, 4}, "10.20.3.4", 502, 3},
      {"1.2.3.4.5", "65535", 4, EnumLinkChoiceError::None, {1, 2, 3, 4}, "1.2.3.4", 65535, 7},
      {"1.2.3.4", "80", -1, EnumLinkChoiceError::None, {1, 2, 3, 4}, "1.2.3.4", 80, 0},
      {"300.2.3.4", "502", 0, EnumLinkChoiceError::Address, {1, 2, 3, 4}, "1.2.3.4", 9, 0},
      {"5.6.7.8", "0", 0, EnumLinkChoiceError::Port, {1, 2, 3, 4}, "1.2.3.4", 9, 0},
      {"5.6.7.8", "65536", 0, EnumLinkChoiceError::Port, {1, 2, 3, 4}, "1.2.3.4", 9, 0},
      {"5.6.7.8", "", 0, EnumLinkChoiceError::Port, {1, 2, 3, 4}, "1.2.3.4", 9, 0},
  };
  for (const Case& c : cases) {
    tagSocketInfo record;
    const uint8_t start[4] = {1, 2, 3, 4};
    std::copy(start, start + 4, record.Address);
    std::strcpy(record.ipStr, "1.2.3.4");
    record.nPort = 9;
    int code = 0;
    EXPECT_EQ(g_fApplyNetworkLinkChoice(c.address, c.port, c.row, &record, &code), c.error) << c.address;
    EXPECT_EQ(std::vector<uint8_t>(record.Address, record.Address + 4), std::vector<uint8_t>(c.bytes, c.bytes + 4))
        << c.address;
    EXPECT_STREQ(record.ipStr, c.ipStr) << c.address;
    EXPECT_EQ(record.nPort, c.nPort) << c.address;
    EXPECT_EQ(code, c.code) << c.address;
  }
}

}  // namespace
