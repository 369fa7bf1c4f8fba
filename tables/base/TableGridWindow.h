// The grid window of a table: a toolkit grid whose column labels are the
// header row and whose row labels are the row-number column, so the table's
// logic keeps its numbering (row 0 header, column 0 row numbers). It
// forwards the user's clicks, keys and edits to the table's logic.
#pragma once
#include <wx/grid.h>

#include <functional>

#include "tables/TableGrid.h"

class CTableView;

class CTableGridWindow : public wxGrid, public ITableGrid {
 public:
  // `columns` counts the row-number column.
  CTableGridWindow(wxWindow* parent, int columns);

  // The logic the events go to (not owned).
  void SetTable(CTableView* table) { m_table = table; }
  // The user ended editing a cell; a key the table may take (true: taken);
  // the context menu at a point of the grid.
  std::function<void(int row, int column)> onCellEdited;
  std::function<bool(int keyCode)> onKey;
  std::function<void(const wxPoint&)> onContextMenu;

  int GetRowCount() const override { return GetNumberRows() + 1; }
  void SetRowCount(int rows) override;
  void InsertRowAt(int row) override;
  void RemoveRowAt(int row) override;
  wxString GetText(int row, int column) const override;
  void SetText(int row, int column, const wxString& text) override;
  void SetErrorMark(int row, int column, bool marked) override;
  void GetVisibleRows(int* top, int* bottom) const override;
  int GetColumnCount() const override { return GetNumberCols() + 1; }
  void GetCursor(int* row, int* column) const override;
  void SetCursor(int row, int column) override;
  tagTableSelection GetSelection() const override;
  void SelectRange(int row1, int col1, int row2, int col2) override;
  void SetRowMark(int row, bool marked) override;
  void ClearRowMarks() override;
  void ShowRow(int row) override;
  void SetColumnHidden(int column, bool hidden) override;
  void SpanCells(int row, int column, int columns) override;
  void BeginUpdate() override { BeginBatch(); }
  void EndUpdate() override { EndBatch(); }
  bool IsEditing() const override;
  void CommitEdit() override;

 private:
  void OnEditorShown(wxGridEvent& event);
  void OnCellChanged(wxGridEvent& event);
  void OnLabelLeftClick(wxGridEvent& event);
  void OnRightClick(wxGridEvent& event);
  void OnEmptyAreaRightDown(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);

  CTableView* m_table = nullptr;
};
