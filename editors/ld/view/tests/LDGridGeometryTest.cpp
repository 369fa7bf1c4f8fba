/*
 * Checks the arithmetic that turns text sizes into cell sizes, cells into scroll sizes and mouse
 * points into cells. The grids used are written as cell width, cell height and margin, so expected
 * values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "editors/ld/view/LDGridGeometry.h"

TEST(LDGridMetrics, HeightFollowsSymbolsAndCommentLines) {
  const struct {
    bool symbols;
    int lines;
    int height;
  } cases[] = {{false, 0, 3 * 14 + 1}, {true, 4, 8 * 14 + 1}, {false, 2, 5 * 14 + 1}, {true, 0, 4 * 14 + 1}};
  for (const auto& c : cases) {
    // A cell is three text lines high, plus one for symbols and one per comment line, plus one
    // pixel: symbols and four comment lines give 8 × 14 + 1 = 113. The width is 11 × 7 in every
    // case.
    const tagLDGridMetrics m = g_fComputeLDGridMetrics(7, 14, c.symbols, c.lines);
    EXPECT_EQ(m.nHeight, c.height) << c.symbols << " " << c.lines;
    EXPECT_EQ(m.nWidth, 77);
  }
}

TEST(LDGridMargin, ThreeWiderThanTheLabelAndNeverBelowTwenty) {
  EXPECT_EQ(g_fLDMarginForLabelWidth(14), 20);
  // At 17 the sum 17 + 3 just meets the minimum of 20; 18 is the first width that exceeds it.
  EXPECT_EQ(g_fLDMarginForLabelWidth(17), 20);
  EXPECT_EQ(g_fLDMarginForLabelWidth(18), 21);
  EXPECT_EQ(g_fLDMarginForLabelWidth(40), 43);
}

TEST(LDGridScroll, SizesAreZoomedAndPagesHoldWholeCells) {
  const tagLDGrid grid{100, 60, 40};
  const tagLDScrollSizes normal = g_fLDScrollSizes(grid, 49, 100, wxSize(450, 250));
  // Last row 49 means 50 rows. The page is cut to whole cells: 450 holds four of 100 and 250 holds
  // four of 60.
  EXPECT_EQ(normal.total, wxSize(40 + 32 * 100 + 1, 50 * 60));
  EXPECT_EQ(normal.line, wxSize(100, 60));
  EXPECT_EQ(normal.page, wxSize(400, 240));

  // A client smaller than one cell still pages by one cell.
  const tagLDScrollSizes tiny = g_fLDScrollSizes(grid, 49, 100, wxSize(30, 20));
  EXPECT_EQ(tiny.page, wxSize(100, 60));

  const tagLDScrollSizes half = g_fLDScrollSizes(grid, 49, 50, wxSize(450, 250));
  EXPECT_EQ(half.total, wxSize((40 + 3200 + 1) / 2, 1500));
  EXPECT_EQ(half.line, wxSize(50, 30));
  // At half zoom a cell is 50 × 30, so 450 holds nine and 250 holds eight.
  EXPECT_EQ(half.page, wxSize(450, 240));
}

TEST(LDGridHitTest, PointsMapToCellsAndTheMarginIsReported) {
  const tagLDGrid grid{100, 60, 40};
  int row = -1, column = -1;
  EXPECT_TRUE(g_fLDCellAtPoint(grid, {40, 0}, 49, row, column));
  EXPECT_EQ(row, 0);
  EXPECT_EQ(column, 0);
  EXPECT_TRUE(g_fLDCellAtPoint(grid, {40 + 350, 61}, 49, row, column));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 3);
  // A point in the margin returns false, yet the row is still set: 130 / 60 = 2.
  EXPECT_FALSE(g_fLDCellAtPoint(grid, {39, 130}, 49, row, column));
  EXPECT_EQ(row, 2);
  // Beyond the grid: the last row and column.
  EXPECT_TRUE(g_fLDCellAtPoint(grid, {99999, 99999}, 49, row, column));
  EXPECT_EQ(row, 49);
  EXPECT_EQ(column, 31);

  // Turning a cell range into a rectangle and back must return the same cells, without spilling
  // into a neighbour.
  const tagLDCellRange cells = g_fLDCellsOfRect(grid, g_fLDRangeRect(grid, 2, 4, 1, 3));
  EXPECT_EQ(cells.nFirstRow, 2);
  EXPECT_EQ(cells.nLastRow, 4);
  EXPECT_EQ(cells.nFirstCol, 1);
  EXPECT_EQ(cells.nLastCol, 3);
}
