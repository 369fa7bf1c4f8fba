/*
 * Checks the interrupt priority page, whose rows join the interrupts known to the model with the
 * priority array of the record. Load builds the rows, SetDefaults rebuilds them from the model's
 * priorities, and Commit writes each row back at its interrupt number. Row index and interrupt
 * number differ after the first gap.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/IntPriorityLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

TEST(IntPriority, RowsAreTheTableInterruptsTheArrayCovers) {
  SysBlockTestModel t;  // no interrupts 8, 9, 38, 39
  tagSysBlockInfo info;
  info.intPriority.assign(40, 0);
  CIntPriorityLogic logic(t.Model());
  logic.Load(info);
  // Of the 40 array entries, 8, 9, 38 and 39 have no interrupt, which leaves 36 rows. Row 8
  // therefore shows interrupt 10.
  ASSERT_EQ(logic.rows.size(), 36u);
  std::vector<int> numbers;
  for (const auto& row : logic.rows) numbers.push_back(row.number);
  std::vector<int> expected;
  for (int i = 0; i < 38; ++i)
    if (i != 8 && i != 9) expected.push_back(i);
  EXPECT_EQ(numbers, expected);
  EXPECT_EQ(logic.rows[8].description, "event 10");
}

TEST(IntPriority, NonzeroShowsHighAndIsWrittenAsOne) {
  SysBlockTestModel t;
  tagSysBlockInfo info;
  info.intPriority.assign(40, 0);
  info.intPriority[5] = 5;
  CIntPriorityLogic logic(t.Model());
  logic.Load(info);
  EXPECT_TRUE(logic.rows[5].high);
  EXPECT_FALSE(logic.rows[4].high);
  logic.Commit(info);
  // The stored 5 is not kept: a high row is written back as 1.
  EXPECT_EQ(info.intPriority[5], 1);
}

TEST(IntPriority, DefaultsShowTheModelsPrioritiesAndARowPastTheArrayGrowsIt) {
  SysBlockTestModel t;
  t.hardware.priorities.assign(40, 0);
  t.hardware.priorities[37] = 1;
  tagSysBlockInfo info;
  info.intPriority.assign(20, 1);  // shorter than the model's array
  CIntPriorityLogic logic(t.Model());
  logic.Load(info);
  // The 20 entries cover interrupts 0 to 19, and without 8 and 9 that makes 18 rows.
  EXPECT_EQ(logic.rows.size(), 18u);
  logic.SetDefaults();
  ASSERT_EQ(logic.rows.size(), 36u);
  EXPECT_FALSE(logic.rows[0].high);
  EXPECT_TRUE(logic.rows.back().high);
  logic.Commit(info);
  // The highest row is interrupt 37, so the array grows from 20 to 38 entries and not to the
  // model's 40.
  ASSERT_EQ(info.intPriority.size(), 38u);
  EXPECT_EQ(info.intPriority[37], 1);
  EXPECT_EQ(info.intPriority[36], 0);
  EXPECT_EQ(info.intPriority[8], 1);  // no row: left as it was
}

TEST(IntPriority, WithoutQueryerThereAreNoRows) {
  tagSysBlockInfo info;
  // An empty model has no interrupt table to ask. Load must accept that and leave the page without
  // rows.
  CIntPriorityLogic logic(tagSysBlockModel{});
  logic.Load(info);
  EXPECT_TRUE(logic.rows.empty());
}

TEST(IntPriority, OnlyThePriorityColumnIsEditable) {
  EXPECT_FALSE(CIntPriorityLogic::IsEditableColumn(0));
  EXPECT_FALSE(CIntPriorityLogic::IsEditableColumn(1));
  EXPECT_TRUE(CIntPriorityLogic::IsEditableColumn(2));
}

}  // namespace
