/*
 * Drives CRetentiveRangesLogic directly, without a window. A record is loaded into a table of
 * plain ints indexed by kind and field, a test edits that table, and Check answers with nullopt or
 * with one refusal made of a message id, its numbers and the control to focus. Commit then writes
 * the table back into the record. Which groups are checked and which totals apply depends on the
 * capabilities, so tests that need others set them before building the logic.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sysblock/logic/RetentiveRangesLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

using L = CRetentiveRangesLogic;

struct RetentiveFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo info;

  RetentiveFixture() {
    t.caps.SockeSupport = 1;  // group 2 available
    // In mode 0 the totals may reach 6000 bits and 5000 words, so the small counts in the overlap
    // cases cannot run into a total.
    t.caps.SaveAreaMode = 0;
    // Start from empty ranges: each test sets what it checks.
    for (auto& r : info.bytes.retentive) r = {0, 0, 0, 0};
  }
  // Builds a new logic from info on each call, so an edit made for one case does not carry over to
  // the next.
  L Loaded() {
    L logic(t.Model());
    logic.Load(info);
    return logic;
  }
};

TEST_F(RetentiveFixture, RangeChecksReportBoundsAndFocus) {
  struct Case {
    EnumRetentiveKind kind;
    int field, value;
    tagPageRefusal expected;
  };
  // A start is an index and a count is a size, so their upper bounds differ by one: M has 2048
  // bits, a start stops at 2047 and a count at 2048.
  const Case cases[] = {
      {RETAIN_M, L::START1, 2048, {62828, {0, 2047}, 1052}},
      {RETAIN_M, L::COUNT1, 2049, {62828, {0, 2048}, 1056}},
      {RETAIN_S, L::START2, -1, {62828, {0, 1023}, 1060}},
      {RETAIN_D, L::COUNT2, -5, {62828, {0, 8000}, 1081}},
      {RETAIN_T, L::START1, 256, {62828, {0, 255}, 1070}},
  };
  for (const Case& c : cases) {
    L logic = Loaded();
    logic.values[c.kind][c.field] = c.value;
    EXPECT_EQ(logic.Check(), c.expected) << "kind " << c.kind << " field " << c.field;
  }
}

// The room left is counted from the start: with 2048 bits and a start of 2000 it is 2048 - 2000 =
// 48. Both values are within their own ranges here, so only their sum is refused.
TEST_F(RetentiveFixture, CountPastTheEndGivesTheRoomLeft) {
  L logic = Loaded();
  logic.values[RETAIN_M][L::START1] = 2000;
  logic.values[RETAIN_M][L::COUNT1] = 100;
  EXPECT_EQ(logic.Check(), (tagPageRefusal{62737, {48}, 1056}));
  // 2000 to 2047 ends exactly on the last bit.
  logic.values[RETAIN_M][L::COUNT1] = 48;
  EXPECT_EQ(logic.Check(), std::nullopt);
}

TEST_F(RetentiveFixture, FirstFailureInCheckOrderWins) {
  // Range checks run M, S, D, C, T with group 2 after group 1 of each kind,
  // before any overlap or total check.
  L logic = Loaded();
  logic.values[RETAIN_T][L::START1] = 999;   // T g1, checked last
  logic.values[RETAIN_C][L::START2] = 999;   // C g2
  logic.values[RETAIN_D][L::START1] = 9000;  // D g1, checked before C
  // Each correction uncovers the next failure: D (1077), then C (1066), then T (1070). The control
  // ids do not rise in check order, so sorting by id would give another answer.
  EXPECT_EQ(logic.Check()->focusId, 1077);
  logic.values[RETAIN_D][L::START1] = 0;
  EXPECT_EQ(logic.Check()->focusId, 1066);
  logic.values[RETAIN_C][L::START2] = 0;
  EXPECT_EQ(logic.Check()->focusId, 1070);
}

TEST_F(RetentiveFixture, OverlappingGroupsAreRefused) {
  // The focus goes to the start of group 2, the same control that a start out of range reports:
  // 1053 for M, 1066 for C.
  struct Case {
    EnumRetentiveKind kind;
    int start1, count1, start2, count2;
    bool refused;
    int focus;
  };
  const Case cases[] = {
      {RETAIN_M, 100, 100, 150, 100, true, 1053},
      {RETAIN_M, 100, 100, 50, 51, true, 1053},   // 50-100 touches 100
      {RETAIN_M, 100, 100, 50, 50, false, 0},     // 50-99
      {RETAIN_C, 236, 0, 230, 10, true, 1066},    // an empty group 1 still has its start
      {RETAIN_S, 10, 5, 0, 0, false, 0},          // empty group 2 never overlaps
      {RETAIN_T, 10, 5, 15, 5, false, 0},
  };
  for (const Case& c : cases) {
    L logic = Loaded();
    logic.values[c.kind] = {c.start1, c.count1, c.start2, c.count2};
    // The explicit PageCheck gives both branches of the conditional a common type; a bare refusal
    // and nullopt have none.
    const PageCheck expected = c.refused ? PageCheck(tagPageRefusal{156, {}, c.focus}) : std::nullopt;
    EXPECT_EQ(logic.Check(), expected) << "kind " << c.kind << " group 2 from " << c.start2;
  }
}

// The model's default blocks give 200 + 100 + 0 + 20 = 320 bits and 140 + 2 * 20 + 0 = 180 words,
// as counters from 236 on take two words each. Both totals sit exactly on the mode 1 limits, so
// this also shows that a total equal to its limit passes.
TEST_F(RetentiveFixture, ModelDefaultsMeetTheLimitsOfModesOneAndTwo) {
  for (int mode : {1, 2}) {
    t.caps.SaveAreaMode = mode;
    t.caps.SockeSupport = 0;
    L logic(t.Model());
    logic.Load(info);
    logic.SetDefaults();
    EXPECT_EQ(logic.RetainedBits(), 320) << mode;
    EXPECT_EQ(logic.RetainedWords(), 180) << mode;
    EXPECT_EQ(logic.Check(), std::nullopt) << mode;
  }
}

// Counters 190 to 199 take one word each and 200 to 209 two each: 10 + 20 = 30. The split is made
// inside the group, not by where the group starts.
TEST_F(RetentiveFixture, CountersFrom200OnRetainTwoWords) {
  L logic = Loaded();
  logic.values[RETAIN_C] = {190, 20, 0, 0};
  EXPECT_EQ(logic.RetainedWords(), 30);
}

// Each count is one above its limit, and the same count less one must pass, which pins the limit
// from both sides. The focus is 0 because a total belongs to no single field.
TEST_F(RetentiveFixture, TotalsAboveTheModeLimitAreRefused) {
  struct Case {
    int mode;
    EnumRetentiveKind kind;
    int count;
    tagPageRefusal expected;
  };
  // Mode 2 limits from the test model: bits 200+100+0+20, words 8000 + 2*20 + 0 - 200.
  const Case cases[] = {
      {1, RETAIN_M, 321, {62829, {320}, 0}},
      {1, RETAIN_D, 181, {62830, {180}, 0}},
      {2, RETAIN_S, 321, {62829, {320}, 0}},
      {2, RETAIN_D, 7841, {62830, {7840}, 0}},
      {0, RETAIN_D, 5001, {62830, {5000}, 0}},
  };
  // S normally ends at 1023. It is widened so that the 3953 bits used at the end pass the range
  // check and reach the total check.
  t.hardware.ranges["S"] = {0, 4095, 10};
  for (const Case& c : cases) {
    t.caps.SaveAreaMode = c.mode;
    L logic = Loaded();
    logic.values[c.kind][L::COUNT1] = c.count;
    EXPECT_EQ(logic.Check(), c.expected) << "mode " << c.mode;
    logic.values[c.kind][L::COUNT1] = c.count - 1;
    EXPECT_EQ(logic.Check(), std::nullopt) << "mode " << c.mode;
  }
  t.caps.SaveAreaMode = 0;
  L bits = Loaded();
  bits.values[RETAIN_M] = {0, 2048, 0, 0};
  // 2048 + 3953 = 6001, one bit above the mode 0 limit. Neither kind passes 6000 alone, so the
  // refusal shows that the kinds are added up.
  bits.values[RETAIN_S] = {0, 3953, 0, 0};
  EXPECT_EQ(bits.Check(), (tagPageRefusal{62829, {6000}, 0}));
}

TEST_F(RetentiveFixture, ModeOneSkipsTimerGroupOneAndGroupTwoChecks) {
  t.caps.SaveAreaMode = 1;
  // Starts of 900 and 700 are both past 255, the last timer, and mode 0 refuses such a start.
  // Group 2 support is still on here, so it is the mode that lets the second group through.
  info.bytes.retentive[RETAIN_T] = {900, 3, 700, 2};  // out of range, written by the controller
  L logic = Loaded();
  EXPECT_TRUE(logic.IsTimerGroup1Locked());
  EXPECT_EQ(logic.Check(), std::nullopt);
}

TEST_F(RetentiveFixture, WithoutGroupTwoOkNeverWritesGroupTwo) {
  t.caps.SockeSupport = 0;
  info.bytes.retentive[RETAIN_M] = {0, 10, 1500, 7};
  L logic = Loaded();
  // The defaults fill the table only. START2 becomes 0 there, while the record still holds 1500.
  logic.SetDefaults();
  EXPECT_EQ(logic.values[RETAIN_M][L::START2], 0);
  // Without group 2 its values take part in neither overlap nor totals.
  logic.values[RETAIN_M][L::START2] = 50;
  // Group 1 is now 0 to 199, so a group 2 from 50 with 3000 bits would overlap it and run past the
  // end of M if it were looked at.
  logic.values[RETAIN_M][L::COUNT2] = 3000;
  ASSERT_EQ(logic.Check(), std::nullopt);
  // Group 1 gets the defaults 0 and 200. Group 2 keeps the record's own 1500 and 7, not the 50 and
  // 3000 in the table.
  logic.Commit(info);
  const tagRetentiveRange m = info.bytes.retentive[RETAIN_M];
  EXPECT_EQ(m.nStart1, 0);
  EXPECT_EQ(m.nCount1, 200);
  EXPECT_EQ(m.nStart2, 1500);
  EXPECT_EQ(m.nCount2, 7);
}

// Compares raw bytes, so a change in the order of the kinds or of the four words fails even if the
// member names still match. Each word is stored low byte first: 1000 is 0x03E8 and gives E8 03.
TEST_F(RetentiveFixture, CommitWritesBothGroupsInRecordOrder) {
  L logic = Loaded();
  logic.values[RETAIN_C] = {10, 5, 100, 6};
  logic.values[RETAIN_D] = {1000, 20, 2000, 30};
  ASSERT_EQ(logic.Check(), std::nullopt);
  logic.Commit(info);
  const uint8_t* raw = reinterpret_cast<const uint8_t*>(&info.bytes);
  const uint8_t expectedC[8] = {10, 0, 5, 0, 100, 0, 6, 0};        // bytes 18-25
  const uint8_t expectedD[8] = {0xE8, 3, 20, 0, 0xD0, 7, 30, 0};   // bytes 34-41
  EXPECT_EQ(0, memcmp(raw + 18, expectedC, 8));
  EXPECT_EQ(0, memcmp(raw + 34, expectedD, 8));
}

TEST_F(RetentiveFixture, ClearEmptiesOneGroup) {
  info.bytes.retentive[RETAIN_S] = {5, 6, 70, 8};
  L logic = Loaded();
  // The group number counts from 1, so 2 empties the last two entries of the row, START2 and
  // COUNT2.
  logic.Clear(RETAIN_S, 2);
  EXPECT_EQ(logic.values[RETAIN_S], (std::array<int, 4>{5, 6, 0, 0}));
}

}  // namespace
