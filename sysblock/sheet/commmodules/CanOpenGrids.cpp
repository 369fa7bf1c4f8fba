/*
 * Gives the CANopen grids a common look and resets their contents. The number of widths sets the
 * number of columns; captions are matched to them from the left.
 */
#include "sysblock/sheet/commmodules/CanOpenGrids.h"

#include <wx/grid.h>
#include <wx/tokenzr.h>

#include <vector>

#include "sysblock/sheet/GridColumns.h"

void g_fSetUpCanOpenGrid(wxGrid& grid, int rows, const wxString& header, std::initializer_list<int> twips) {
  grid.CreateGrid(rows, static_cast<int>(twips.size()));
  g_fStyleCanOpenGrid(grid, header, twips);
}

void g_fStyleCanOpenGrid(wxGrid& grid, const wxString& header, std::initializer_list<int> twips) {
  grid.HideRowLabels();
  grid.EnableEditing(false);
  grid.DisableDragRowSize();
  grid.SetSelectionMode(wxGrid::wxGridSelectRows);
  // Empty captions are kept as tokens: "a||c" leaves column 1 blank instead of moving "c" into it.
  wxStringTokenizer captions(header, "|", wxTOKEN_RET_EMPTY_ALL);
  for (int column = 0; column < static_cast<int>(twips.size()) && captions.HasMoreTokens(); ++column)
    grid.SetColLabelValue(column, captions.GetNextToken());
  std::vector<int> pixels;
  for (int width : twips) pixels.push_back(g_fTwipsToPixels(width));
  g_fSizeGridColumns(grid, pixels);
}

void g_fClearCanOpenGrid(wxGrid& grid, int rows) {
  // Rows are added or removed at the end only; ClearGrid then empties the cells that remain,
  // including any row numbers.
  if (grid.GetNumberRows() > rows) grid.DeleteRows(rows, grid.GetNumberRows() - rows);
  if (grid.GetNumberRows() < rows) grid.AppendRows(rows - grid.GetNumberRows());
  grid.ClearGrid();
}
