/*
 * Tests the sheet that joins the setting pages: a tree node and the capabilities choose the pages,
 * ShowPage brings one into play, and Confirm checks the shown pages before writing to the record.
 * The sheet works on the fixture's record by reference, so tests keep a copy from before and
 * compare. The recording host shows what leaves the sheet on an accepted Confirm: the modified
 * mark and, from the Ethernet page, an endpoint. A refusal or a read-only sheet must leave both
 * the record and the host as they were.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sysblock/logic/InputFilterLogic.h"
#include "sysblock/logic/IntPriorityLogic.h"
#include "sysblock/logic/RetentiveRangesLogic.h"
#include "sysblock/logic/SysBlockSheetLogic.h"
#include "sysblock/logic/TimingLogic.h"
#include "sysblock/tests/RecordingSheetHost.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

struct SheetFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo record;
  RecordingHost host;

  SheetFixture() {
    t.caps.FilterMode = 1;
    t.caps.IntPriSupport = 1;
    t.caps.SockeSupport = 1;
    // Renewed after the capabilities are set, because they are an input to the renewal.
    record = t.Renewed();
  }
  // Opens a node, shows every page and confirms.
  tagSheetOutcome ShowAllAndConfirm(int node, bool editable = true) {
    CSysBlockSheetLogic sheet(node, t.Model(), record, editable);
    for (int i = 0; i < sheet.PageCount(); ++i) sheet.ShowPage(i);
    return sheet.Confirm(host);
  }
};

TEST_F(SheetFixture, NodesOpenTheirPagesWithinTheCapabilityGates) {
  using P = std::vector<EnumSysBlockPage>;
  tagModCharacter none{};
  tagModCharacter all{};
  all.SpecModSupport = all.IntPriSupport = all.CommModalSupport = all.KVFConfigSupport = 1;
  // The columns are the node, its pages without any of the four capabilities and its pages with
  // them. The last two rows show that a node without pages gives an empty list, not an error.
  const std::tuple<int, P, P> cases[] = {
      {63825, {PAGE_RETENTIVE}, {PAGE_RETENTIVE}},
      {63826, {PAGE_OUTPUT_TABLE}, {PAGE_OUTPUT_TABLE}},
      {63827, {PAGE_TIMING}, {PAGE_TIMING}},
      {63828, {PAGE_INPUT_FILTER}, {PAGE_INPUT_FILTER}},
      {63829, {PAGE_INPUT_POINT}, {PAGE_INPUT_POINT}},
      {63830, {PAGE_ADVANCED}, {PAGE_ADVANCED}},
      {63831, {PAGE_PORTS, PAGE_ETHERNET}, {PAGE_PORTS, PAGE_ETHERNET}},
      {63832, {}, {PAGE_SPECIAL_MODULES}},
      {63833, {}, {PAGE_INT_PRIORITY}},
      {63834, {}, {PAGE_COMM_MODULES}},
      {63835, {}, {PAGE_DRIVES}},
      {63836, {}, {}},
      {0, {}, {}},
  };
  for (const auto& [node, without, with] : cases) {
    EXPECT_EQ(g_fNodePages(node, none), without) << node;
    EXPECT_EQ(g_fNodePages(node, all), with) << node;
  }
}

TEST_F(SheetFixture, FilterNodeTouchesOnlyBytes77And79) {
  tagSysBlockInfo before = record;
  // Fills areas that the filter page does not own with patterns, so that a stray write or a
  // clearing to zero would show.
  memset(before.bytes.byObjectGap, 0xA5, sizeof before.bytes.byObjectGap);
  before.bytes.wReserved42 = 0x1234;
  before.bytes.byFilter1 = 16;
  before.bytes.byFilter2 = 32;
  record = before;
  CSysBlockSheetLogic sheet(63828, t.Model(), record, true);
  sheet.ShowPage(0);
  auto& filter = static_cast<CInputFilterLogic&>(sheet.Page(0));
  filter.group1 = 64;
  filter.group2 = 0;
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  const auto* a = reinterpret_cast<const uint8_t*>(&before.bytes);
  const auto* b = reinterpret_cast<const uint8_t*>(&record.bytes);
  // Byte 78, between the two filter bytes, is compared too: a 16-bit write to either filter would
  // be caught.
  for (size_t i = 0; i < sizeof(tagSysBlockBytes); ++i) {
    if (i == 77 || i == 79) continue;
    ASSERT_EQ(a[i], b[i]) << "byte " << i;
  }
  EXPECT_EQ(b[77], 64);
  EXPECT_EQ(b[79], 0);
  EXPECT_EQ(host.modified, 1);
  EXPECT_TRUE(host.endpoints.empty());
}

TEST_F(SheetFixture, ReadOnlySheetWritesNothing) {
  record.bytes.byOptions2 = 0xFF;  // the advanced page would clear it
  const tagSysBlockInfo before = record;
  const tagSheetOutcome outcome = ShowAllAndConfirm(63830, false);
  EXPECT_FALSE(outcome.accepted);
  // No page refused, so there is no index to turn to. A refusal gives the page's index instead,
  // even when it is 0.
  EXPECT_EQ(outcome.pageIndex, -1);
  EXPECT_TRUE(record == before);
  EXPECT_EQ(host.modified, 0);
}

TEST_F(SheetFixture, RefusingPageLeavesRecordAndProjectUnchanged) {
  // A mode 4 filter refusing group 2 writes group 1 neither.
  t.caps.FilterMode = 4;
  record.bytes.byFilter1 = 10;
  record.bytes.byFilter2 = 10;
  const tagSysBlockInfo before = record;
  CSysBlockSheetLogic sheet(63828, t.Model(), record, true);
  sheet.ShowPage(0);
  auto& filter = static_cast<CInputFilterLogic&>(sheet.Page(0));
  filter.group1 = 20;
  // 20 is valid and 75 is above the limit of 60. Group 1 would already be in the record if writing
  // went along with checking.
  filter.group2 = 75;
  const tagSheetOutcome outcome = sheet.Confirm(host);
  EXPECT_FALSE(outcome.accepted);
  EXPECT_EQ(outcome.pageIndex, 0);
  EXPECT_EQ(outcome.refusal, (tagPageRefusal{62828, {0, 60}, 1053}));
  EXPECT_TRUE(record == before);
  EXPECT_EQ(record.bytes.byFilter1, 10);
  EXPECT_EQ(host.modified, 0);

  // The same sheet is used again: group 1 still holds the 20 entered before the refusal, and only
  // the accepted attempt counts as a modification.
  filter.group2 = 30;  // corrected: OK runs again
  EXPECT_TRUE(sheet.Confirm(host).accepted);
  EXPECT_EQ(record.bytes.byFilter1, 20);
  EXPECT_EQ(record.bytes.byFilter2, 30);
  EXPECT_EQ(host.modified, 1);
}

TEST_F(SheetFixture, OnlyShownPagesTakePart) {
  record.bytes.wConstScan = 500;
  record.bytes.wWatchdog = 200;  // the timing page would refuse these
  const tagSysBlockInfo before = record;
  CSysBlockSheetLogic sheet(63827, t.Model(), record, true);
  // With no page shown there is nothing to check or write, so a record that a page would refuse is
  // still accepted.
  EXPECT_TRUE(sheet.Confirm(host).accepted);  // never shown
  EXPECT_TRUE(record == before);
  sheet.ShowPage(0);
  const tagSheetOutcome outcome = sheet.Confirm(host);
  // Showing the page is enough to have its values checked, with nothing edited: a constant scan of
  // 500 is not below the watchdog of 200.
  EXPECT_EQ(outcome.refusal, (tagPageRefusal{62698, {}, 1054}));
  EXPECT_TRUE(record == before);
}

TEST_F(SheetFixture, EndpointPassesOnlyWhenTheEthernetPageWasShown) {
  // Each octet sits in a 16-bit word whose high byte is ignored: 0xFFC0 gives 0xC0 = 192 and
  // 0x0105 gives 5.
  const uint16_t ip[4] = {0xFFC0, 168, 1, 0x0105};  // low bytes count
  memcpy(record.bytes.ethernet.wIp, ip, sizeof ip);
  CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
  ASSERT_EQ(sheet.PageCount(), 2);
  sheet.ShowPage(0);  // port page only
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  EXPECT_TRUE(host.endpoints.empty());

  // The page shown earlier stays in play, and this second OK on the same sheet is the first to
  // include the Ethernet page.
  sheet.ShowPage(1);
  ASSERT_TRUE(sheet.Confirm(host).accepted);
  ASSERT_EQ(host.endpoints.size(), 1u);
  const tagSocketInfo& endpoint = host.endpoints[0];
  const uint8_t expected[4] = {192, 168, 1, 5};
  EXPECT_EQ(0, memcmp(endpoint.Address, expected, 4));
  EXPECT_STREQ(endpoint.ipStr, "192.168.1.5");
  // Only the address is taken from the record; the port keeps the value of a fresh tagSocketInfo.
  EXPECT_EQ(endpoint.nPort, tagSocketInfo{}.nPort);
}

TEST_F(SheetFixture, ZeroOrBroadcastAddressIsNotPassedOn) {
  for (uint16_t octet : {0x0000, 0x00FF}) {
    for (uint16_t& word : record.bytes.ethernet.wIp) word = octet;
    // A new host for each address, so the count of 1 is not added to the previous round's.
    RecordingHost fresh;
    CSysBlockSheetLogic sheet(63831, t.Model(), record, true);
    sheet.ShowPage(1);
    EXPECT_TRUE(sheet.Confirm(fresh).accepted);
    EXPECT_TRUE(fresh.endpoints.empty()) << octet;
    EXPECT_EQ(fresh.modified, 1);
  }
}

TEST_F(SheetFixture, PriorityNodeWithoutSupportHasNoPages) {
  t.caps.IntPriSupport = 0;
  CSysBlockSheetLogic sheet(63833, t.Model(), record, true);
  EXPECT_EQ(sheet.PageCount(), 0);
}

TEST_F(SheetFixture, PriorityDefaultThenCancelLeavesTheRecord) {
  // The record was renewed when only events 0 and 3 had priority 1. Now the defaults are 1
  // throughout, so defaults that leaked into the record would show.
  t.hardware.priorities.assign(40, 1);
  const tagSysBlockInfo before = record;
  {
    CSysBlockSheetLogic sheet(63833, t.Model(), record, true);
    sheet.ShowPage(0);
    sheet.Page(0).SetDefaults();
  }  // cancelled: the sheet goes without Confirm
  EXPECT_TRUE(record == before);
}

// Gives each reserved field its own pattern, then sets defaults and confirms on each node. A page
// that rebuilds its block instead of changing single fields would wipe a pattern.
TEST_F(SheetFixture, ReservedWordsSurviveEveryPage) {
  tagSysBlockInfo seeded = record;
  seeded.bytes.wReserved0 = 0x1111;
  seeded.bytes.wReserved42 = 0x2222;
  seeded.bytes.wReserved62 = 0x3333;
  seeded.bytes.wReserved66 = 0x4444;
  seeded.bytes.wReserved70 = 0x5555;
  memset(seeded.bytes.byReserved74, 0x66, sizeof seeded.bytes.byReserved74);
  seeded.bytes.byReserved78 = 0x77;
  seeded.bytes.wReserved80 = 0x8888;
  seeded.bytes.wReserved84 = 0x9999;
  seeded.bytes.dwReserved240 = 0xAABBCCDD;
  memset(seeded.bytes.byObjectGap, 0xEE, sizeof seeded.bytes.byObjectGap);
  record = seeded;
  // With a battery the timing page also writes the power-loss time, so more of the record is
  // written.
  t.caps.BatterySupport = 1;
  // The second round starts from what the first one wrote, so a change that only shows on
  // rewritten data is found too.
  for (int round = 0; round < 2; ++round)
    for (int node = 63825; node <= 63835; ++node) {
      CSysBlockSheetLogic sheet(node, t.Model(), record, true);
      for (int i = 0; i < sheet.PageCount(); ++i) {
        sheet.ShowPage(i);
        sheet.Page(i).SetDefaults();
      }
      // Nodes whose capability is off have no pages here, and their Confirm must be accepted as
      // well.
      ASSERT_TRUE(sheet.Confirm(host).accepted) << node;
    }
  const auto* a = reinterpret_cast<const uint8_t*>(&seeded.bytes);
  const auto* b = reinterpret_cast<const uint8_t*>(&record.bytes);
  // Pairs of byte offset and size within the record.
  const std::pair<size_t, size_t> reserved[] = {{0, 2},  {42, 2}, {62, 2},  {66, 2},  {70, 2},
                                                {74, 3}, {78, 1}, {80, 2},  {84, 2},  {240, 128}};
  for (auto [offset, size] : reserved)
    EXPECT_EQ(0, memcmp(a + offset, b + offset, size)) << "reserved at " << offset;
  // From byte 88 to the end nothing may differ, although the defaults of the port and Ethernet
  // pages were set and confirmed.
  EXPECT_EQ(0, memcmp(a + 88, b + 88, sizeof(tagSysBlockBytes) - 88)) << "ports, Ethernet and USB";
}

}  // namespace
