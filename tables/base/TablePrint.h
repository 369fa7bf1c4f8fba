// A table printed as text lines: the project and program names on the
// first page, the column titles and the page's rows on every page, and the
// page number at the foot. The page split and the lines are plain functions;
// the printout only draws them.
#pragma once
#include <wx/string.h>

#include <vector>

class CTableView;

struct tagTablePages {
  int firstPageRows = 1;
  int laterPageRows = 1;
  int pageCount = 1;
};

// Rows per page for a printable height and a line height (same unit): the
// footer line, the three header lines of the first page and five lines of
// margin are kept free. Every page holds at least one row.
tagTablePages g_fSplitTablePages(int printableHeight, int lineHeight, int dataRows);
// Data rows of page `page` (from 1): first and last, last < first when none.
void g_fTablePageRows(const tagTablePages& pages, int page, int dataRows, int* first, int* last);

// One grid row as a line: every printed column's text padded with blanks to
// its width in characters; a longer text is kept whole.
wxString g_fTablePrintLine(const CTableView& view, int row, const std::vector<int>& widths);
// Every row's line, the column titles first.
std::vector<wxString> g_fTableRowLines(const CTableView& view, const std::vector<int>& widths);
// The lines of page `page` from the row lines: the header on page 1
// (`projectLine`, `programLine`, " "), the column titles, the page's rows, " ".
std::vector<wxString> g_fTablePageLines(const std::vector<wxString>& rowLines, const tagTablePages& pages,
                                        int page, const wxString& projectLine, const wxString& programLine);
