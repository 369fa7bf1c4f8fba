#include "tables/base/TablePrint.h"

#include <algorithm>

#include "tables/base/TableView.h"

tagTablePages g_fSplitTablePages(int printableHeight, int lineHeight, int dataRows) {
  tagTablePages pages;
  // A height of 1000 with lines of 20 gives 50 lines, so 41 rows on the first page and 44 on later
  // ones. For 100 rows the count rounds up to 1 + (59 + 43) / 44 = 3 pages.
  const int lines = lineHeight > 0 ? printableHeight / lineHeight : 0;
  pages.laterPageRows = std::max(1, lines - 1 - 5);
  pages.firstPageRows = std::max(1, lines - 1 - 3 - 5);
  if (dataRows > pages.firstPageRows)
    pages.pageCount = 1 + (dataRows - pages.firstPageRows + pages.laterPageRows - 1) / pages.laterPageRows;
  return pages;
}

void g_fTablePageRows(const tagTablePages& pages, int page, int dataRows, int* first, int* last) {
  // With 41 and 44 rows a page, page 2 holds rows 42 to 85 and page 3 of 100 rows holds 86 to 100.
  if (page <= 1) {
    *first = 1;
    *last = std::min(dataRows, pages.firstPageRows);
    return;
  }
  *first = (page - 2) * pages.laterPageRows + pages.firstPageRows + 1;
  *last = std::min(dataRows, *first + pages.laterPageRows - 1);
}

wxString g_fTablePrintLine(const CTableView& view, int row, const std::vector<int>& widths) {
  wxString line;
  const int columns = view.GetGrid().GetColumnCount();
  for (int column = 0; column < columns; ++column) {
    if (!view.IsColumnPrinted(column)) continue;
    const wxString text = view.GetGrid().GetText(row, column);
    const int width = column < static_cast<int>(widths.size()) ? widths[column] : 0;
    line += text;
    // A column without a width gets no padding, and a text longer than its width pushes the rest
    // of the line to the right.
    if (static_cast<int>(text.length()) < width) line.append(static_cast<size_t>(width) - text.length(), ' ');
  }
  return line;
}

std::vector<wxString> g_fTableRowLines(const CTableView& view, const std::vector<int>& widths) {
  std::vector<wxString> lines;
  const int rows = view.GetGrid().GetRowCount();
  lines.reserve(rows);
  for (int row = 0; row < rows; ++row) lines.push_back(g_fTablePrintLine(view, row, widths));
  return lines;
}

std::vector<wxString> g_fTablePageLines(const std::vector<wxString>& rowLines, const tagTablePages& pages,
                                        int page, const wxString& projectLine, const wxString& programLine) {
  std::vector<wxString> lines;
  if (page == 1) {
    lines.push_back(projectLine);
    lines.push_back(programLine);
    lines.push_back(" ");
  }
  if (!rowLines.empty()) lines.push_back(rowLines.front());
  const int dataRows = static_cast<int>(rowLines.size()) - 1;
  int first = 0, last = 0;
  g_fTablePageRows(pages, page, dataRows, &first, &last);
  for (int row = first; row <= last; ++row) lines.push_back(rowLines[row]);
  lines.push_back(" ");
  return lines;
}
