// The element monitor table's grid: the table base's grid with the monitor
// columns, the forced-state marks of the current values, and each cell's
// editor (a list for data types, formats and BOOL values).
#pragma once
#include "tables/ElemMonSheet.h"
#include "tables/base/TableGridWindow.h"

class CElemMonTableGrid : public CTableGridWindow {
 public:
  explicit CElemMonTableGrid(wxWindow* parent);

  void SetForceState(int row, int state) override;
  // The editor the cell opens with, as the sheet decided.
  void SetCellEdit(int row, int column, const CElemMonSheet::CellEdit& edit);
};
