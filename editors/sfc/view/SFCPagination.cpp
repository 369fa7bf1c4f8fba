/*
 * Works out which printed page shows which header lines and which part of the chart.
 * g_fSFCPaginate first sizes the header, then cuts the grid into page-sized rectangles row by row,
 * left to right, and numbers those holding elements on from the full header pages.
 * g_fSFCPageContent reads that result back for one 1-based page, so both must agree on how far the
 * header's leftover lines push the chart down.
 */
#include "editors/sfc/view/SFCPagination.h"

#include <algorithm>

namespace {
constexpr int kPageGridOrigin = CSFCElemBase::kGridOrigin;
constexpr int kFooterGap = 5;

int CeilDiv(int a, int b) { return a <= 0 ? 0 : (a + b - 1) / b; }
}  // namespace

tagSFCPagination g_fSFCPaginate(const tagSFCPageMetrics& metrics, int headerLineCount, const tagSFCGrid& grid,
                                const CSFCElemMap& chart) {
  tagSFCPagination p;
  const int lh = std::max(1, metrics.nLineHeight);
  const int W = std::max(1, grid.nWidth), H = std::max(1, grid.nHeight);
  p.nLineHeight = lh;
  p.nHeaderLines = std::max(0, headerLineCount);
  p.body = metrics.page;
  p.body.bottom -= lh + kFooterGap;
  const int height = p.body.bottom - p.body.top;
  const int width = p.body.right - p.body.left;
  p.nHeaderLinesPerPage = std::max(1, height / lh - 1);
  const int v = lh * (p.nHeaderLines % p.nHeaderLinesPerPage);
  // Rounds the leftover lines up to whole rows, adding a full row even when they already fit: with
  // 20-unit lines and 32-unit rows, 3 lines (60) give 64, 8 lines (160) give 192 and none gives
  // 32.
  p.nHeaderRestHeight = v + H - v % H;
  p.nHeaderPages = p.nHeaderLines / p.nHeaderLinesPerPage;

  // Two rows stay free below each page's part; at least one row and column print.
  const int pageHeight = H * std::max(1, height / H - 2);
  const int pageWidth = W * std::max(1, width / W);
  const int across = CeilDiv(grid.nCols * W, pageWidth);
  const int down = CeilDiv(p.nHeaderRestHeight + grid.nRows * H, pageHeight);
  int page = p.nHeaderPages;
  CSFCElemList found;
  for (int i = 0; i < down; ++i) {
    for (int j = 0; j < across; ++j) {
      tagSFCRect rect;
      rect.left = kPageGridOrigin + j * pageWidth;
      rect.right = rect.left + pageWidth;
      if (i == 0) {
        rect.top = kPageGridOrigin;
        rect.bottom = pageHeight - p.nHeaderRestHeight + kPageGridOrigin;
      } else {
        rect.top = i * pageHeight - p.nHeaderRestHeight + kPageGridOrigin;
        rect.bottom = rect.top + pageHeight;
      }
      // A header rest as tall as pageHeight leaves the first row no room, and it takes no page
      // number.
      if (rect.IsEmpty()) continue;
      found.clear();
      chart.GetElemInArea(rect, found);
      if (found.empty()) continue;
      p.pages[++page] = {rect, j, i};
    }
    // The header's last lines keep a page of their own when the chart's
    // first part row is empty: a later part would print under them.
    if (i == 0 && page == p.nHeaderPages && p.nHeaderLines % p.nHeaderLinesPerPage != 0) ++page;
  }
  p.nLastPage = std::max(page, p.nHeaderPages + (p.nHeaderLines % p.nHeaderLinesPerPage ? 1 : 0));
  return p;
}

tagSFCPageContent g_fSFCPageContent(const tagSFCPagination& p, int page) {
  tagSFCPageContent c;
  const int first = (page - 1) * p.nHeaderLinesPerPage;
  const int last = page * p.nHeaderLinesPerPage;
  if (first < p.nHeaderLines) {
    c.nFirstLine = first;
    c.nLastLine = std::min(p.nHeaderLines, last);
    // The header goes on over the next page: no chart here.
    if (last < p.nHeaderLines) return c;
  }
  const auto it = p.pages.find(page);
  if (it == p.pages.end()) return c;
  c.bChart = true;
  c.rect = it->second.rect;
  // Parts of the first row start the rest height lower on the page, those without header lines
  // too.
  c.origin = wxPoint(c.rect.left, c.rect.top == kPageGridOrigin ? c.rect.top - p.nHeaderRestHeight : c.rect.top);
  return c;
}
