/*
 * Checks how a printout is split: header lines first, then bands of ladder rows, each cut into
 * side-by-side parts when too wide. An expected page lists its first row, its horizontal part and
 * whether that row is repeated from the page before.
 */
#include <gtest/gtest.h>

#include "editors/ld/view/LDPagination.h"

namespace {
tagLDPageMetrics Paper(int top, int bottom, int width) {
  tagLDPageMetrics m;
  m.nAreaTop = top;
  m.nAreaBottom = bottom;
  m.nAreaWidth = width;
  m.nLineHeight = 20;
  m.dScale = 1.0;
  m.grid = {100, 60, 40};
  return m;
}

std::vector<tagLDPrintRow> Rows(int count, int rightmostCol) {
  std::vector<tagLDPrintRow> rows(count);
  for (auto& row : rows) row.nRightmostCol = rightmostCol;
  return rows;
}
}  // namespace

TEST(LDPagination, HeaderPagesFirstThenBandsInHorizontalParts) {
  auto rows = Rows(30, 9);  // 40 + 10 cells of 100: wider than 800
  rows[11].bLinksDown = true;
  const tagLDPagination p = g_fLDPaginate(Paper(200, 1200, 800), 100, rows);

  // 49 lines a page: the first loses the four project lines, every page its
  // closing blank line.
  EXPECT_EQ(p.headerStarts, (std::vector<int>{0, 44, 92}));
  EXPECT_TRUE(p.bSharesLastHeader);
  EXPECT_EQ(p.nSharedTop, 200 + 9 * 20);
  const std::vector<tagPageInfo> expected = {
      {0, 0, false},  {0, 1, false},   // 12 rows below the last header lines
      {11, 0, true},  {11, 1, true},   // row 11 links down: repeated on top
      {26, 0, false}, {26, 1, false},
  };
  EXPECT_EQ(p.pages, expected);
  // The sheet shared by header and ladder is counted once, hence the minus one.
  EXPECT_EQ(p.nLastPage, 3 + 6 - 1);
  // Page 0 carries rows 0 to 11, page 2 rows 11 to 25, and page 5 the last four, 26 to 29.
  EXPECT_EQ(g_fLDRowsOnPage(p, 0, 30), 12);
  EXPECT_EQ(g_fLDRowsOnPage(p, 2, 30), 15);
  EXPECT_EQ(g_fLDRowsOnPage(p, 5, 30), 4);
}

TEST(LDPagination, ABlockCommentWidensItsBand) {
  auto rows = Rows(3, 0);
  // 1700 needs three parts of 800, although the elements alone would fit into one.
  rows[1].nCommentWidth = 1700;
  const tagLDPagination p = g_fLDPaginate(Paper(200, 1200, 800), 1, rows);
  ASSERT_EQ(p.pages.size(), 3u);
  EXPECT_EQ(p.pages[2], (tagPageInfo{0, 2, false}));
}

TEST(LDPagination, AVerticalLineAtTheRightEdgeDoesNotWidenTheBand) {
  auto rows = Rows(2, 7);  // 40 + 8 cells = 840 > 800
  rows[0].bRightmostIsVLine = true;
  // The -1 row adds no width either, so one part is enough.
  rows[1].nRightmostCol = -1;
  const tagLDPagination p = g_fLDPaginate(Paper(200, 1200, 800), 1, rows);
  EXPECT_EQ(p.pages, (std::vector<tagPageInfo>{{0, 0, false}}));
}

TEST(LDPagination, APageTooSmallStillMovesOnLineByLineAndRowByRow) {
  // Only 70 units are available, less than the header's fixed lines need, yet each page must
  // advance by one line or the split would never end.
  const tagLDPagination p = g_fLDPaginate(Paper(0, 70, 800), 3, Rows(3, 0));
  EXPECT_EQ(p.headerStarts, (std::vector<int>{0, 1, 2}));
  EXPECT_FALSE(p.bSharesLastHeader);
  EXPECT_EQ(p.pages, (std::vector<tagPageInfo>{{0, 0, false}, {1, 0, false}, {2, 0, false}}));
  EXPECT_EQ(p.nLastPage, 6);

  auto linked = Rows(3, 0);
  linked[0].bLinksDown = true;
  linked[1].bLinksDown = true;
  const tagLDPagination q = g_fLDPaginate(Paper(0, 70, 800), 0, linked);
  // A repeated row must not use up the page's progress: the starts 0, 0, 1 still reach all three
  // rows.
  EXPECT_EQ(q.pages, (std::vector<tagPageInfo>{{0, 0, false}, {0, 0, true}, {1, 0, true}}));
}

TEST(LDPagination, AProgramWithoutLocalsStillHasThePageOfProjectLines) {
  const tagLDPagination p = g_fLDPaginate(Paper(200, 1200, 800), 0, Rows(1, 0));
  EXPECT_EQ(p.headerStarts, (std::vector<int>{0}));
  EXPECT_TRUE(p.bSharesLastHeader);
  EXPECT_EQ(p.nLastPage, 1);
}
