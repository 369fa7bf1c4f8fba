// What a table's logic needs of its grid, so that it runs against an
// in-memory grid in tests. Rows and columns are numbered as the tables
// number them: row 0 is the header, column 0 the row numbers (the window
// maps them onto its labels); data rows and columns start at 1.
#pragma once
#include <wx/string.h>

// A rectangle of cells, rows and columns in ascending order.
struct tagTableSelection {
  int row1 = 0, row2 = 0, col1 = 0, col2 = 0;
};

class ITableGrid {
 public:
  virtual ~ITableGrid() = default;
  virtual int GetRowCount() const = 0;  // header included
  virtual void SetRowCount(int rows) = 0;
  virtual void InsertRowAt(int row) = 0;
  virtual void RemoveRowAt(int row) = 0;
  virtual wxString GetText(int row, int column) const = 0;
  virtual void SetText(int row, int column, const wxString& text) = 0;
  // Flagged cells are shown in dark red.
  virtual void SetErrorMark(int row, int column, bool marked) = 0;
  // Force state picture of a value cell (EnumForceQueryResult); monitor grids only.
  virtual void SetForceState(int, int) {}
  // First and last data rows on screen (0, -1 when none).
  virtual void GetVisibleRows(int* top, int* bottom) const = 0;

  // What the grid table views use besides.
  virtual int GetColumnCount() const { return 0; }  // row-number column included
  virtual void GetCursor(int* row, int* column) const { *row = *column = 0; }
  virtual void SetCursor(int, int) {}
  // The selected rectangle; the cursor cell when nothing more is selected.
  virtual tagTableSelection GetSelection() const {
    tagTableSelection s;
    GetCursor(&s.row1, &s.col1);
    s.row2 = s.row1;
    s.col2 = s.col1;
    return s;
  }
  virtual void SelectRange(int, int, int, int) {}
  // Whole rows marked as selected (go to line, row-number clicks).
  virtual void SetRowMark(int, bool) {}
  virtual void ClearRowMarks() {}
  // Scrolls so that the row is on screen.
  virtual void ShowRow(int) {}
  virtual void SetColumnHidden(int, bool) {}
  // Shows `columns` cells from (row, column) on as one (1: each on its own).
  virtual void SpanCells(int, int, int) {}
  // Many cells change between these two; the grid paints once at the end.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}
  // An in-place editor is open; committing stores its text and ends it.
  virtual bool IsEditing() const { return false; }
  virtual void CommitEdit() {}
};

// Holds a grid's painting while it lives.
class CGridUpdate {
 public:
  explicit CGridUpdate(ITableGrid& grid) : m_grid(grid) { m_grid.BeginUpdate(); }
  ~CGridUpdate() { m_grid.EndUpdate(); }
  CGridUpdate(const CGridUpdate&) = delete;
  CGridUpdate& operator=(const CGridUpdate&) = delete;

 private:
  ITableGrid& m_grid;
};
