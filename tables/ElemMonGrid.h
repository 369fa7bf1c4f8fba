// What the element monitor pane needs of its grid, so that its logic runs
// against an in-memory grid in tests. Row 0 is the header; columns follow
// the pane's layout (ElemMonColumn).
#pragma once
#include <wx/string.h>

enum ElemMonColumn {
  MON_COL_NUMBER = 0,
  MON_COL_NAME = 1,
  MON_COL_TYPE = 2,
  MON_COL_FORMAT = 3,
  MON_COL_CURRENT = 4,
  MON_COL_NEW = 5,
  MON_COL_ERROR = 6,  // hidden: the row's check result
  MON_COL_COUNT = 7,
};

class IElemMonGrid {
 public:
  virtual ~IElemMonGrid() = default;
  virtual int GetRowCount() const = 0;  // header included
  virtual void SetRowCount(int rows) = 0;
  virtual void InsertRowAt(int row) = 0;
  virtual void RemoveRowAt(int row) = 0;
  virtual wxString GetText(int row, int column) const = 0;
  virtual void SetText(int row, int column, const wxString& text) = 0;
  // Invalid names and values are underlined in dark red.
  virtual void SetErrorMark(int row, int column, bool marked) = 0;
  // Force state picture of the current value cell (EnumForceQueryResult).
  virtual void SetForceState(int row, int state) = 0;
  // First and last data rows on screen (0, -1 when none).
  virtual void GetVisibleRows(int* top, int* bottom) const = 0;
};

// A rectangle of cells, rows and columns in ascending order.
struct tagElemMonSelection {
  int row1 = 0, row2 = 0, col1 = 0, col2 = 0;
};
