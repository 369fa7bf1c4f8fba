// The cross-reference table over an in-memory grid: the position texts in
// both languages, the header sort and the jumps to a use.
#include <gtest/gtest.h>

#include <tuple>

#include "app/testing/ScopedEnglish.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "tables/crossref/CrossRefTable.h"
#include "tables/tests/MemoryTableGrid.h"

namespace {
// One use as the tests write it. Positions count from 0, and -1 means none: a use outside a chart
// has -1 in both chart fields, and a chart element of its own has -1 in row and col.
struct CrossRefRow {
  const char* elem;
  const char* file;
  const char* context;
  int row, col, chartRow, chartCol;
  const char* chartName = "";
  bool encrypted = false;
};

// Adds to whatever the data already holds, in the order given; each entry's ownership passes to
// the data.
void AddCrossRefRows(CCrossRefData& data, const std::vector<CrossRefRow>& rows) {
  for (const CrossRefRow& r : rows) {
    auto e = std::make_unique<CCrossRefInfo>();
    e->SetElemName(r.elem);
    e->SetFileName(r.file);
    e->SetConText(r.context);
    e->SetSFCName(r.chartName);
    e->m_nRow = r.row;
    e->m_nCol = r.col;
    e->m_nSFCRow = r.chartRow;
    e->m_nSFCCol = r.chartCol;
    e->m_bEncrypted = r.encrypted;
    data.Add(std::move(e));
  }
}

using CrossRefJumpCall = std::tuple<wxString, int, int, int, int>;

// Runs the table over a grid in memory and records each jump instead of opening a file, so tests
// can compare the path and the four position numbers.
class CrossRefTableFixture : public testing::Test {
 protected:
  CrossRefTableFixture() : view_(grid_) {
    // The project folder; the jumps add "POUS" and the entry's file name to it.
    view_.SetData(&data_, "/work/proj");
    view_.onJump = [this](const wxString& path, int a, int b, int c, int d) {
      jumps_.emplace_back(path, a, b, c, d);
      // Reports the jump as done, so LocateCursorEntry can return true.
      return true;
    };
  }
  void Load(const std::vector<CrossRefRow>& rows) {
    AddCrossRefRows(data_, rows);
    view_.FillGrid();
  }
  void DoubleClick(int row) { view_.GotoEntry(row); }

  CCrossRefData data_;
  // Declared before view_, which takes it in the constructor: members are built in this order and
  // destroyed in reverse, so the data and the grid outlast the view.
  MemoryTableGrid grid_{CRT_COL_COUNT};
  CCrossRefTblView view_;
  std::vector<CrossRefJumpCall> jumps_;
};
}  // namespace

TEST(CrossRefPositionText, ReadsAsTheUserReadsItInEachLanguage) {
  struct Case {
    CrossRefRow entry;
    const char* english;
    const char* chinese;
  };
  // Stored positions are shown one higher: 2, 3 reads "Row 3, Col 4". With no row of its own an
  // entry shows its chart position, and with both it names the chart element around the ladder. In
  // the last two cases one huge number is enough to turn the whole text into "***".
  const Case cases[] = {
      {{"X0", "MAIN.LD", "-| |-", 2, 3, -1, -1}, "Row 3, Col 4", "行 3, 列 4"},
      {{"MOV", "MAIN.IL", "MOV", 0, 4, -1, -1}, "Row 1, Col 5", "行 1, 列 5"},
      {{"S20", "CHART.SFC", "", -1, -1, 1, 0}, "Row 2, Col 1", "行 2, 列 1"},
      {{"Y1", "CHART.SFC", "-( )-", 4, 1, 2, 0, "S20"},
       "Embedded ladder chart (Row 5, Col 2) of S20 (Row 3, Col 1)",
       "S20 (行 3, 列 1) 的内嵌梯形图 (行 5, 列 2)"},
      {{"D0", "MAIN.LD", "MOV", 0x0F000000, 0, -1, -1}, "***", "***"},
      {{"D0", "CHART.SFC", "MOV", 1, 1, 0, 0x7FFFFFFF, "S0"}, "***", "***"},
  };
  for (const Case& c : cases) {
    CCrossRefData data;
    AddCrossRefRows(data, {c.entry});
    // The Chinese text is checked before ScopedEnglish exists; that object ends with each pass, so
    // the next case starts in Chinese again.
    EXPECT_EQ(g_fCrossRefPositionText(*data.GetAt(0)), wxString::FromUTF8(c.chinese)) << c.english;
    ScopedEnglish english;
    EXPECT_EQ(g_fCrossRefPositionText(*data.GetAt(0)), c.english);
  }
}

