#include <gtest/gtest.h>

#include "app/common/ResString.h"
#include "app/testing/ScopedEnglish.h"
#include "editors/sfc/view/SFCPagination.h"
#include "editors/sfc/view/SFCPrintout.h"

namespace {
// A page of 8 × 10 inches in chart units with 20-unit header lines: 47
// header lines a page; chart parts 11 columns (792) by 42 rows (924) wide.
tagSFCPageMetrics Letter() { return {{0, 0, 800, 1000}, 20}; }

class SFCPaginationTest : public testing::Test {
 protected:
  void Put(int row, int col) {
    const tagSFCCoordinate cell{row, col};
    SmartPtr<CSFCElemBase> element = CSFCElemBase::CreateElem(SFC_ELEM_STEP, &cell);
    chart.SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
    g_fSFCGrowGrid(grid, chart.GetLastRow(), chart.GetLastCol());
  }
  CSFCElemMap chart;
  tagSFCGrid grid;
};

TEST_F(SFCPaginationTest, ChartInTheLeftHalfPrintsOnlyTheLeftPageColumn) {
  Put(0, 0);
  Put(20, 5);
  const tagSFCPagination p = g_fSFCPaginate(Letter(), 6, grid, chart);
  EXPECT_EQ(p.nHeaderLinesPerPage, 47);
  EXPECT_EQ(p.nHeaderPages, 0);
  EXPECT_EQ(p.nHeaderRestHeight, 132);  // 6 lines of 20 rounded up to whole cells
  // 16 columns need two page columns; only the left one holds elements.
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_EQ(p.pages.at(1), (tagSFCPrintPage{{5, 5, 797, 797}, 0, 0}));
  EXPECT_EQ(p.nLastPage, 1);
}

TEST_F(SFCPaginationTest, EmptyPartsGetNoNumber) {
  Put(0, 0);
  Put(100, 0);   // page row 2
  Put(100, 12);  // page row 2, second column
  const tagSFCPagination p = g_fSFCPaginate(Letter(), 6, grid, chart);
  ASSERT_EQ(p.pages.size(), 3u);
  EXPECT_EQ(p.pages.at(1), (tagSFCPrintPage{{5, 5, 797, 797}, 0, 0}));
  EXPECT_EQ(p.pages.at(2), (tagSFCPrintPage{{5, 1721, 797, 2645}, 0, 2}));
  EXPECT_EQ(p.pages.at(3), (tagSFCPrintPage{{797, 1721, 1589, 2645}, 1, 2}));
}

TEST_F(SFCPaginationTest, TheHeaderEndsOnAPageOfItsOwnWhenTheFirstPartIsEmpty) {
  Put(100, 0);  // only page row 2 holds elements
  const tagSFCPagination p = g_fSFCPaginate(Letter(), 6, grid, chart);
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_EQ(p.pages.begin()->first, 2);
  const tagSFCPageContent header = g_fSFCPageContent(p, 1);
  EXPECT_EQ(header.nLastLine, 6);
  EXPECT_FALSE(header.bChart);
  const tagSFCPageContent chartPage = g_fSFCPageContent(p, 2);
  EXPECT_EQ(chartPage.nLastLine, 0);
  EXPECT_TRUE(chartPage.bChart);
  EXPECT_EQ(p.nLastPage, 2);
}

TEST_F(SFCPaginationTest, HeaderPagesComeFirst) {
  Put(0, 0);
  const tagSFCPagination p = g_fSFCPaginate(Letter(), 100, grid, chart);
  EXPECT_EQ(p.nHeaderPages, 2);
  ASSERT_EQ(p.pages.size(), 1u);
  EXPECT_EQ(p.pages.begin()->first, 3);
  struct Case {
    int page, first, last;
    bool chart;
  } cases[] = {{1, 0, 47, false}, {2, 47, 94, false}, {3, 94, 100, true}, {4, 0, 0, false}};
  for (const Case& c : cases) {
    const tagSFCPageContent content = g_fSFCPageContent(p, c.page);
    EXPECT_EQ(content.nFirstLine, c.first) << c.page;
    EXPECT_EQ(content.nLastLine, c.last) << c.page;
    EXPECT_EQ(content.bChart, c.chart) << c.page;
  }
  // The first part starts below the header's last lines.
  EXPECT_EQ(g_fSFCPageContent(p, 3).origin, wxPoint(5, 5 - 132));
}

TEST_F(SFCPaginationTest, EveryElementOfALargeChartPrintsWhateverTheScreenZoom) {
  // The extent is the grid's own, so a chart shown at 50 % prints whole.
  for (int row : {0, 57, 130, 198})
    for (int col : {0, 11, 25, 38}) Put(row, col);
  const tagSFCPagination p = g_fSFCPaginate(Letter(), 6, grid, chart);
  for (const auto& [key, element] : chart) {
    const tagSFCRect cell = element->GetRect();
    const bool printed = std::any_of(p.pages.begin(), p.pages.end(), [&](const auto& page) {
      const tagSFCRect& r = page.second.rect;
      return cell.left >= r.left && cell.right <= r.right && cell.top >= r.top && cell.bottom <= r.bottom;
    });
    EXPECT_TRUE(printed) << element->GetRow() << "," << element->GetCol();
  }
}

TEST_F(SFCPaginationTest, ATinyPageStillEndsWithEveryElementPrinted) {
  Put(0, 0);
  Put(3, 2);
  const tagSFCPagination p = g_fSFCPaginate({{0, 0, 10, 10}, 20}, 6, grid, chart);
  EXPECT_EQ(p.nHeaderLinesPerPage, 1);
  EXPECT_EQ(p.nHeaderPages, 6);
  ASSERT_EQ(p.pages.size(), 2u);
  EXPECT_EQ(p.pages.begin()->first, 7);
  EXPECT_EQ(p.pages.at(7).rect, (tagSFCRect{5, 5, 77, 27}));
  EXPECT_EQ(p.pages.at(8).rect, (tagSFCRect{149, 71, 221, 93}));
  EXPECT_EQ(p.nLastPage, 8);
}

TEST(SFCPrintHeader, SixFixedLinesAndTheVariableTableFramedByRules) {
  ScopedEnglish english;
  const wxArrayString fixed = g_fSFCPrintHeader("Plant.prj", "Main", "Ann", wxArrayString());
  const std::vector<wxString> expected = {"Project name: Plant.prj", "Program name: Main", "Author: Ann", "",
                                          "Variable table ", ""};
  EXPECT_EQ(std::vector<wxString>(fixed.begin(), fixed.end()), expected);

  wxArrayString variables;
  variables.Add("Name  Address");
  variables.Add("Run   M0");
  const wxArrayString lines = g_fSFCPrintHeader("Plant.prj", "Main", "Ann", variables);
  ASSERT_EQ(lines.size(), 11u);
  EXPECT_EQ(lines[6], "-------------");
  EXPECT_EQ(lines[7], "Name  Address");
  EXPECT_EQ(lines[8], "Run   M0");
  EXPECT_EQ(lines[9], "-------------");
  EXPECT_EQ(lines[10], "");
}
}  // namespace
