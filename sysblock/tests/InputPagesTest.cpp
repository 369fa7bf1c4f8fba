/*
 * Checks the logic of two system block pages, one for input filter values and one for a run input
 * stored as a bit mask. For each page a helper sets the capability that selects the layout, builds
 * the logic from the model and loads a record. The tests then change the public fields, call Check
 * on the filter page, and Commit into a record to compare what was written.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/InputFilterLogic.h"
#include "sysblock/logic/InputPointLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

// Sets the mode in the caller's model before the logic is built, since the mode decides the list,
// the number of groups and the checks.
CInputFilterLogic FilterLogic(SysBlockTestModel& t, int mode, const tagSysBlockInfo& info) {
  t.caps.FilterMode = static_cast<uint16_t>(mode);
  CInputFilterLogic logic(t.Model());
  logic.Load(info);
  return logic;
}

TEST(InputFilter, ListValuesRoundTrip) {
  SysBlockTestModel t;
  tagSysBlockInfo info;
  info.bytes.byFilter1 = 8;
  info.bytes.byFilter2 = 64;
  CInputFilterLogic logic = FilterLogic(t, 1, info);
  EXPECT_EQ(logic.group1, 8);
  EXPECT_EQ(logic.group2, 64);
  // The bytes are zeroed after loading, so 8 and 64 can only come back through Commit.
  info.bytes.byFilter1 = info.bytes.byFilter2 = 0;
  ASSERT_EQ(logic.Check(), std::nullopt);
  logic.Commit(info);
  EXPECT_EQ(info.bytes.byFilter1, 8);
  EXPECT_EQ(info.bytes.byFilter2, 64);
}

TEST(InputFilter, StoredValueNotInTheListShowsNoSelectionAndAsksForOne) {
  for (uint8_t stored : {1, 5}) {  // 1 is not 16, though "16" begins with it
    SysBlockTestModel t;
    tagSysBlockInfo info;
    info.bytes.byFilter1 = stored;
    info.bytes.byFilter2 = 8;
    CInputFilterLogic logic = FilterLogic(t, 1, info);
    EXPECT_EQ(logic.group1, std::nullopt) << int(stored);
    // An empty selection is refused instead of being saved as some default, which would silently
    // replace the stored value.
    EXPECT_EQ(logic.Check(), (tagPageRefusal{62991, {}, 1045})) << int(stored);
  }
}

TEST(InputFilter, EditModesRefuseValuesAbove60) {
  struct Case {
    int mode;
    std::optional<int> g1, g2;
    PageCheck expected;
  };
  // Mode 2 has a single field, so its empty second group passes, while mode 4 needs both. Message
  // 62828 stands for a value out of range and 62991 for a missing one; 1052 is the first group's
  // field and 1053 the second's.
  const Case cases[] = {
      {2, 61, {}, tagPageRefusal{62828, {0, 60}, 1052}},
      {2, {}, {}, tagPageRefusal{62991, {}, 1052}},
      {2, 60, {}, std::nullopt},
      {4, 20, 75, tagPageRefusal{62828, {0, 60}, 1053}},
      {4, 20, {}, tagPageRefusal{62991, {}, 1053}},
      {4, 0, 60, std::nullopt},
  };
  for (const Case& c : cases) {
    SysBlockTestModel t;
    tagSysBlockInfo info;
    CInputFilterLogic logic = FilterLogic(t, c.mode, info);
    logic.group1 = c.g1;
    logic.group2 = c.g2;
    EXPECT_EQ(logic.Check(), c.expected) << "mode " << c.mode;
  }
}

TEST(InputFilter, ListEntriesAboveOneByteAreRefusedNotCut) {
  SysBlockTestModel t;
  tagSysBlockInfo info;
  CInputFilterLogic logic = FilterLogic(t, 3, info);
  EXPECT_EQ(logic.Choices(), (std::vector<int>{0, 8, 16, 32, 64, 128, 256, 512}));
  // The list offers 256, but the record keeps the filter in one byte, where 256 would be cut to 0.
  // The check therefore stops at 255 and 128 is the largest listed value that passes.
  logic.group1 = 256;
  EXPECT_EQ(logic.Check(), (tagPageRefusal{62828, {0, 255}, 1045}));
  logic.group1 = 128;
  ASSERT_EQ(logic.Check(), std::nullopt);
  info.bytes.byFilter2 = 9;
  logic.Commit(info);
  EXPECT_EQ(info.bytes.byFilter1, 128);
  EXPECT_EQ(info.bytes.byFilter2, 0);  // single-group layouts clear group 2
}

TEST(InputFilter, DefaultsFollowTheMode) {
  const std::tuple<int, std::optional<int>, std::optional<int>> cases[] = {
      {1, 8, 8}, {2, 10, std::nullopt}, {3, 8, std::nullopt}, {4, 10, 10}, {7, std::nullopt, std::nullopt}};
  // The list modes 1 and 3 start at 8 and the edit modes 2 and 4 at 10. Modes 2 and 3 leave the
  // second group empty, and the unknown mode 7 sets neither.
  for (auto [mode, g1, g2] : cases) {
    SysBlockTestModel t;
    CInputFilterLogic logic = FilterLogic(t, mode, tagSysBlockInfo{});
    logic.SetDefaults();
    EXPECT_EQ(logic.group1, g1) << mode;
    EXPECT_EQ(logic.group2, g2) << mode;
  }
}

TEST(InputFilter, UnknownModeWritesNothing) {
  SysBlockTestModel t;
  tagSysBlockInfo info;
  info.bytes.byFilter1 = 33;
  info.bytes.byFilter2 = 44;
  CInputFilterLogic logic = FilterLogic(t, 0, info);
  // The check has to pass for an unknown mode, or the page would block the sheet over fields it
  // does not handle.
  EXPECT_EQ(logic.Check(), std::nullopt);
  logic.Commit(info);
  EXPECT_EQ(info.bytes.byFilter1, 33);
  EXPECT_EQ(info.bytes.byFilter2, 44);
}

CInputPointLogic PointLogic(SysBlockTestModel& t, bool longList, uint16_t mask) {
  t.caps.InputPoint0to17 = longList;
  tagSysBlockInfo info;
  info.bytes.wRunInputMask = mask;
  CInputPointLogic logic(t.Model());
  logic.Load(info);
  return logic;
}

TEST(RunInput, ListsNameTheInputs) {
  SysBlockTestModel t;
  const std::vector<wxString> longList = PointLogic(t, true, 0).InputList();
  ASSERT_EQ(longList.size(), 16u);
  EXPECT_EQ(longList[0], "X00");
  EXPECT_EQ(longList[7], "X07");
  // The names count in octal, so X07 is followed by X10 and the 16 entries end at X17.
  EXPECT_EQ(longList[8], "X10");
  EXPECT_EQ(longList[15], "X17");
  EXPECT_EQ(PointLogic(t, false, 0).InputList(), (std::vector<wxString>{"X30", "X31", "X32", "X33", "X34", "X35"}));
}

TEST(RunInput, HighestSetBitSelectsAndOneBitIsWritten) {
  SysBlockTestModel t;
  // 0x0120 has bits 5 and 8 set. The higher one wins and selects entry 8, which is X10; the commit
  // of entry 3 later writes 1 << 3, that is 0x0008.
  CInputPointLogic logic = PointLogic(t, true, 0x0120);
  EXPECT_FALSE(logic.disabled);
  EXPECT_EQ(logic.InputList()[logic.selection], "X10");
  logic.selection = 3;  // X03
  tagSysBlockInfo info;
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wRunInputMask, 0x0008);
}

TEST(RunInput, MaskBeyondTheShortListIsKept) {
  SysBlockTestModel t;
  // 0x0100 is bit 8, while the short list has six entries for bits 0 to 5. With nothing selected,
  // Commit leaves the stored mask as it is.
  CInputPointLogic logic = PointLogic(t, false, 0x0100);
  EXPECT_EQ(logic.selection, CInputPointLogic::kNoSelection);
  tagSysBlockInfo info;
  info.bytes.wRunInputMask = 0x0100;
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wRunInputMask, 0x0100);
}

TEST(RunInput, DisabledWritesZero) {
  SysBlockTestModel t;
  CInputPointLogic logic = PointLogic(t, true, 0);
  EXPECT_TRUE(logic.disabled);
  // A zero mask loads as disabled, but the selection still points at the first entry and not at no
  // entry.
  EXPECT_EQ(logic.selection, 0);
  tagSysBlockInfo info;
  info.bytes.wRunInputMask = 0x0004;
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wRunInputMask, 0);
}

}  // namespace
