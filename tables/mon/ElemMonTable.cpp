/*
 * Connects the shared table commands to the monitor sheet, which does the actual work on grid and
 * rows. Commands change the table through the sheet and record what undo needs. Changes to which
 * elements are listed also raise the sheet's watch list flag, which the document tests when it
 * next fills the watch buffer.
 */
#include "tables/mon/ElemMonTable.h"

#include <wx/defs.h>

#include <algorithm>

#include "platform/datamodel/ElemAddressSort.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "tables/base/GridCommand.h"
#include "tables/mon/ElemMonExchange.h"

// The sheet works on the same grid and row array as this table, so both must outlive it.
CElemMonTable::CElemMonTable(ITableGrid& grid, CElemMonArray& rows)
    : CTableView(grid), m_rows(rows), m_sheet(grid, rows) {
  SetHiddenColumn(MON_COL_ERROR);
}

const std::vector<int>& CElemMonTable::PrintWidths() {
  static const std::vector<int> widths = {10, 18, 18, 18, 25, 18, 0};
  return widths;
}

void CElemMonTable::FillGrid() {
  CGridUpdate update(m_grid);
  m_sheet.FillGrid();
}

void CElemMonTable::InsertRow(int row) {
  // Row 0 becomes 1, and with 3 rows a request for row 9 becomes 4, just after the last. The
  // command records this corrected number.
  const int at = std::clamp(row, 1, m_rows.GetSize() + 1);
  if (IsRecording()) AddGridCommand(GRID_CMD_INSERT_ROWS, {at}, {});
  m_sheet.InsertRow(at);
}

void CElemMonTable::SaveGridToData() {
  for (int row = 1; row <= std::min(m_grid.GetRowCount() - 1, m_rows.GetSize()); ++row)
    m_sheet.StoreGridRow(row);
  // The marks of bad cells stay with their cells, not with the moved rows.
  m_sheet.FillGrid();
  // The rows may hold other elements now, so they must be registered for watching again.
  m_sheet.SetWatchListChanged(true);
}

void CElemMonTable::OnCellEdited(int row, int column) {
  if (row < 1) return;
  m_sheet.OnCellChanged(row, column);
  // Only the name decides which element is watched; the other columns leave the watch list alone.
  if (column == MON_COL_NAME) m_sheet.SetWatchListChanged(true);
}

bool CElemMonTable::IsCellEditable(int row, int column) const {
  // Data type and format are chosen from lists, never typed or replaced.
  return (column == MON_COL_NAME || column == MON_COL_NEW) && m_sheet.PrepareCell(row, column).editable;
}

bool CElemMonTable::CanOpenEditor(int row, int column) const { return m_sheet.PrepareCell(row, column).editable; }

bool CElemMonTable::CanPasteText(int row, int column, const wxString& text) const {
  // These two columns refuse typing but accept a pasted text that the sheet finds fitting.
  if (column == MON_COL_TYPE || column == MON_COL_FORMAT) return m_sheet.CanPasteCell(row, column, text);
  return IsCellEditable(row, column);
}

bool CElemMonTable::IsColumnCopyable(int column, int) const {
  return column != MON_COL_NUMBER && column != MON_COL_CURRENT && column != MON_COL_ERROR;
}

wxString CElemMonTable::GetClipboardFormat() const { return kElemMonClipFormat; }

wxString CElemMonTable::SortKey(int column, const wxString& text) const {
  // Names are compared by a derived key, other columns by their plain text.
  return column == MON_COL_NAME ? g_fMakeSortKey(text) : text;
}

// --- commands -------------------------------------------------------------

void CElemMonTable::AfterEdit(int row, int column) {
  if (row < 1) return;
  wxString text = m_grid.GetText(row, column);
  // The trimmed text is put back before OnEditEnded, which gets only the cell's position.
  m_grid.SetText(row, column, text.Trim(true).Trim(false));
  RecordCellEdit();
  m_sheet.OnEditEnded(row, column);
}

// Returns true if the key was used up here. Down acts only on the last row, where it appends one;
// Enter walks through the input cells and on to the next row.
bool CElemMonTable::OnKeyDown(int keyCode) {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  const int lastRow = m_grid.GetRowCount() - 1;
  if (keyCode == WXK_DOWN) {
    if (row != lastRow || row < 1) return false;
    AppendRowCommand();
    m_grid.SetCursor(row + 1, column);
    BeginCellEdit();
    return true;
  }
  if (keyCode != WXK_RETURN && keyCode != WXK_NUMPAD_ENTER) return false;
  if (row < 1) return false;
  if (column == MON_COL_NEW) {
    // Enter on the new value of the last row needs a row to move on to.
    if (row == lastRow) AppendRowCommand();
    m_grid.SetCursor(row + 1, MON_COL_NAME);
  } else {
    // Enter on the format skips the current value, which is not typed, and goes to the new value.
    // Other columns step one to the right.
    m_grid.SetCursor(row, column == MON_COL_FORMAT || column == MON_COL_CURRENT ? MON_COL_NEW : column + 1);
  }
  BeginCellEdit();
  return true;
}

void CElemMonTable::InsertRowCommand() {
  const tagTableSelection s = GetSelection();
  InsertRow(std::max(s.row2, 1));
  MarkModified();
}