TEST_F(CrossRefTableFixture, ShowsOneRowPerUseWithItsPositionAndHiddenRecord) {
  ScopedEnglish english;
  Load({{"X0", "MAIN.LD", "-| |-", 2, 3, -1, -1}, {"S20", "CHART.SFC", "", -1, -1, 1, 0}});
  // The hidden record holds chart row, chart column, row and column, each one higher than stored,
  // so -1 becomes 0: -1, -1, 2, 3 gives "0,0,3,4,".
  EXPECT_EQ(grid_.cells[1], (MemoryTableGrid::Row{" 1 ", "X0", "MAIN.LD", "-| |-", "Row 3, Col 4", "0,0,3,4,"}));
  EXPECT_EQ(grid_.cells[2], (MemoryTableGrid::Row{" 2 ", "S20", "CHART.SFC", "", "Row 2, Col 1", "2,1,0,0,"}));
  EXPECT_EQ(view_.GetHiddenColumn(), CRT_COL_RECORD);
}

TEST_F(CrossRefTableFixture, EmptyProjectShowsOnlyTheHeaderAndPositioningIsOff) {
  view_.FillGrid();
  EXPECT_EQ(grid_.GetRowCount(), 1);
  // Row 0 is the header, which stands for no entry.
  grid_.SetCursor(0, 1);
  EXPECT_FALSE(view_.CanLocate());
  EXPECT_FALSE(view_.LocateCursorEntry());
  EXPECT_TRUE(jumps_.empty());
}

TEST_F(CrossRefTableFixture, ElementHeaderSortsByAddressAndASecondClickReverses) {
  Load({{"D10", "A.IL", "MOV", 0, 4, -1, -1},
        {"D5", "A.IL", "MOV", 1, 4, -1, -1},
        {"X0", "B.LD", "-| |-", 0, 0, -1, -1},
        {"D100", "B.LD", "MOV", 2, 0, -1, -1}});
  view_.SortOnColumn(CRT_COL_ELEM);
  // The order goes by the number within a letter; as text, D10 and D100 would precede D5.
  EXPECT_EQ(grid_.Column(CRT_COL_ELEM), (std::vector<wxString>{"D5", "D10", "D100", "X0"}));
  view_.SortOnColumn(CRT_COL_ELEM);
  EXPECT_EQ(grid_.Column(CRT_COL_ELEM), (std::vector<wxString>{"X0", "D100", "D10", "D5"}));
  // The entries follow the grid.
  std::vector<wxString> names;
  // The array has to be reordered along with the grid, or a shown row would no longer match the
  // entry at its place.
  for (const auto& e : data_.GetCrossRefArray()) names.push_back(e->GetElemName());
  EXPECT_EQ(names, (std::vector<wxString>{"X0", "D100", "D10", "D5"}));
  // The row numbers are places and stay.
  EXPECT_EQ(grid_.Column(0), (std::vector<wxString>{" 1 ", " 2 ", " 3 ", " 4 "}));
}

TEST_F(CrossRefTableFixture, PositionHeaderDoesNotSort) {
  Load({{"D5", "A.IL", "MOV", 9, 0, -1, -1}, {"D1", "A.IL", "MOV", 1, 0, -1, -1}});
  // Sorting by row number would put D1 (row 1) before D5 (row 9), so the unchanged order shows
  // that the click did nothing.
  view_.SortOnColumn(CRT_COL_POSITION);
  EXPECT_EQ(grid_.Column(CRT_COL_ELEM), (std::vector<wxString>{"D5", "D1"}));
  EXPECT_EQ(data_.GetAt(0)->GetElemName(), "D5");
}

