// The element monitor table's logic: the monitor pane's rules
// (CElemMonSheet) over the table base's grid, so the table also has undo
// and redo of its edits, fills, pastes and row commands, the header sort,
// find and replace and printing. Every command that changes rows or cells
// is recorded after it ran; undo and redo put the texts back through the
// sheet's commit, so every restored cell is checked again.
#pragma once
#include <functional>

#include "tables/ElemMonSheet.h"
#include "tables/base/TableView.h"

class CElemMonTable : public CTableView {
 public:
  CElemMonTable(ITableGrid& grid, CElemMonArray& rows);

  CElemMonSheet& GetSheet() { return m_sheet; }
  const CElemMonSheet& GetSheet() const { return m_sheet; }
  // Called after every recorded change: the document's modified flag and title.
  std::function<void()> onModified;

  // CTableView
  void AppendRows(int count) override { m_sheet.AppendRows(count); }
  void DeleteRow(int row) override { m_sheet.RemoveRow(row); }
  void InsertRow(int row) override;
  void SaveGridToData() override;
  void OnCellEdited(int row, int column) override;
  bool IsCellEditable(int row, int column) const override;
  bool CanOpenEditor(int row, int column) const override;
  bool CanPasteText(int row, int column, const wxString& text) const override;
  bool IsColumnCopyable(int column, int) const override;
  wxString GetClipboardFormat() const override;
  void FillGrid() override;
  void MarkModified() override {
    if (onModified) onModified();
  }
  wxString SortKey(int column, const wxString& text) const override;
  void RenumberRows(int from) override { m_sheet.RenumberFrom(from); }

  // The user ended editing a cell (typed, or chosen from its list).
  void AfterEdit(int row, int column);
  // Down on the last row, Enter: true when the key was taken.
  bool OnKeyDown(int keyCode);
  // Edit > Insert Row, Delete Row, Append Row.
  void InsertRowCommand();
  void DeleteRowsCommand();
  void AppendRowCommand();
  // Copy Fill, or Sequence Fill (D10 on the first row fills D11, D12, ...).
  void FillCommand(bool sequence);
  // An element added from an editor, as a new last row. The undo history
  // is emptied: undoing an earlier append would take the new row away.
  void AddElement(const wxString& name, int dataType);
  // Replaces the rows with a spreadsheet's; the undo history is emptied,
  // since its commands name rows that no longer hold what they recorded.
  bool ImportFile(const wxString& path);
  // Printed widths in characters of the seven columns (the last hidden).
  static const std::vector<int>& PrintWidths();

 private:
  // The editable columns of rows first..last, to record a change of them.
  std::vector<tagGridCellData> RowTexts(int first, int last) const;
  // Records the rows of `before` of which a cell changed since.
  void RecordChangedRows(std::vector<tagGridCellData> before);

  CElemMonArray& m_rows;
  CElemMonSheet m_sheet;
};
