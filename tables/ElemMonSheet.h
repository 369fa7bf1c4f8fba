// The element monitor pane's logic over its grid: rows of elements with
// data type, display format, current and new value; committing edited
// cells, row commands, copy/paste and fills, write/force/unforce of rows,
// and the exchange with the monitor buffer. The window only forwards grid
// events here.
#pragma once
#include <vector>

#include "tables/ElemMonGrid.h"
#include "tables/GridCellClip.h"
#include "tables/WriteForceBatch.h"

class CElemMonArray;
class CElemMonItem;
class CMonitElemBuffer;
class CSoftAddrMap;

class CElemMonSheet {
 public:
  CElemMonSheet(IElemMonGrid& grid, CElemMonArray& rows);

  // Model, force table, global variables and message owner in use.
  void SetContext(const tagElemBatchContext& context) { m_context = context; }
  // 1: element names are shown as symbols where the global variables have one.
  void SetShowSymbol(int way) { m_showSymbol = way; }
  void SetMonitorMode(bool on);
  bool IsMonitorMode() const { return m_monitorMode; }
  bool IsWatchListChanged() const { return m_watchListChanged; }
  void SetWatchListChanged(bool changed) { m_watchListChanged = changed; }

  void FillGrid();
  // An element added from an editor.
  void AddElement(const wxString& name, int dataType);

  // Whether a cell can be edited, and its drop-down list ("" for none).
  struct CellEdit {
    bool editable = false;
    wxString list;
  };
  CellEdit PrepareCell(int row, int column) const;
  // The warning a double click on a cell that cannot be edited gives ("" for none).
  wxString DoubleClickRefusal(int row, int column) const;
  // The user ended editing a cell or picked from its list.
  void OnEditEnded(int row, int column);
  // Stores a changed cell in its row and reformats the cells depending on it.
  void OnCellChanged(int row, int column);

  void InsertRow(int before);
  void AppendRows(int count);
  // Deletes the rows; the table always keeps one (then emptied).
  void DeleteRows(int first, int last);
  // Takes one row out of the data and the grid, even the last one (undo
  // of an inserted or appended row).
  void RemoveRow(int row);
  // Stores one cell of a row in its item, as typed text is.
  void CommitCell(int row, int column);
  // The row's cells into its item, after its rows were sorted in the grid.
  void StoreGridRow(int row);
  void RenumberFrom(int row);

  struct MenuStates {
    bool copyFill = false, sequenceFill = false, cut = false, copy = false, paste = false,
         selectAll = false;
  };
  MenuStates GetMenuStates(const tagElemMonSelection& selection, int cursorRow, int cursorColumn,
                           bool clipboardHasCells) const;

  // Copy gathers names, types, formats and new values of the selection.
  std::vector<tagGridCellData> CopyCells(const tagElemMonSelection& selection) const;
  bool HasClearableCells(const tagElemMonSelection& selection) const;
  void ClearSelection(const tagElemMonSelection& selection);
  // Cells keep their columns and move to the cursor row; false (after a
  // warning) when the cursor is in another column than the first cell's.
  bool Paste(const std::vector<tagGridCellData>& cells, int cursorRow, int cursorColumn);
  // Whether a pasted or filled text may go into a cell: a data type or
  // format only when the row's list holds it.
  bool CanPasteCell(int row, int column, const wxString& text) const;
  void CopyFill(const tagElemMonSelection& selection);
  // D10 on the first row fills D11, D12, ... below (octal for X and Y).
  void SequenceFill(const tagElemMonSelection& selection);

  // Write or force the rows first..last (all rows: 1..count), unforce them.
  void WriteOrForce(int first, int last, bool force, IElemCommandSender& sender);
  void Unforce(int first, int last, IElemCommandSender& sender);
  int GetLastRow() const { return m_grid.GetRowCount() - 1; }

  // Registers the visible rows to watch; false when there is none or the
  // buffer refused them (the flag stays set: the next tick retries).
  bool AddToMonitBuf(CMonitElemBuffer* buffer);
  // The same rows as the buffer's whole watched set (a monitor table's
  // document, which the frame registers before the pane adds its own).
  bool WatchVisibleRows(CMonitElemBuffer* buffer);
  // Shows the buffer's values (or the forced ones) in the visible rows.
  bool ReadMonitBuf(const CMonitElemBuffer* buffer);
  void ShowMonitorValues(int top, int bottom, const CSoftAddrMap& values);

 private:
  CElemMonItem* Item(int row) const;
  // The visible rows' elements in decimal; false without data rows.
  bool CollectVisibleRows(CSoftAddrMap& map) const;
  wxString AddressOf(const wxString& name) const;
  bool IsWritable(const wxString& address) const;
  void FillRow(int row);
  void CommitNameCell(int row, int column);
  void CommitValueCell(int row, int column);
  void ReformatCell(int row, int column, int format, int dataType);
  void MarkCellError(int row, int column, int result);
  bool IsCellClearable(int row, int column) const;
  void RecheckRows(int first, int last);

  IElemMonGrid& m_grid;
  CElemMonArray& m_rows;
  tagElemBatchContext m_context;
  int m_showSymbol = 0;
  bool m_monitorMode = false;
  bool m_watchListChanged = false;
};
