/*
 * Draws a grid cell with a small red mark left of its text that shows how the element is forced.
 * m_state selects the mark; without forcing the cell is drawn as plain text. Draw and GetBestSize
 * reserve the same strip, so a change to one must be made in the other.
 */
#include "tables/ForceStateRenderer.h"

#include <wx/dc.h>

#include "platform/datamodel/monitor/ForceTable.h"

namespace {
constexpr int kMarkWidth = 11;
constexpr int kMarkHeight = 8;
}  // namespace

void CForceStateRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect,
                               int row, int col, bool isSelected) {
  if (m_state == FORCE_NONE) {
    wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);
    return;
  }
  // The strip is 15 pixels wide: the 11 of the mark and 2 on each side.
  wxRect text = rect;
  text.x += kMarkWidth + 4;
  text.width -= kMarkWidth + 4;
  // Fills the whole cell, because the string renderer below paints just the narrowed part. The
  // mark comes last, or the background would cover it.
  wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, isSelected);  // background
  wxGridCellStringRenderer::Draw(grid, attr, dc, text, row, col, isSelected);
  const wxRect mark(rect.x + 2, rect.y + (rect.height - kMarkHeight) / 2, kMarkWidth, kMarkHeight);
  // Whole: filled red; first part: left half; other part: right half;
  // through other elements: outlined.
  dc.SetPen(wxPen(*wxRED));
  dc.SetBrush(m_state == FORCE_COVERED ? *wxTRANSPARENT_BRUSH : wxBrush(*wxRED));
  switch (m_state) {
    case FORCE_FIRST_PART:
      // Fills 6 of the 11 pixels; the other half starts at pixel 5, so both include the middle
      // column.
      dc.DrawRectangle(mark.x, mark.y, mark.width / 2 + 1, mark.height);
      // The brush must be transparent now, or the outline drawn next would fill the whole mark.
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(mark);
      break;
    case FORCE_OTHER_PART:
      dc.DrawRectangle(mark.x + mark.width / 2, mark.y, mark.width - mark.width / 2, mark.height);
      dc.SetBrush(*wxTRANSPARENT_BRUSH);
      dc.DrawRectangle(mark);
      break;
    default:
      dc.DrawRectangle(mark);
      break;
  }
}

wxSize CForceStateRenderer::GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row,
                                        int col) {
  wxSize size = wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
  // Without the extra width, automatic column sizing would cut off the text of marked cells.
  if (m_state != FORCE_NONE) size.x += kMarkWidth + 4;
  return size;
}
