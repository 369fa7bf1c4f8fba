/*
 * Does the arithmetic of printed pages: how many lines a page takes, how many pages that makes,
 * and where each page starts. Text is cut to the page width with a measuring function from the
 * caller, so no device is needed here. Divisors and page counts are raised to at least 1, which
 * keeps the divisions defined and the loops finite.
 */
#include "editors/text/logic/TextPrintLayout.h"

#include <algorithm>

int g_fPrintLinesPerPage(int printableHeight, int lineHeight, int reserved) {
  if (lineHeight < 1) lineHeight = 1;
  return std::max(1, printableHeight / lineHeight - reserved);
}

int g_fPrintPageCount(int lines, int linesPerPage) {
  if (linesPerPage < 1) linesPerPage = 1;
  // Rounds up: 21 lines at 10 a page give 30 / 10 = 3.
  return std::max(1, (lines + linesPerPage - 1) / linesPerPage);
}

namespace {

// The longest prefix of `piece` that fits `width`, at least one character.
size_t FittingLength(const wxString& piece, int width, const PrintMeasure& measure) {
  // Binary search, which needs widths that do not shrink as the prefix grows. Rounding mid up
  // makes low advance when two lengths are left; rounding down would loop forever.
  size_t low = 1, high = piece.length();
  while (low < high) {
    const size_t mid = (low + high + 1) / 2;
    if (measure(piece.substr(0, mid)) <= width) low = mid;
    else high = mid - 1;
  }
  return low;
}

void AppendWrapped(wxString line, int width, const PrintMeasure& measure, std::vector<wxString>& out) {
  line.Replace("\t", "    ");
  // A single character is put out even when it is wider than the page. An empty line skips the
  // loop and still prints.
  while (line.length() > 1 && measure(line) > width) {
    const size_t cut = FittingLength(line, width, measure);
    out.push_back(line.substr(0, cut));
    line.erase(0, cut);
  }
  out.push_back(line);
}

}  // namespace

std::vector<wxString> g_fWrapPrintText(const wxString& text, int width, const PrintMeasure& measure) {
  std::vector<wxString> lines;
  size_t start = 0;
  while (start < text.length()) {
    const size_t feed = text.find('\n', start);
    const size_t end = feed == wxString::npos ? text.length() : feed;
    AppendWrapped(text.substr(start, end - start), width, measure, lines);
    if (feed == wxString::npos) break;
    start = feed + 1;
  }
  return lines;
}

tagExtraLinesLayout g_fLayoutExtraLines(int lineCount, int printableHeight, int lineHeight, int topMargin) {
  tagExtraLinesLayout layout;
  layout.linesPerPage = g_fPrintLinesPerPage(printableHeight, lineHeight);
  layout.pageCount = g_fPrintPageCount(lineCount, layout.linesPerPage);
  for (int page = 0; page < layout.pageCount; ++page) layout.pageStarts.push_back(page * layout.linesPerPage);
  // pageStarts has at least one entry because pageCount is at least 1. With 25 lines at 10 a page
  // the starts are 0, 10, 20 and 5 lines stand on the last page.
  const int onLast = lineCount - layout.pageStarts.back();
  layout.lastPageOffset = onLast * std::max(1, lineHeight) + topMargin;
  return layout;
}

std::vector<int> g_fPaginateText(int length, const std::function<int(int page, int start)>& formatPage) {
  std::vector<int> starts{0};
  int start = 0;
  for (int page = 1;; ++page) {
    // The first page may hold no text when extra lines fill it; later pages
    // move on by at least one position.
    const int next = std::max(page == 1 ? start : start + 1, formatPage(page, start));
    if (next >= length) break;
    starts.push_back(next);
    start = next;
  }
  return starts;
}
