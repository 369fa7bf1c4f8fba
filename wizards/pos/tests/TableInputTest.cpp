/*
 * Checks the path table's rules without a grid. Cells are written as text straight into the
 * table's rows, and TypeChosen is called by hand, as it numbers the row and fills in its defaults.
 * SaveTable then turns the rows into the configuration's steps or refuses with a message, and
 * LoadConfig goes the other way. Path gives the drawing's arrays from the rows without saving
 * them.
 */
#include <gtest/gtest.h>
#include <wx/defs.h>

#include "platform/base/InterfaceLanguage.h"
#include "wizards/pos/TableInput.h"

namespace {

struct Recorder : IStepInputUser {
  std::vector<wxString> warnings;
  int yesNo = wxID_YES;
  int correction = -1;
  void Warn(const wxString& text, int) override { warnings.push_back(text); }
  // Correction offers go into the same list as warnings, so a test that compares the whole list
  // also notices an unexpected offer.
  int ChooseCorrection(const wxString& text) override { return warnings.push_back(text), correction; }
  int AskYesNoCancel(const wxString&) override { return yesNo; }
  bool AskOkCancel(const wxString&) override { return true; }
  void FieldsChanged() override {}
  void DrawPath(const std::vector<int>*, int, int) override {}
};

struct PathTable : ::testing::Test {
  tagPOSConfigData config;
  Recorder user;
  CTableInput table{&config, &user};
  void SetUp() override {
    g_fSetInterfaceLanguage(1033);
    config.m_nDStart = config.m_nMStart = 2000;
    config.m_nDAddrMax = config.m_nMAddrMax = 7999;
  }
  void TearDown() override { g_fSetInterfaceLanguage(2052); }
  // Writing the cell alone changes only its text; TypeChosen has to follow before the row counts
  // as filled.
  void Choose(int row, const char* type) {
    table.rows[row][TC_TYPE] = type;
    table.TypeChosen(row);
  }
};

}  // namespace

TEST_F(PathTable, ChoosingATypeFillsTheRowAndLocksWhatItHasNot) {
  ASSERT_EQ(table.rows.size(), 4u);
  // Rows open from the top: the second row's type stays locked until the first row has one. Its
  // other cells stay locked until it has a type of its own.
  EXPECT_FALSE(table.CanEdit(1, TC_TYPE)) << "row 3 before row 2";
  Choose(0, "Clockwise arc");
  const tagTableRow& r = table.rows[0];
  EXPECT_EQ(r[TC_NUMBER], "1");
  EXPECT_EQ(r[TC_CENTRE_MODE], "Designate center point");
  EXPECT_EQ(r[TC_INIT_SPEED], "1000");
  EXPECT_EQ(r[TC_END_X], "0");
  EXPECT_EQ(r[TC_POINT_Y], "0");
  // An arc has neither an acceleration time nor a maximum speed, so these cells are emptied as
  // well as locked.
  EXPECT_TRUE(r[TC_ACC_TIME].empty());
  EXPECT_TRUE(r[TC_MAX_SPEED].empty());
  EXPECT_FALSE(table.CanEdit(0, TC_ACC_TIME));
  EXPECT_FALSE(table.CanEdit(0, TC_MAX_SPEED));
  EXPECT_TRUE(table.CanEdit(0, TC_POINT_X));
  EXPECT_TRUE(table.CanEdit(1, TC_TYPE));
  EXPECT_FALSE(table.CanEdit(1, TC_END_X)) << "no type yet";
}

TEST_F(PathTable, AnEmptyTableIsRefusedOnNextAndLeavesNoSegmentsOnPrevious) {
  // A step from an earlier visit shows the difference: the refused save (false, for Next) keeps
  // it, while the save for Previous (true) clears it.
  config.m_mapStep[1] = new tagPOSStepData{};
  EXPECT_FALSE(table.SaveTable(false));
  EXPECT_EQ(user.warnings, (std::vector<wxString>{"No data in the table, Please input again"}));
  EXPECT_EQ(config.m_mapStep.size(), 1u) << "a refused save changes nothing";
  EXPECT_TRUE(table.SaveTable(true));
  EXPECT_TRUE(config.m_mapStep.empty());
}

