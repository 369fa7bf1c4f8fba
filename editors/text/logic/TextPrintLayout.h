// Pages of printed program text, without a device: the data block's lines
// cut to the page width and counted into pages, and the IL printout's block
// of extra lines (header, local variables) before the text. Every page takes
// at least one line and every cut at least one character, so a page too
// small for one line still ends.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

// Width of a piece of text on the page, in the page's units.
using PrintMeasure = std::function<int(const wxString&)>;

// Lines of `height` that fit the printable height, less `reserved` lines; at least 1.
int g_fPrintLinesPerPage(int printableHeight, int lineHeight, int reserved = 0);
// Pages for `lines` lines; 1 for none.
int g_fPrintPageCount(int lines, int linesPerPage);

// The text's printed lines: each line feed ends a line (a final one adds no
// line), a tab prints as four spaces, and a line wider than `width` is cut
// into pieces that fit (a cut falls between characters).
std::vector<wxString> g_fWrapPrintText(const wxString& text, int width, const PrintMeasure& measure);

// The extra lines of an IL printout on their pages.
struct tagExtraLinesLayout {
  int linesPerPage = 1;
  int pageCount = 1;             // pages holding extra lines (1 when there are none)
  std::vector<int> pageStarts;   // first extra line of each of those pages
  int lastPageOffset = 0;        // where the text starts on the last of them (from the page top)
};
tagExtraLinesLayout g_fLayoutExtraLines(int lineCount, int printableHeight, int lineHeight, int topMargin);

// Start positions of the text's pages: `formatPage(start)` lays a page out
// from `start` and answers where the next page starts. A page that takes
// nothing is given one position so the text always ends; only the first
// page (below extra lines) may take nothing.
std::vector<int> g_fPaginateText(int length, const std::function<int(int page, int start)>& formatPage);
