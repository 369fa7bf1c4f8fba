#include "tables/base/TablePrint.h"
#include "tables/tests/GVTFixture.h"

TEST(TablePrint, PagesHoldTheRowsThatFitAndAtLeastOne) {
  // 30 lines a page: 24 rows on later pages, 21 on the first.
  const tagTablePages empty = g_fSplitTablePages(300, 10, 0);
  EXPECT_EQ(empty.pageCount, 1);
  EXPECT_EQ(empty.firstPageRows, 21);
  EXPECT_EQ(empty.laterPageRows, 24);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 21).pageCount, 1);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 22).pageCount, 2);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 45).pageCount, 2);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 46).pageCount, 3);
  int first = 0, last = 0;
  g_fTablePageRows(g_fSplitTablePages(300, 10, 46), 3, 46, &first, &last);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(46, 46));
  // A page too small for its margins, or no line height: one row a page.
  for (const tagTablePages& p : {g_fSplitTablePages(50, 10, 3), g_fSplitTablePages(300, 0, 3)}) {
    EXPECT_EQ(p.firstPageRows, 1);
    EXPECT_EQ(p.laterPageRows, 1);
    EXPECT_EQ(p.pageCount, 3);
  }
}

class TablePrintLines : public GVTFixture {};

TEST_F(TablePrintLines, LinesPadColumnsAndLeaveTheHiddenColumnOut) {
  Load({{"Start", "X0", "a comment longer than its column"}, {"", "", ""}});
  grid_.SetText(0, 1, "Name");
  const std::vector<int> widths = {4, 6, 4, 8, 20};
  const tagTablePages pages = g_fSplitTablePages(300, 10, 2);
  EXPECT_EQ(g_fTablePageLines(g_fTableRowLines(view_, widths), pages, 1, "Project name: p", "Program name: t"),
            (Texts{"Project name: p", "Program name: t", " ", "    Name" + wxString(' ', 14),
                   " 1  Start X0  a comment longer than its column", " 2  " + wxString(' ', 18), " "}));
  const tagTablePages none = g_fSplitTablePages(300, 10, 0);
  Load({});
  grid_.SetText(0, 1, "Name");
  EXPECT_EQ(g_fTablePageLines(g_fTableRowLines(view_, widths), none, 1, "P", "Q"), (Texts{"P", "Q", " ", "    Name" + wxString(' ', 14), " "}));
}
