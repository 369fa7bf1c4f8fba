#include <gtest/gtest.h>
#include <wx/dcmemory.h>

#include "editors/text/TextPrintout.h"
#include "editors/text/tests/ILEditorFixture.h"

namespace {

// A printout laid out on a bitmap as a preview lays it out.
int PreparePages(CTextPrintout& printout, int width, int height, wxMemoryDC& dc) {
  printout.SetDC(&dc);
  printout.SetPageSizePixels(width, height);
  printout.SetPPIPrinter(96, 96);
  printout.SetPPIScreen(96, 96);
  printout.OnPreparePrinting();
  return printout.GetPageCount();
}

wxPageSetupDialogData NoMargins() {
  wxPageSetupDialogData setup;
  setup.SetMarginTopLeft(wxPoint(0, 0));
  setup.SetMarginBottomRight(wxPoint(0, 0));
  return setup;
}

using TextPrintout = ILEditorFixture;

TEST_F(TextPrintout, DataBlockPagesHoldHeaderAndLinesAndATinyPageStillEnds) {
  wxBitmap bitmap(800, 1000);
  wxMemoryDC dc(bitmap);
  wxString text;
  for (int i = 0; i < 96; ++i) text << "D" << i << "      1\n";
  CDBPrintout empty("DB", {"a", "b", "", ""}, "", NoMargins());
  EXPECT_EQ(PreparePages(empty, 800, 1000, dc), 1);
  CDBPrintout block("DB", {"a", "b", "", ""}, text, NoMargins());
  const int pages = PreparePages(block, 800, 1000, dc);
  EXPECT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) EXPECT_TRUE(block.OnPrintPage(page));
  EXPECT_FALSE(block.HasPage(pages + 1));
  // A page with no room for one character or line: one of each a page.
  CDBPrintout tiny("DB", {}, "ab\ncd\n", NoMargins());
  EXPECT_EQ(PreparePages(tiny, 4, 4, dc), 4);
}

TEST_F(TextPrintout, ILTextFollowsTheExtraLinesOnTheirLastPage) {
  wxBitmap bitmap(800, 1000);
  wxMemoryDC dc(bitmap);
  Load("LD\t\t X0\nOUT\t\t Y0\n");
  // Only extra lines: their own pages, the text below them on the last.
  std::vector<wxString> extra(5, "line");
  CILPrintout few("IL", extra, editor, NoMargins());
  EXPECT_EQ(PreparePages(few, 800, 1000, dc), 1);
  std::vector<wxString> many(300, "line");
  CILPrintout more("IL", many, editor, NoMargins());
  const int pages = PreparePages(more, 800, 1000, dc);
  EXPECT_GE(pages, 2);
  for (int page = 1; page <= pages; ++page) EXPECT_TRUE(more.OnPrintPage(page));
  // A page with no room for text still ends.
  CILPrintout tiny("IL", {}, editor, NoMargins());
  EXPECT_GE(PreparePages(tiny, 4, 4, dc), 1);
}

}  // namespace
