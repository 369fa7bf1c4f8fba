// The logic every grid table shares, over its grid: selection, copy, cut,
// delete and paste through the table clipboard stream, undo and redo of
// grid edits, sorting by a header click, and the find sheet's requests.
// What rows mean, how cells are checked and written to the data, and which
// cells may be edited is the derived table's. Row 0 is the header and
// column 0 the row numbers; neither is ever copied, searched, cleared or
// pasted into.
#pragma once
#include <vector>

#include "app/undo/UndoCommand.h"
#include "tables/GridCellClip.h"
#include "tables/TableGrid.h"

// The find sheet's values of one request.
struct tagTableFindOptions {
  wxString find;  // for go to line: the line number text
  wxString replace;
  bool down = true;
  bool matchCase = false;
  bool wholeWord = false;
};

// A table's warning box over the main window.
void g_fTableWarning(int stringId);

class CTableView {
 public:
  // Rows a table may hold, header included, as the clipboard stream counts them.
  static constexpr int kMaxRows = 65536;

  explicit CTableView(ITableGrid& grid);
  virtual ~CTableView() = default;
  CTableView(const CTableView&) = delete;
  CTableView& operator=(const CTableView&) = delete;

  ITableGrid& GetGrid() { return m_grid; }
  const ITableGrid& GetGrid() const { return m_grid; }
  UNDO::CommandHistory& GetHistory() { return m_history; }
  const UNDO::CommandHistory& GetHistory() const { return m_history; }
  int GetHiddenColumn() const { return m_hiddenColumn; }
  void SetMonitorState(bool on) { m_monitorState = on; }
  void SetOnlineEditState(int mode) { m_onlineEditState = mode; }

  // What the derived table decides.
  virtual void AppendRows(int) {}
  // Whether a paste may add this many rows (false after telling the user why).
  virtual bool CanAppendRows(int) const { return true; }
  virtual void DeleteRow(int) {}
  // Removes the last `count` rows (undo of appended rows).
  virtual void RemoveLastRows(int count) {
    for (int i = 0; i < count; ++i) DeleteRow(m_grid.GetRowCount() - 1);
  }
  virtual void InsertRow(int) {}
  virtual void SaveGridToData() {}
  virtual void OnCellEdited(int, int) {}
  virtual void CheckData(int) {}
  virtual bool IsCellEditable(int, int) const { return true; }
  virtual bool IsColumnCopyable(int, int) const { return true; }
  // Whether a pasted text goes into a cell (a table may refuse texts its
  // cell's list does not hold).
  virtual bool CanPasteText(int row, int column, const wxString&) const { return IsCellEditable(row, column); }
  virtual bool IsEditable() const { return true; }
  virtual bool CanReplace() const { return true; }
  virtual wxString GetClipboardFormat() const { return wxString(); }
  virtual void FillGrid() {}
  virtual int GetFileID() const { return 0; }
  // The document's modified flag and title follow every recorded edit.
  virtual void MarkModified() {}
  virtual void ColorCells(int, int, long) {}
  virtual void OnCellRestored(int row, int column) { OnCellEdited(row, column); }
  // Sorts rows 1..lastRow on the column in the current direction, whole
  // rows moving; keys compare as texts in any letter case.
  virtual void SortByColumn(int column, int lastRow);
  virtual wxString SortKey(int, const wxString& text) const { return text; }
  // A table that is never sorted ignores header clicks.
  virtual bool IsSortable() const { return true; }
  // Whether a header click sorts now (not while the table is locked).
  virtual bool CanSortByHeader() const { return IsEditable(); }
  // A header click on a column whose order means nothing changes nothing.
  virtual bool IsColumnSortable(int) const { return true; }
  // Whether an editor may open on a cell now.
  virtual bool CanOpenEditor(int row, int column) const { return IsEditable() && IsCellEditable(row, column); }
  // The rows 1..order.size() were sorted: row i + 1 now holds what row
  // order[i] + 1 held. The default writes the grid back into the data.
  virtual void OnRowsSorted(const std::vector<int>&) { SaveGridToData(); }
  virtual void RenumberRows(int) {}
  virtual bool IsColumnPrinted(int column) const { return column != m_hiddenColumn; }
  // Widest text an editor of the column takes.
  virtual int GetEditLimit(int) const { return 128; }
  virtual void DeleteSelection();

  // The selection with each pair in ascending order.
  tagTableSelection GetSelection() const;

  // Recording: edits already made are pushed, never executed again.
  void AddGridCommand(int kind, std::vector<int> rows, std::vector<tagGridCellData> cells);
  // The cursor cell's editing began / ended (recorded when its text changed).
  void BeginCellEdit();
  void RecordCellEdit();
  bool IsRecording() const { return m_recordEdits; }
  // Undo and redo record nothing new while they run.
  class NoRecording {
   public:
    explicit NoRecording(CTableView& view) : m_view(view), m_was(view.m_recordEdits) {
      view.m_recordEdits = false;
    }
    ~NoRecording() { m_view.m_recordEdits = m_was; }

   private:
    CTableView& m_view;
    bool m_was;
  };

  void Undo();
  void Redo();
  bool CanUndo() const { return !m_grid.IsEditing() && m_history.CanUndo(); }
  bool CanRedo() const { return !m_grid.IsEditing() && m_history.CanRedo(); }

  void SelectAll();
  void SelectCell(int row, int column);
  void ClearRowMarks();
  void WriteRowNumbers(int fromRow);

  // Copy, cut and delete of the selection; paste at the cursor. Paste
  // answers false when it changed nothing (the user was told why).
  bool CanCopy() const;
  bool CanPaste() const;
  bool HasClearableCells() const;
  std::vector<tagGridCellData> CopyCells() const;
  void Copy();
  void Cut();
  void Delete();
  bool Paste();
  // The paste of records read from the clipboard.
  bool PasteCells(const std::vector<tagGridCellData>& cells);

  // A click on a column header.
  void SortOnColumn(int column);
  bool IsSortAscending() const { return m_sortAscending; }

  // The find sheet's requests (EnumFindRequest).
  void HandleFindRequest(int request, const tagTableFindOptions& options);
  bool FindFrom(const tagTableFindOptions& options);
  bool FindNextWrap(const tagTableFindOptions& options);
  bool CurrentCellMatches(const tagTableFindOptions& options) const;
  int ReplaceInCell(const tagTableFindOptions& options);
  int ReplaceAll(const tagTableFindOptions& options);
  bool GoToLine(const wxString& lineText);

 protected:
  void SetHiddenColumn(int column) { m_hiddenColumn = column; }
  bool IsMonitorState() const { return m_monitorState; }
  int GetOnlineEditState() const { return m_onlineEditState; }
  // Puts text into a cell and commits it as typed text is.
  void PasteCell(const tagGridCellData& cell, int rowOffset);
  bool CellMatches(int row, int column, const tagTableFindOptions& options) const;
  void ReplayHistory(bool redo);

  ITableGrid& m_grid;

 private:
  UNDO::CommandHistory m_history{1000};
  int m_hiddenColumn = -1;
  wxString m_editStartText;
  bool m_recordEdits = true;
  bool m_monitorState = false;
  int m_onlineEditState = 0;
  bool m_sortAscending = false;
  std::vector<int> m_sortOrder;  // of the last SortByColumn
};
