/*
 * Sizes grid columns by given widths and their captions.
 */
#include "sysblock/sheet/GridColumns.h"

#include <wx/dcscreen.h>
#include <wx/grid.h>

#include <algorithm>

// At 96 DPI, 720 twips give 48 pixels; fractions are cut off.
int g_fTwipsToPixels(int twips) { return twips * wxScreenDC().GetPPI().x / 1440; }

void g_fSizeGridColumns(wxGrid& grid, const std::vector<int>& widths) {
  const wxFont font = grid.GetLabelFont();
  int column = 0;
  for (int width : widths) {
    int caption = 0;
    grid.GetTextExtent(grid.GetColLabelValue(column), &caption, nullptr, nullptr, nullptr, &font);
    grid.SetColSize(column++, std::max(width, caption + grid.FromDIP(16)));
  }
}
