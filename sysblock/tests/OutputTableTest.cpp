/*
 * Checks how the output table settings are read from and written to a system block's output mode
 * word and 16-byte bitmap. The fixture holds the model and the block: a test fills the block,
 * Loaded() builds the logic from it, the test edits mode or marks, and Commit() writes back into
 * the same block. Capabilities have to be set before Loaded(), which builds the logic from the
 * model.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "sysblock/logic/OutputTableLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

struct OutputTableFixture : ::testing::Test {
  SysBlockTestModel t;
  tagSysBlockInfo info;

  COutputTableLogic Loaded() {
    COutputTableLogic logic(t.Model());
    logic.Load(info);
    return logic;
  }
  const uint8_t* Bitmap() const { return info.bytes.byOutputBitmap; }
};

TEST_F(OutputTableFixture, MarksLandInTheStoredRowBytes) {
  info.bytes.wOutputMode = OUTPUT_TABLE;
  COutputTableLogic logic = Loaded();
  // Rows are swapped in pairs and column 0 is the top bit: row r is byte r^1, column c is bit 7-c.
  // So Y0 and Y7 give 0x80 + 0x01 in byte 1, and Y10 gives 0x80 in byte 0.
  logic.marks[0][0] = logic.marks[0][7] = logic.marks[1][0] = true;  // Y0, Y7, Y10
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wOutputMode, 2);
  EXPECT_EQ(Bitmap()[1], 0x81);  // byte 47
  EXPECT_EQ(Bitmap()[0], 0x80);  // byte 46

  COutputTableLogic reread = Loaded();
  int checked = 0;
  for (const auto& row : reread.marks)
    for (bool mark : row) checked += mark;
  EXPECT_EQ(checked, 3);
  EXPECT_TRUE(reread.marks[0][0] && reread.marks[0][7] && reread.marks[1][0]);
}

TEST_F(OutputTableFixture, Y177AloneIsByte60Bit0) {
  COutputTableLogic logic = Loaded();
  logic.mode = OUTPUT_TABLE;
  logic.marks[15][7] = true;
  logic.Commit(info);
  const uint8_t expected[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x01, 0};
  EXPECT_EQ(0, memcmp(Bitmap(), expected, 16));
}

TEST_F(OutputTableFixture, FreezeAndDisableZeroTheBitmap) {
  for (int mode : {OUTPUT_FREEZE, OUTPUT_DISABLE}) {
    info.bytes.wOutputMode = OUTPUT_TABLE;
    memset(info.bytes.byOutputBitmap, 0x5A, 16);
    COutputTableLogic logic = Loaded();
    logic.mode = mode;  // switched away from "config." with marks on screen
    logic.Commit(info);
    EXPECT_EQ(info.bytes.wOutputMode, mode);
    const uint8_t zeros[16] = {};
    EXPECT_EQ(0, memcmp(Bitmap(), zeros, 16)) << mode;
  }
}

TEST_F(OutputTableFixture, UnknownModeShowsNoRadioAndWritesMode2) {
  info.bytes.wOutputMode = 5;
  COutputTableLogic logic = Loaded();
  EXPECT_EQ(logic.mode, COutputTableLogic::kNoMode);
  // Row 2 lands in byte 3 and column 3 in bit 4, hence 0x10; the marks are stored although no mode
  // was chosen.
  logic.marks[2][3] = true;  // Y23
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wOutputMode, 2);
  EXPECT_EQ(Bitmap()[3], 0x10);
}

TEST_F(OutputTableFixture, HiddenRowsKeepTheirBits) {
  t.caps.SaveGroupNum = 3;
  info.bytes.wOutputMode = OUTPUT_TABLE;
  const uint8_t stored[16] = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88,
                              0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF, 0x01};
  memcpy(info.bytes.byOutputBitmap, stored, 16);
  // Commit must write back all 16 bytes even though four rows are visible, or the bits of the
  // other twelve would be lost.
  COutputTableLogic logic = Loaded();
  EXPECT_EQ(logic.VisibleRows(), 4);
  logic.Commit(info);
  EXPECT_EQ(0, memcmp(Bitmap(), stored, 16));
}

TEST(OutputTableRows, VisibleRowsFollowSaveGroupNum) {
  // The row count does not grow with the group number: 3 gives the fewest rows, and 0 gives the
  // same 16 as 2.
  const std::pair<int, int> cases[] = {{0, 16}, {1, 8}, {2, 16}, {3, 4}};
  for (auto [groups, rows] : cases) {
    tagSysBlockModel model;
    model.caps.SaveGroupNum = static_cast<uint16_t>(groups);
    EXPECT_EQ(COutputTableLogic(model).VisibleRows(), rows) << groups;
  }
}

}  // namespace
