/*
 * Converts between three coordinate systems: grid cells, unzoomed chart units and client pixels,
 * which are chart units times the zoom less the scroll position. The functions keep no state and
 * work from the grid and viewport passed in. A mouse position goes through g_fSFCClientToChart,
 * then the clamp, then g_fSFCPointToCell; the cell widths and heights must not be zero.
 */
#include "editors/sfc/view/SFCViewGeometry.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kOrigin = CSFCElemBase::kGridOrigin;

// At least one percent, because the conversions divide by it.
double Scale(const tagSFCViewport& view) { return std::max(1, view.zoomPercent) / 100.0; }

int Grown(int current, int last, int limit) {
  if (last < 0) return current;
  // Keeps one spare row or column after the last used one, except at the limit: with a limit of
  // 100, last 9 asks for 11 and last 99 for 100. The grid never shrinks here.
  return std::max(current, last + 1 == limit ? last + 1 : last + 2);
}
}  // namespace

tagSFCRect g_fSFCCellToRect(const tagSFCGrid& grid, int row, int column) {
  const int left = column * grid.nWidth + kOrigin;
  const int top = row * grid.nHeight + kOrigin;
  return {left, top, left + grid.nWidth, top + grid.nHeight};
}

tagSFCCoordinate g_fSFCPointToCell(const tagSFCGrid& grid, const wxPoint& point) {
  // Integer division rounds towards zero, so a point slightly left of or above the origin would
  // also give cell 0; clamp the point first.
  return {(point.y - kOrigin) / grid.nHeight, (point.x - kOrigin) / grid.nWidth};
}

wxPoint g_fSFCClampPointToGrid(const tagSFCGrid& grid, const wxPoint& point) {
  // The -1 keeps the far edge inside the last cell: ten columns of 80 allow offsets up to 799,
  // which is column 9. The grid needs at least one row and column, or the bounds would cross.
  return {std::clamp(point.x, kOrigin, grid.nCols * grid.nWidth + kOrigin - 1),
          std::clamp(point.y, kOrigin, grid.nRows * grid.nHeight + kOrigin - 1)};
}

bool g_fSFCCellInGrid(const tagSFCGrid& grid, int row, int column) {
  return row >= 0 && column >= 0 && row < grid.nRows && column < grid.nCols;
}

bool g_fSFCGrowGrid(tagSFCGrid& grid, int lastRow, int lastCol) {
  // Both limits are tested before either size changes, so a refusal leaves the grid untouched.
  if (lastRow >= CSFCElemBase::GetMaxRows() || lastCol >= CSFCElemBase::GetMaxCols()) return false;
  grid.nRows = Grown(grid.nRows, lastRow, CSFCElemBase::GetMaxRows());
  grid.nCols = Grown(grid.nCols, lastCol, CSFCElemBase::GetMaxCols());
  return true;
}

wxSize g_fSFCTotalSize(const tagSFCGrid& grid, int zoomPercent) {
  const double z = std::max(1, zoomPercent) / 100.0;
  return wxSize(static_cast<int>((grid.nCols * grid.nWidth + 2 * kOrigin) * z),
                static_cast<int>((grid.nRows * grid.nHeight + 2 * kOrigin) * z));
}

wxPoint g_fSFCClientToChart(const tagSFCViewport& view, const wxPoint& client) {
  const double z = Scale(view);
  // Floor rather than a cast, so that negative positions round the same way as positive ones: at
  // 200 percent, -1 becomes -1 and not 0.
  return wxPoint(static_cast<int>(std::floor((client.x + view.scroll.x) / z)),
                 static_cast<int>(std::floor((client.y + view.scroll.y) / z)));
}

wxPoint g_fSFCChartToClient(const tagSFCViewport& view, const wxPoint& chart) {
  const double z = Scale(view);
  return wxPoint(static_cast<int>(std::lround(chart.x * z)) - view.scroll.x,
                 static_cast<int>(std::lround(chart.y * z)) - view.scroll.y);
}

tagSFCRect g_fSFCClientChartRect(const tagSFCViewport& view) {
  const wxPoint topLeft = g_fSFCClientToChart(view, wxPoint(0, 0));
  const wxPoint bottomRight = g_fSFCClientToChart(view, wxPoint(view.client.x, view.client.y));
  return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

wxPoint g_fSFCScrollToShow(const tagSFCViewport& view, const tagSFCRect& rect) {
  const double z = Scale(view);
  const tagSFCRect client = g_fSFCClientChartRect(view);
  wxPoint scroll = view.scroll;
  // A rectangle that is too wide or begins left of the window is aligned by its left edge.
  // Otherwise the view moves just far enough: at 100 percent, with the window ending at 500 and
  // the rectangle at 560, it scrolls by 61.
  if (rect.right - rect.left > client.right - client.left || rect.left < client.left)
    scroll.x = static_cast<int>(z * (rect.left - kOrigin));
  else if (rect.right > client.right)
    scroll.x += static_cast<int>(z * (rect.right - client.right + 1));
  if (rect.bottom - rect.top > client.bottom - client.top || rect.top < client.top)
    scroll.y = static_cast<int>(z * rect.top);
  else if (rect.bottom > client.bottom)
    scroll.y += static_cast<int>(z * (rect.bottom - client.bottom + 1));
  return scroll;
}

tagSFCRect g_fSFCVisibleArea(const tagSFCViewport& view, const tagSFCGrid& grid) {
  tagSFCRect area = g_fSFCClientChartRect(view);
  // One cell more on each side, so that elements reaching in from a neighbouring cell are found
  // too: 500 to 900 with cells 80 wide becomes 420 to 980.
  area.left = std::max(0, area.left - grid.nWidth);
  area.top = std::max(0, area.top - grid.nHeight);
  area.right += grid.nWidth;
  area.bottom += grid.nHeight;
  return area;
}
