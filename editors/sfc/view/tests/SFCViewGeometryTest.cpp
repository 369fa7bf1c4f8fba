#include <gtest/gtest.h>

#include "editors/sfc/view/SFCViewGeometry.h"

namespace {
tagSFCGrid Grid() { return tagSFCGrid{}; }  // 72 × 22, 32 rows, 16 columns

TEST(SFCViewGeometry, CellRectangleAndCellOfAPoint) {
  struct Case {
    int row, col;
    tagSFCRect rect;
  } cases[] = {
      {0, 0, {5, 5, 77, 27}},
      {1, 0, {5, 27, 77, 49}},
      {0, 3, {221, 5, 293, 27}},
      {31, 15, {1085, 687, 1157, 709}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g_fSFCCellToRect(Grid(), c.row, c.col), c.rect) << c.row << "," << c.col;
    // Both corners inside belong to the cell, the far edges to the next.
    EXPECT_EQ(g_fSFCPointToCell(Grid(), {c.rect.left, c.rect.top}), (tagSFCCoordinate{c.row, c.col}));
    EXPECT_EQ(g_fSFCPointToCell(Grid(), {c.rect.right - 1, c.rect.bottom - 1}), (tagSFCCoordinate{c.row, c.col}));
    EXPECT_EQ(g_fSFCPointToCell(Grid(), {c.rect.right, c.rect.bottom}), (tagSFCCoordinate{c.row + 1, c.col + 1}));
  }
}

TEST(SFCViewGeometry, PointsAreClampedIntoTheShownGrid) {
  struct Case {
    wxPoint in, out;
  } cases[] = {
      {{0, 0}, {5, 5}},           {{-40, 100}, {5, 100}},     {{1157, 709}, {1156, 708}},
      {{5000, 9000}, {1156, 708}}, {{600, 300}, {600, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(g_fSFCClampPointToGrid(Grid(), c.in), c.out) << c.in.x << "," << c.in.y;
}

TEST(SFCViewGeometry, GridStartsAt32By16AndGrowsToTheLastCellPlusTwo) {
  struct Case {
    int lastRow, lastCol;
    bool ok;
    int rows, cols;
  } cases[] = {
      {-1, -1, true, 32, 16},      // empty chart
      {10, 5, true, 32, 16},       // inside: no change
      {40, 20, true, 42, 22},      // last + 2
      {9998, 62, true, 10000, 64}, // last + 1 reaches the limit: last + 1
      {9999, 63, true, 10000, 64},
      {10000, 3, false, 32, 16},   // beyond the chart: nothing changes
  };
  for (const Case& c : cases) {
    tagSFCGrid grid;
    EXPECT_EQ(g_fSFCGrowGrid(grid, c.lastRow, c.lastCol), c.ok) << c.lastRow;
    EXPECT_EQ(grid.nRows, c.rows) << c.lastRow;
    EXPECT_EQ(grid.nCols, c.cols) << c.lastRow;
  }
  tagSFCGrid grid;
  g_fSFCGrowGrid(grid, 50, 30);
  g_fSFCGrowGrid(grid, 2, 2);  // the chart shrank: the grid does not
  EXPECT_EQ(grid.nRows, 52);
  EXPECT_EQ(grid.nCols, 32);
  EXPECT_EQ(g_fSFCTotalSize(grid, 150), wxSize((32 * 72 + 10) * 3 / 2, (52 * 22 + 10) * 3 / 2));
}

TEST(SFCViewGeometry, ClientPointsMapThroughScrollAndZoom) {
  struct Case {
    int zoom;
    wxPoint scroll, client, chart;
  } cases[] = {
      {100, {0, 0}, {10, 20}, {10, 20}},
      {200, {0, 0}, {10, 20}, {5, 10}},
      {50, {100, 40}, {10, 20}, {220, 120}},
      {150, {300, 150}, {0, 0}, {200, 100}},
  };
  for (const Case& c : cases) {
    tagSFCViewport view{{800, 600}, c.scroll, c.zoom};
    EXPECT_EQ(g_fSFCClientToChart(view, c.client), c.chart) << c.zoom;
    EXPECT_EQ(g_fSFCChartToClient(view, c.chart), c.client) << c.zoom;
  }
}

TEST(SFCViewGeometry, ScrollingARectangleIntoViewAtZoom150) {
  // Client 300 × 150 pixels at 150 %: 200 × 100 chart units from the scroll.
  const tagSFCViewport view{{300, 150}, {150, 75}, 150};  // shows chart 100..300, 50..150
  struct Case {
    tagSFCRect rect;
    wxPoint scroll;
  } cases[] = {
      {{120, 60, 192, 82}, {150, 75}},    // inside: stays
      {{50, 60, 122, 82}, {67, 75}},      // left of it: left edge less the origin
      {{260, 60, 332, 82}, {199, 75}},    // past the right: moves on by (332 - 300 + 1) × 1.5
      {{120, 20, 192, 42}, {150, 30}},    // above it: the top itself
      {{120, 140, 192, 162}, {150, 94}},  // below it: (162 - 150 + 1) × 1.5
      {{5, 5, 400, 27}, {0, 7}},          // wider than the client: its left, above: its top
  };
  for (const Case& c : cases)
    EXPECT_EQ(g_fSFCScrollToShow(view, c.rect), c.scroll) << c.rect.left << "," << c.rect.top;
}

TEST(SFCViewGeometry, VisibleAreaIsOneCellWiderOnEachSide) {
  const tagSFCGrid grid;
  EXPECT_EQ(g_fSFCVisibleArea({{720, 220}, {0, 0}, 100}, grid), (tagSFCRect{0, 0, 792, 242}));
  EXPECT_EQ(g_fSFCVisibleArea({{720, 220}, {1000, 500}, 100}, grid), (tagSFCRect{928, 478, 1792, 742}));
  EXPECT_EQ(g_fSFCVisibleArea({{720, 220}, {1000, 500}, 200}, grid), (tagSFCRect{428, 228, 932, 382}));
}
}  // namespace
