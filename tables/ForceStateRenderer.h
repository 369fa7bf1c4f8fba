// Current-value cells of the monitor pane: the text, and before it a small
// mark telling whether the element is forced wholly, partly or through
// other elements.
#pragma once
#include <wx/grid.h>

class CForceStateRenderer : public wxGridCellStringRenderer {
 public:
  explicit CForceStateRenderer(int state) : m_state(state) {}
  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override;
  wxGridCellRenderer* Clone() const override { return new CForceStateRenderer(m_state); }
  int GetState() const { return m_state; }

 private:
  int m_state;
};
