/*
 * Converts between ladder cells and unzoomed document units, and derives zoomed scroll and page
 * sizes. The functions work on the grid passed in, which g_fCurrentLDGrid copies from CLDElement's
 * statics, so a copy must be taken anew after those change. The two conversions from points or
 * rectangles to cells divide by the cell size and therefore return early on an unmeasured grid.
 */
#include "editors/ld/view/LDGridGeometry.h"

#include <algorithm>

tagLDGrid g_fCurrentLDGrid() {
  return {CLDElement::m_nGridWidth, CLDElement::m_nGridHeight, CLDElement::m_nLeftMargin};
}

int g_fLDMarginForLabelWidth(int labelWidth) {
  return std::max(labelWidth + 3, CLDElement::kMinLeftMargin);
}

tagLDScrollSizes g_fLDScrollSizes(const tagLDGrid& grid, int lastRow, int zoomPercent,
                                  const wxSize& client) {
  const double z = zoomPercent / 100.0;
  const double w = grid.nWidth * z;
  const double h = grid.nHeight * z;
  tagLDScrollSizes s;
  s.total.x = static_cast<int>((grid.nMargin + (CLDData::nMaxCol + 1) * grid.nWidth + 1) * z);
  s.total.y = static_cast<int>((lastRow + 1.0) * grid.nHeight * z);
  s.line = wxSize(static_cast<int>(w), static_cast<int>(h));
  const int across = w > 0 ? std::max(1, static_cast<int>(client.x / w)) : 1;
  const int down = h > 0 ? std::max(1, static_cast<int>(client.y / h)) : 1;
  // Multiplied before truncation: cells 45 wide at 150% are 67.5, a client of 300 holds 4, and the
  // page is 270, not 4 × 67 = 268.
  s.page = wxSize(static_cast<int>(across * w), static_cast<int>(down * h));
  return s;
}

int g_fLDPageRows(const tagLDGrid& grid, int clientHeight, int zoomPercent) {
  const double h = grid.nHeight * zoomPercent / 100.0;
  if (h <= 0) return 1;
  return std::max(1, static_cast<int>(clientHeight / h));
}

wxRect g_fLDCellRect(const tagLDGrid& grid, int row, int column, int width) {
  return wxRect(grid.nMargin + column * grid.nWidth, row * grid.nHeight, width * grid.nWidth,
                grid.nHeight);
}

wxRect g_fLDRowRect(const tagLDGrid& grid, int row) {
  return g_fLDCellRect(grid, row, CLDData::nMinCol, CLDData::nMaxCol - CLDData::nMinCol + 1);
}

wxRect g_fLDRangeRect(const tagLDGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol) {
  return wxRect(grid.nMargin + firstCol * grid.nWidth, firstRow * grid.nHeight,
                (lastCol - firstCol + 1) * grid.nWidth, (lastRow - firstRow + 1) * grid.nHeight);
}

bool g_fLDCellAtPoint(const tagLDGrid& grid, const wxPoint& point, int lastRow, int& row,
                      int& column) {
  if (!grid.IsMeasured()) return false;
  // std::clamp needs lastRow to be no smaller than nMinRow.
  row = std::clamp(point.y >= 0 ? point.y / grid.nHeight : 0, CLDData::nMinRow, lastRow);
  const int x = point.x - grid.nMargin;
  column = std::clamp(x >= 0 ? x / grid.nWidth : 0, CLDData::nMinCol, CLDData::nMaxCol);
  return x >= 0;
}

tagLDCellRange g_fLDCellsOfRect(const tagLDGrid& grid, const wxRect& rect) {
  tagLDCellRange r;
  if (!grid.IsMeasured()) return r;
  const int left = rect.x - grid.nMargin;
  const int right = left + rect.width;  // exclusive
  const int bottom = rect.y + rect.height;
  r.nFirstRow = std::max(CLDData::nMinRow, rect.y / grid.nHeight);
  // The bottom edge is exclusive: with H = 40, a rectangle at y = 40 of height 40 ends at 79, so
  // its last row is 1, not 2.
  r.nLastRow = std::max(r.nFirstRow, (bottom - 1) / grid.nHeight);
  r.nFirstCol = std::clamp(left / grid.nWidth, CLDData::nMinCol, CLDData::nMaxCol);
  // Bounded below by the first column, so an empty rectangle still covers one cell.
  r.nLastCol = std::clamp((right - 1) / grid.nWidth, r.nFirstCol, CLDData::nMaxCol);
  return r;
}

int g_fLDElementSpan(const CLDData& model, int row, int& column) {
  const SmartPtr<CLDElement> element = model.FindRowLeftElem(row, column);
  // An element at column 2 of width 3 covers 2 to 4: column 4 is moved back to 2 and 3 is
  // returned, while column 5 stays and gives 1.
  if (element && column <= element->GetCol() + element->GetWidth() - 1) {
    column = element->GetCol();
    return element->GetWidth();
  }
  return 1;
}
