#include "editors/ld/view/LDPagination.h"

#include <algorithm>

tagLDPagination g_fLDPaginate(const tagLDPageMetrics& m, int headerLineCount,
                              const std::vector<tagLDPrintRow>& rows) {
  tagLDPagination p;
  const int lineHeight = std::max(1, m.nLineHeight);
  // The page number takes one line at the bottom.
  const int area = std::max(0, m.nAreaBottom - m.nAreaTop - lineHeight);
  const int linesPerPage = area / lineHeight;

  // Header pages: the project lines and a blank open the first; each page's
  // lines end with a blank. At least one line a page, and at least one
  // header page for the project lines.
  int line = 0;
  int used = 0;  // text lines on the last header page
  do {
    const bool first = p.headerStarts.empty();
    const int reserved = (first ? m.nProjectLines : 0) + 1;
    const int fit = std::max(1, linesPerPage - reserved);
    const int take = std::min(fit, std::max(0, headerLineCount - line));
    p.headerStarts.push_back(line);
    line += take;
    used = reserved + take;
  } while (line < headerLineCount);

  const int cellHeight = std::max(1, static_cast<int>(m.grid.nHeight * m.dScale));
  const int leftOnHeader = area - used * lineHeight;
  p.bSharesLastHeader = leftOnHeader >= cellHeight;
  p.nSharedTop = m.nAreaTop + used * lineHeight;

  const int rowCount = static_cast<int>(rows.size());
  int start = 0;
  bool firstBand = true;
  while (start < rowCount) {
    const int bandArea = firstBand && p.bSharesLastHeader ? leftOnHeader : area;
    int bandStart = start;
    bool continued = false;
    if (!firstBand && start > 0 && rows[start - 1].bLinksDown) {
      bandStart = start - 1;
      continued = true;
    }
    // A continued page repeats one row and still shows one of its own.
    const int perPage = std::max(continued ? 2 : 1, bandArea / cellHeight - 1);
    const int bandEnd = std::min(rowCount, bandStart + perPage);  // exclusive
    int rightmost = -1;
    bool rightmostVLine = false;
    int commentWidth = 0;
    for (int r = bandStart; r < bandEnd; ++r) {
      if (rows[r].nRightmostCol > rightmost) {
        rightmost = rows[r].nRightmostCol;
        rightmostVLine = rows[r].bRightmostIsVLine;
      }
      commentWidth = std::max(commentWidth, rows[r].nCommentWidth);
    }
    if (rightmostVLine && rightmost > 0) --rightmost;
    int width = static_cast<int>((m.grid.nMargin + (rightmost + 1) * m.grid.nWidth) * m.dScale);
    width = std::max(width, commentWidth);
    const int paper = std::max(1, m.nAreaWidth);
    const int parts = std::max(1, (width + paper - 1) / paper);
    for (int part = 0; part < parts; ++part) p.pages.push_back({bandStart, part, continued});
    // Always on by at least one row, even when the band only repeats.
    start = std::max(bandEnd, start + 1);
    firstBand = false;
  }
  p.nLastPage = p.HeaderPageCount() + static_cast<int>(p.pages.size()) -
                (p.bSharesLastHeader && !p.pages.empty() ? 1 : 0);
  return p;
}

int g_fLDRowsOnPage(const tagLDPagination& p, std::size_t index, int rowCount) {
  const tagPageInfo& page = p.pages.at(index);
  for (std::size_t next = index + 1; next < p.pages.size(); ++next) {
    if (p.pages[next].nPart != 0) continue;
    return p.pages[next].nStartRow - page.nStartRow + (p.pages[next].bContinued ? 1 : 0);
  }
  return rowCount - page.nStartRow;
}