void CElemMonTable::AppendRowCommand() {
  // The limit counts the header as well.
  if (m_grid.GetRowCount() >= kMaxRows) return;
  // The count before appending is the number of the new row.
  const int row = m_grid.GetRowCount();
  m_sheet.AppendRows(1);
  AddGridCommand(GRID_CMD_APPEND_ROWS, {row}, {});
}

void CElemMonTable::DeleteRowsCommand() {
  const tagTableSelection s = GetSelection();
  const int first = std::max(s.row1, 1);
  const int last = std::min(s.row2, m_grid.GetRowCount() - 1);
  if (first > last) return;
  CGridUpdate update(m_grid);
  std::vector<int> rows;
  std::vector<tagGridCellData> cells;
  // Runs from the bottom up, so that removing a row leaves the numbers of those still to come
  // unchanged. With 3 rows all selected, rows 3 and 2 are removed and row 1 is emptied.
  for (int row = last; row >= first; --row) {
    if (m_rows.GetSize() <= 1) {
      // The table keeps one row: it is emptied instead, and undo fills it again.
      std::vector<tagGridCellData> emptied = RowTexts(row, row);
      // The old texts were copied just above; the new ones are read after this call, so the
      // command holds both.
      m_sheet.DeleteRows(row, row);
      for (tagGridCellData& cell : emptied) cell.newText = m_grid.GetText(row, cell.column);
      cells.insert(cells.end(), emptied.begin(), emptied.end());
      break;
    }
    for (int column : {MON_COL_NAME, MON_COL_TYPE, MON_COL_FORMAT, MON_COL_NEW}) {
      const wxString text = m_grid.GetText(row, column);
      cells.push_back({column, row, text, text});
    }
    rows.insert(rows.begin(), row);
    m_sheet.RemoveRow(row);
  }
  // Put back row by row from the top, so each lands where it was.
  std::stable_sort(cells.begin(), cells.end(),
                   [](const tagGridCellData& a, const tagGridCellData& b) { return a.row < b.row; });
  AddGridCommand(GRID_CMD_DELETE_ROWS, std::move(rows), std::move(cells));
  // The row numbers are put right once, after all removals, from the first row that could have
  // changed.
  m_sheet.RenumberFrom(first);
  m_sheet.SetWatchListChanged(true);
  ClearRowMarks();
}

// Copies the input cells of the rows as old texts and leaves the new texts empty for
// RecordChangedRows. The header is skipped, and a first row beyond the last gives an empty result.
std::vector<tagGridCellData> CElemMonTable::RowTexts(int first, int last) const {
  std::vector<tagGridCellData> cells;
  for (int row = std::max(first, 1); row <= last && row < m_grid.GetRowCount(); ++row)
    for (int column : {MON_COL_NAME, MON_COL_TYPE, MON_COL_FORMAT, MON_COL_NEW}) {
      const wxString text = m_grid.GetText(row, column);
      cells.push_back({column, row, wxString(), text});
    }
  return cells;
}

void CElemMonTable::RecordChangedRows(std::vector<tagGridCellData> before) {
  // A changed row is recorded whole: putting its name back fits its type
  // and format anew, which the cells after it then restore.
  std::vector<tagGridCellData> changed;
  // Each pass takes the run of cells that share a row, so the cells of one row must lie together,
  // as RowTexts delivers them. For rows 3 and 4 the runs are 0 to 3 and 4 to 7; if only row 4
  // changed, just the second run is recorded.
  for (std::size_t first = 0; first < before.size();) {
    std::size_t end = first;
    bool rowChanged = false;
    for (; end < before.size() && before[end].row == before[first].row; ++end) {
      tagGridCellData& cell = before[end];
      cell.newText = m_grid.GetText(cell.row, cell.column);
      rowChanged = rowChanged || cell.newText != cell.oldText;
    }
    if (rowChanged) changed.insert(changed.end(), before.begin() + first, before.begin() + end);
    first = end;
  }
  // A fill that changed no text leaves no undo step.
  if (!changed.empty()) AddGridCommand(GRID_CMD_PASTE, {}, std::move(changed));
}

void CElemMonTable::FillCommand(bool sequence) {
  const tagTableSelection s = GetSelection();
  CGridUpdate update(m_grid);
  // The first selected row is the source, so the copy starts one below it. With a single row
  // selected it is empty and nothing is recorded.
  std::vector<tagGridCellData> before = RowTexts(s.row1 + 1, s.row2);
  if (sequence) m_sheet.SequenceFill(s);
  else m_sheet.CopyFill(s);
  RecordChangedRows(std::move(before));
}

void CElemMonTable::AddElement(const wxString& name, int dataType) {
  m_sheet.AddElement(name, dataType);
  // The new row has no command of its own, so the earlier undo steps are dropped.
  GetHistory().ClearAll();
}

bool CElemMonTable::ImportFile(const wxString& path) {
  // The import replaces all rows, so its single edits are not recorded. After success the history
  // is cleared, because its commands refer to rows that are gone; a failed import keeps it.
  NoRecording quiet(*this);
  if (!g_fElemMonImportFile(m_sheet, m_grid, m_rows, path)) return false;
  GetHistory().ClearAll();
  m_sheet.SetWatchListChanged(true);
  MarkModified();
  return true;
}
