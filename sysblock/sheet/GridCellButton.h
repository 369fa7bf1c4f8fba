// A grid cell with an ellipsis button at its right edge: the cell shows its
// text, and a click on the button raises EVT_GRID_CELL_BUTTON (a wxGridEvent
// with the cell's row and column) at the grid.
#pragma once
#include <wx/grid.h>

wxDECLARE_EVENT(EVT_GRID_CELL_BUTTON, wxGridEvent);

class CCellButtonRenderer : public wxGridCellStringRenderer {
 public:
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
  wxGridCellRenderer* Clone() const override { return new CCellButtonRenderer; }

  // Where the button lies in a cell's rectangle.
  static wxRect ButtonRect(const wxRect& cell);
};

// Gives the cell a button (or takes it away); a cell with a button is read-only.
void g_fSetCellButton(wxGrid& grid, int row, int col, bool button);
// Makes clicks on the buttons of `grid` raise EVT_GRID_CELL_BUTTON.
void g_fEnableCellButtons(wxGrid& grid);
// A choice made in a drop-down cell editor of `grid` is taken at once (the
// cell's change event follows), not only when the cell is left.
void g_fCommitChoicesAtOnce(wxGrid& grid);