TEST_F(PathTable, CellsAreCheckedNamingTheirSegmentAndColumn) {
  Choose(0, "Straight line");
  // The middle character is the letter O, not a zero.
  table.rows[0][TC_END_X] = "1O0";
  EXPECT_FALSE(table.SaveTable(false));
  ASSERT_EQ(user.warnings.size(), 1u);
  EXPECT_EQ(user.warnings[0],
            "[Segment No:1]EndX axis contains illegal character. Please input again.");
  // failedRow counts from 0, while the message counts segments from 1.
  EXPECT_EQ(table.failedRow, 0);
  EXPECT_EQ(table.failedColumn, TC_END_X);
  table.rows[0][TC_END_X] = "100";
  Choose(1, "Counterclockwise arc");  // around (0, 0), its start the line's end
  // The line ends at (100, 0), so the arc to (0, 100) has radius 100 at both ends.
  table.rows[1][TC_END_X] = "0";
  table.rows[1][TC_END_Y] = "100";
  EXPECT_TRUE(table.SaveTable(false)) << user.warnings.back();
  ASSERT_EQ(config.m_mapStep.size(), 2u);
  EXPECT_EQ(config.m_mapStep[2]->m_nType, 3);
  // The arc's empty cell is stored as 0 and not refused as missing.
  EXPECT_EQ(config.m_mapStep[2]->m_nAccTime, 0);
}

TEST_F(PathTable, AFirstArcAroundTheOriginCannotBe) {
  // A first segment starts at (0, 0), which is also the default centre. The radius would be 0, so
  // no end point can make an arc.
  Choose(0, "Counterclockwise arc");
  table.rows[0][TC_END_X] = "100";
  EXPECT_FALSE(table.SaveTable(false));
  EXPECT_EQ(user.warnings,
            (std::vector<wxString>{
                "[Segment No:1] The input data cannot generate an arc. Please input again."}));
}

TEST_F(PathTable, RowCommandsAndTheLimit) {
  Choose(0, "Straight line");
  // The new row goes in above and comes as a line already; the old first row is renumbered to 2.
  // That makes five rows, of which the last three are empty.
  ASSERT_TRUE(table.InsertSection(0));
  EXPECT_EQ(table.rows[0][TC_TYPE], "Straight line");
  EXPECT_EQ(table.rows[0][TC_NUMBER], "1");
  EXPECT_EQ(table.rows[1][TC_NUMBER], "2");
  EXPECT_FALSE(table.InsertSection(4)) << "rows above not filled";
  // Deleting asks first, and No leaves all five rows in place.
  user.yesNo = wxID_NO;
  table.DeleteRow(0);
  EXPECT_EQ(table.rows.size(), 5u);
  user.yesNo = wxID_YES;
  table.DeleteRow(0);
  EXPECT_EQ(table.rows.size(), 4u);
  while (table.rows.size() < 256) ASSERT_TRUE(table.AddEmptyRow());
  // At 256 rows both ways of adding one are refused.
  EXPECT_FALSE(table.AddEmptyRow());
  EXPECT_FALSE(table.InsertSection(1));
  EXPECT_EQ(user.warnings.back(),
            "The number of the segment has reached the upper limit [256], new step cannot be added.");
}

TEST_F(PathTable, ThePathShowsTheFilledRowsOnly) {
  for (int row = 0; row < 3; ++row) {
    Choose(row, "Straight line");
    table.rows[row][TC_END_X] = wxString::Format("%d", (row + 1) * 100);
  }
  table.AddEmptyRow();
  std::vector<int> arrays[7];
  int count = 0;
  ASSERT_TRUE(table.Path(-1, arrays, &count));
  // Five rows exist but only three have a type, so the arrays hold three entries. arrays[4]
  // carries the end X values.
  EXPECT_EQ(count, 3);
  EXPECT_EQ(arrays[4], (std::vector<int>{100, 200, 300}));
}

TEST_F(PathTable, ASavedPathLoadsBackIntoTheRows) {
  config.m_mapStep[1] = new tagPOSStepData{0, 1, 0, 1000, 150000, 100, 0, 0, 1000, 0, 0, 0, 0, 0};
  // The last two pairs are the centre (1500, 0) and the pass-through point (1500, 500). In
  // pass-through mode the row must show the second of them.
  config.m_mapStep[2] = new tagPOSStepData{0, 2, 1, 1000, 0, 0, 0, 0, 2000, 0, 1500, 0, 1500, 500};
  table.LoadConfig();
  // Loading sizes the table to the path, so the four starting rows shrink to two.
  ASSERT_EQ(table.rows.size(), 2u);
  EXPECT_EQ(table.rows[1][TC_TYPE], "Clockwise arc");
  EXPECT_EQ(table.rows[1][TC_CENTRE_MODE], "Designate pass-through point");
  EXPECT_EQ(table.rows[1][TC_POINT_Y], "500") << "the pass-through point";
}