TEST_F(CrossRefTableFixture, SortKeepsWhatTheGridDoesNotShowAndJumpsToTheShownRow) {
  // A protected unit's entry, a chart name with a blank, and rows whose
  // context is empty at the end.
  Load({{"Y1", "CHART.SFC", "-( )-", 4, 1, 2, 0, "S20 start", false},
        {"D0", "SECRET.LD", "MOV", 0, 2, -1, -1, "", true},
        {"S20", "CHART.SFC", "", -1, -1, 2, 0}});
  // Both CHART.SFC entries are equal under this sort and keep their loaded order, so Y1 is still
  // entry 0.
  view_.SortOnColumn(CRT_COL_FILE);
  EXPECT_EQ(grid_.Column(CRT_COL_FILE), (std::vector<wxString>{"CHART.SFC", "CHART.SFC", "SECRET.LD"}));
  const CCrossRefInfo* chart = data_.GetAt(0);
  EXPECT_EQ(chart->GetSFCName(), "S20 start");
  // The sort has to move whole entries: this flag has no column of its own and could not be
  // rebuilt from the cells.
  EXPECT_TRUE(data_.GetAt(2)->m_bEncrypted);
  EXPECT_EQ(data_.GetAt(2)->GetElemName(), "D0");
  // The direction turns with each click, even on another column: the file sort went up, so this
  // one goes down, with "MOV" before "-( )-" before the empty context.
  view_.SortOnColumn(CRT_COL_CONTEXT);  // the next click sorts the other way
  EXPECT_EQ(grid_.Column(CRT_COL_ELEM), (std::vector<wxString>{"D0", "Y1", "S20"}));
  view_.SortOnColumn(CRT_COL_CONTEXT);  // the empty context first
  EXPECT_EQ(grid_.Column(CRT_COL_ELEM), (std::vector<wxString>{"S20", "Y1", "D0"}));
  // After the last sort row 1 is S20 and row 3 is D0, neither in its loaded place, so the jumps
  // prove that the shown row is used.
  DoubleClick(1);
  DoubleClick(3);
  EXPECT_EQ(jumps_, (std::vector<CrossRefJumpCall>{{"/work/proj/POUS/CHART.SFC", -1, -1, 2, 0},
                                                   {"/work/proj/POUS/SECRET.LD", 0, 2, -1, -1}}));
}

TEST_F(CrossRefTableFixture, JumpsToTheILLineTheLadderCellOrTheChartElement) {
  Load({{"X0", "MAIN.IL", "LD", 7, 3, -1, -1},
        {"M0", "MAIN.LD", "-|/|-", 2, 5, -1, -1},
        {"S3", "CHART.SFC", "", -1, -1, 4, 1},
        {"Y0", "CHART.SFC", "-( )-", 0, 9, 4, 1, "S3"}});
  for (int row = 1; row <= 4; ++row) DoubleClick(row);
  // Jumps pass the positions on as stored, counting from 0, with row and column before chart row
  // and chart column. The ladder inside a chart, the last entry, needs all four.
  EXPECT_EQ(jumps_, (std::vector<CrossRefJumpCall>{{"/work/proj/POUS/MAIN.IL", 7, 3, -1, -1},
                                                   {"/work/proj/POUS/MAIN.LD", 2, 5, -1, -1},
                                                   {"/work/proj/POUS/CHART.SFC", -1, -1, 4, 1},
                                                   {"/work/proj/POUS/CHART.SFC", 0, 9, 4, 1}}));
  // The entry follows from the cursor's row, here the second, MAIN.LD.
  grid_.SetCursor(2, 3);
  EXPECT_TRUE(view_.LocateCursorEntry());
  EXPECT_EQ(std::get<0>(jumps_.back()), "/work/proj/POUS/MAIN.LD");
}

TEST_F(CrossRefTableFixture, EntryWithoutPositionOrPlainFileNameOpensNothing) {
  // Each entry fails in its own way: a position that reads "***", two names containing folders,
  // and an empty name. Only a plain file name is joined to the project's path.
  Load({{"D0", "MAIN.LD", "MOV", 0x0F000000, 0, -1, -1},
        {"D1", "../../etc/passwd", "MOV", 0, 0, -1, -1},
        {"D2", "sub/MAIN.LD", "MOV", 0, 0, -1, -1},
        {"D3", "", "MOV", 0, 0, -1, -1}});
  // Rows 0 and 5 are the header and the one past the last of four entries; they must open nothing
  // either.
  for (int row = 0; row <= 5; ++row) DoubleClick(row);
  EXPECT_TRUE(jumps_.empty());
}
