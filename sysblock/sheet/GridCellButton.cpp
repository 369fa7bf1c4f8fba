/*
 * Draws an ellipsis button inside a grid cell and turns clicks on it into a queued grid event.
 * ButtonRect serves both the drawing and the hit test, so the painted button and the clickable
 * area stay the same.
 */
#include "sysblock/sheet/GridCellButton.h"

#include <wx/combobox.h>
#include <wx/dc.h>
#include <wx/renderer.h>
#include <wx/utils.h>

wxDEFINE_EVENT(EVT_GRID_CELL_BUTTON, wxGridEvent);

namespace {
bool HasButton(wxGrid& grid, int row, int col) {
  wxGridCellRenderer* renderer = grid.GetCellRenderer(row, col);
  const bool ours = dynamic_cast<CCellButtonRenderer*>(renderer) != nullptr;
  // GetCellRenderer hands out a counted reference, which has to be released here or the renderer
  // leaks.
  if (renderer) renderer->DecRef();
  return ours;
}
}  // namespace

wxRect CCellButtonRenderer::ButtonRect(const wxRect& cell) {
  // One and a half times the cell height, but no wider than the cell: a 100 by 20 cell gets a 30
  // pixel button starting 70 pixels in.
  const int width = std::min(cell.height + cell.height / 2, cell.width);
  return wxRect(cell.GetRight() - width + 1, cell.y, width, cell.height);
}

void CCellButtonRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row,
                               int col, bool isSelected) {
  const wxRect button = ButtonRect(rect);
  // The text goes first, so the button covers whatever reaches under it.
  wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
  wxRendererNative::Get().DrawPushButton(&grid, dc, wxRect(button).Deflate(1), 0);
  dc.SetTextForeground(grid.GetForegroundColour());
  dc.DrawLabel("...", button, wxALIGN_CENTER);
}

wxSize CCellButtonRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) {
  wxSize size = wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
  size.x += size.y * 2;
  return size;
}

void g_fSetCellButton(wxGrid& grid, int row, int col, bool button) {
  grid.SetCellRenderer(row, col, button ? new CCellButtonRenderer : new wxGridCellStringRenderer);
  // Applies in both cases: taking the button away leaves the cell read-only.
  grid.SetReadOnly(row, col, true);
}

void g_fEnableCellButtons(wxGrid& grid) {
  grid.Bind(wxEVT_GRID_CELL_LEFT_CLICK, [&grid](wxGridEvent& event) {
    // Lets the grid do its normal click handling, such as moving the cursor.
    event.Skip();
    const int row = event.GetRow(), col = event.GetCol();
    if (!HasButton(grid, row, col)) return;
    const wxRect cell = grid.CellToRect(row, col);
    // Where the mouse is on the cells (the event's position is not always
    // relative to the cell area).
    const wxPoint at = grid.CalcUnscrolledPosition(grid.GetGridWindow()->ScreenToClient(wxGetMousePosition()));
    if (!CCellButtonRenderer::ButtonRect(cell).Contains(at)) return;
    wxGridEvent press(grid.GetId(), EVT_GRID_CELL_BUTTON, &grid, row, col);
    // Queued rather than sent, so the handler runs after the grid has finished with the click.
    grid.GetEventHandler()->AddPendingEvent(press);
  });
}

void g_fCommitChoicesAtOnce(wxGrid& grid) {
  grid.Bind(wxEVT_GRID_EDITOR_CREATED, [&grid](wxGridEditorCreatedEvent& event) {
    if (auto* choice = dynamic_cast<wxComboBox*>(event.GetControl()))
      choice->Bind(wxEVT_COMBOBOX, [&grid](wxCommandEvent& pick) {
        pick.Skip();
        // Deferred so the editor is not hidden inside its own event; it may have closed meanwhile,
        // hence the check.
        grid.CallAfter([&grid] {
          if (grid.IsCellEditControlEnabled()) grid.SaveEditControlValue(), grid.HideCellEditControl();
        });
      });
    event.Skip();
  });
}
