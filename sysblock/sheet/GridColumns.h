// Column widths of the system block pages' grids.
#pragma once
#include <initializer_list>
#include <vector>

class wxGrid;

// Pixels of a width given in twips (1/1440 inch), at the screen's DPI.
int g_fTwipsToPixels(int twips);
// Gives the columns the widths in order, each at least as wide as its caption.
void g_fSizeGridColumns(wxGrid& grid, const std::vector<int>& widths);
inline void g_fSizeGridColumns(wxGrid& grid, std::initializer_list<int> widths) {
  g_fSizeGridColumns(grid, std::vector<int>(widths));
}
