/*
 * Checks table printing in three stages: dividing rows into pages by height, laying out the text
 * lines of a page, and drawing a page through a real printout. The first needs just numbers, while
 * the second takes its texts from a loaded view. The last draws into a bitmap, where looking for
 * dark pixels shows that margins stay blank and text appears where expected.
 */
#include <wx/dcmemory.h>

#include "tables/base/TablePrint.h"
#include "tables/base/TablePrintout.h"
#include "tables/tests/GVTFixture.h"

TEST(TablePrint, PagesHoldTheRowsThatFitAndAtLeastOne) {
  // 30 lines a page: 24 rows on later pages, 21 on the first.
  const tagTablePages empty = g_fSplitTablePages(300, 10, 0);
  EXPECT_EQ(empty.pageCount, 1);
  EXPECT_EQ(empty.firstPageRows, 21);
  EXPECT_EQ(empty.laterPageRows, 24);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 21).pageCount, 1);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 22).pageCount, 2);
  // 21 rows on the first page and 24 on the second make 45, so row 46 is the first to need a third
  // page.
  EXPECT_EQ(g_fSplitTablePages(300, 10, 45).pageCount, 2);
  EXPECT_EQ(g_fSplitTablePages(300, 10, 46).pageCount, 3);
  int first = 0, last = 0;
  // Page 3 starts after 21 + 24 rows, so it holds row 46 alone. Both ends of the range are
  // inclusive.
  g_fTablePageRows(g_fSplitTablePages(300, 10, 46), 3, 46, &first, &last);
  EXPECT_EQ(std::make_pair(first, last), std::make_pair(46, 46));
  // A page too small for its margins, or no line height: one row a page.
  for (const tagTablePages& p : {g_fSplitTablePages(50, 10, 3), g_fSplitTablePages(300, 0, 3)}) {
    EXPECT_EQ(p.firstPageRows, 1);
    EXPECT_EQ(p.laterPageRows, 1);
    EXPECT_EQ(p.pageCount, 3);
  }
}

// Gives these tests a suite name of their own: GoogleTest does not allow TEST and TEST_F in the
// same suite, and TablePrint already uses TEST.
class TablePrintLines : public GVTFixture {};

TEST_F(TablePrintLines, LinesPadColumnsAndLeaveTheHiddenColumnOut) {
  Load({{"Start", "X0", "a comment longer than its column"}, {"", "", ""}});
  grid_.SetText(0, 1, "Name");
  // One width for each column, the hidden one last; its 20 characters appear in none of the
  // expected lines.
  const std::vector<int> widths = {4, 6, 4, 8, 20};
  const tagTablePages pages = g_fSplitTablePages(300, 10, 2);
  // The visible widths add up to 4 + 6 + 4 + 8 = 22. "Name" after four spaces therefore needs 14
  // more, and the empty row 18 after " 2  ". The long comment runs past its 8 characters uncut.
  EXPECT_EQ(g_fTablePageLines(g_fTableRowLines(view_, widths), pages, 1, "Project name: p", "Program name: t"),
            (Texts{"Project name: p", "Program name: t", " ", "    Name" + wxString(' ', 14),
                   " 1  Start X0  a comment longer than its column", " 2  " + wxString(' ', 18), " "}));
  const tagTablePages none = g_fSplitTablePages(300, 10, 0);
  Load({});
  grid_.SetText(0, 1, "Name");
  // Without rows, the page still has its title lines and the column header.
  EXPECT_EQ(g_fTablePageLines(g_fTableRowLines(view_, widths), none, 1, "P", "Q"), (Texts{"P", "Q", " ", "    Name" + wxString(' ', 14), " "}));
}

TEST_F(TablePrintLines, ThePrintoutSplitsTheRowsAndKeepsInsideTheMargins) {
  // Enough rows to need more than one page at this paper size.
  std::vector<std::array<const char*, 3>> rows(120, {"Motor", "D0", "comment"});
  Load(rows);
  wxPageSetupDialogData setup;
  setup.SetMarginTopLeft(wxPoint(20, 20));  // millimetres: 78 dots at 100 an inch
  setup.SetMarginBottomRight(wxPoint(20, 20));
  const wxSize page(850, 1100);
  wxBitmap bitmap(page);
  wxMemoryDC dc(bitmap);
  CTablePrintout printout(view_, "GVT", {10, 22, 22, 40, 0}, "Project name: p", "Program name: t", setup);
  // The print framework normally supplies the DC, page size and resolution; here they have to be
  // set by hand before OnPreparePrinting, which lays out the pages.
  printout.SetDC(&dc);
  printout.SetPageSizePixels(page.x, page.y);
  printout.SetPPIPrinter(100, 100);
  printout.OnPreparePrinting();
  int minPage = 0, maxPage = 0, from = 0, to = 0;
  printout.GetPageInfo(&minPage, &maxPage, &from, &to);
  ASSERT_GE(maxPage, 2);
  EXPECT_TRUE(printout.HasPage(maxPage));
  EXPECT_FALSE(printout.HasPage(maxPage + 1));

  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  ASSERT_TRUE(printout.OnPrintPage(1));
  // The bitmap has to be released from the DC before its pixels are read.
  dc.SelectObject(wxNullBitmap);
  const wxImage image = bitmap.ConvertToImage();
  // Tells whether a rectangle holds a dark pixel. The page was cleared to white, so dark pixels
  // come from the printout.
  auto inked = [&](const wxRect& r) {
    for (int y = r.y; y < r.GetBottom(); ++y)
      for (int x = r.x; x < r.GetRight(); ++x)
        if (image.GetRed(x, y) < 128) return true;
    return false;
  };
  // The strips are 75 dots deep, just inside the 78 dot margin, which leaves a little room for
  // rounding.
  EXPECT_FALSE(inked(wxRect(0, 0, 850, 75)));      // top margin
  EXPECT_FALSE(inked(wxRect(0, 0, 75, 1100)));     // left margin
  EXPECT_FALSE(inked(wxRect(0, 1025, 850, 75)));   // bottom margin
  EXPECT_TRUE(inked(wxRect(80, 80, 400, 40)));     // project lines
  EXPECT_TRUE(inked(wxRect(300, 960, 250, 60)));   // page number at the foot
}
