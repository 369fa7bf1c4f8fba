// The trajectory monitor's form: the path graph over three fifths of the
// height, the caption, and the grid of the eight segments below (two
// header rows, one row per segment).
#pragma once
#include <wx/panel.h>

#include <array>

#include "tables/trajectory/TrajectoryRegisters.h"

class CPathGraphCtrl;
class wxGrid;
class wxStaticText;

class CTrajectoryPanel : public wxPanel {
 public:
  explicit CTrajectoryPanel(wxWindow* parent);

  CPathGraphCtrl* GetGraph() const { return m_graph; }
  wxGrid* GetGrid() const { return m_grid; }
  wxStaticText* GetCaption() const { return m_caption; }
  void ShowRows(const std::array<tagTrajectoryRow, kTrajectorySegments>& rows);
  // The segment numbers' column in the monitored values' colour (0: plain).
  void SetNumberColour(uint32_t colour);
  // Places the three parts for the client size.
  void LayoutControls();

 private:
  void InitGrid();

  CPathGraphCtrl* m_graph;
  wxStaticText* m_caption;
  wxGrid* m_grid;
};
