/*
 * Carries out the editing commands of a table on any ITableGrid: cell edits, undo and redo, copy,
 * cut, delete, paste and header sort. A change writes texts to the grid, reports them through
 * OnCellEdited and ends as a CGridCommand in m_history. The cursor and m_editStartText are shared
 * state: BeginCellEdit keeps the text at the cursor, and RecordCellEdit later compares against it,
 * so the cursor must not move to another cell in between. Composite operations hold NoRecording so
 * that their steps do not become commands of their own.
 */
#include "tables/base/TableView.h"

#include <algorithm>
#include <string>

#include "app/common/Clipboard.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "platform/datamodel/ElemAddressSort.h"
#include "tables/base/GridCommand.h"

namespace {
constexpr int IDS_OPERATION_FAILED = 63093;  // "Operation failed"
constexpr int IDS_PASTE_COLUMN = 62450;      // paste allowed only at the copied column
}  // namespace

void g_fTableWarning(int stringId) {
  g_fMessageBox(CResString(stringId), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
}

CTableView::CTableView(ITableGrid& grid) : m_grid(grid) {}

tagTableSelection CTableView::GetSelection() const {
  tagTableSelection s = m_grid.GetSelection();
  g_fOrderPair(s.row1, s.row2);
  g_fOrderPair(s.col1, s.col2);
  return s;
}

// A new change makes the undone commands unusable, so they are dropped first. This does not look
// at m_recordEdits, which lets PasteCells record its single command while it holds NoRecording.
void CTableView::AddGridCommand(int kind, std::vector<int> rows, std::vector<tagGridCellData> cells) {
  m_history.ClearRedo();
  m_history.Push(new CGridCommand(*this, kind, std::move(rows), std::move(cells)));
  MarkModified();
}

void CTableView::BeginCellEdit() {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  // The cursor may stand outside the grid, for instance after rows were removed; the start text is
  // then empty.
  const bool inside = row >= 0 && row < m_grid.GetRowCount() && column >= 0 && column < m_grid.GetColumnCount();
  m_editStartText = inside ? m_grid.GetText(row, column) : wxString();
}

void CTableView::RecordCellEdit() {
  if (!m_recordEdits) return;
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  const wxString endText = m_grid.GetText(row, column);
  if (endText == m_editStartText) return;
  tagGridCellData cell;
  cell.column = column;
  cell.row = row;
  cell.newText = endText;
  cell.oldText = m_editStartText;
  AddGridCommand(GRID_CMD_CELL_EDIT, {}, {cell});
  // The recorded text becomes the new start, so a second call without a further change records
  // nothing.
  m_editStartText = endText;
}

void CTableView::Undo() {
  if (CanUndo()) ReplayHistory(false);
}

void CTableView::Redo() {
  if (CanRedo()) ReplayHistory(true);
}

void CTableView::ReplayHistory(bool redo) {
  {
    CGridUpdate update(m_grid);
    // Replaying a command changes cells, and these changes must not be recorded as new edits. Rows
    // may have come or gone, hence the renumbering.
    NoRecording quiet(*this);
    if (redo) m_history.Redo();
    else m_history.Undo();
    RenumberRows(1);
  }
  // The text under the cursor may have changed, and the next edit has to start from it.
  BeginCellEdit();
}

void CTableView::SelectAll() {
  if (m_grid.GetRowCount() < 2 && m_grid.GetColumnCount() <= 1) return;
  m_grid.SetCursor(1, 1);
  m_grid.SelectRange(1, 1, m_grid.GetRowCount() - 1, m_grid.GetColumnCount() - 1);
}

void CTableView::SelectCell(int row, int column) {
  m_grid.ShowRow(row);
  // Column 0 holds the row numbers, so the row's first cell is taken instead.
  m_grid.SetCursor(row, column == 0 ? 1 : column);
  BeginCellEdit();
}

void CTableView::ClearRowMarks() { m_grid.ClearRowMarks(); }

void CTableView::WriteRowNumbers(int fromRow) {
  for (int row = fromRow < 1 ? 1 : fromRow; row < m_grid.GetRowCount(); ++row) {
    const wxString number = L" " + std::to_wstring(row) + L" ";
    // Labels that are already right are left alone, which spares the grid needless updates when
    // few rows have moved.
    if (m_grid.GetText(row, 0) != number) m_grid.SetText(row, 0, number);
  }
}

// --- copy, cut, delete --------------------------------------------------

bool CTableView::CanCopy() const {
  const tagTableSelection s = GetSelection();
  return s.row1 >= 1 && s.col1 >= 1 && IsEditable();
}

// Cells come row by row with the positions they had in the table. PasteCells depends on that
// order: the first cell is its anchor and the last one gives the lowest row. Columns that may not
// be copied are left out, so a row can have gaps.
std::vector<tagGridCellData> CTableView::CopyCells() const {
  std::vector<tagGridCellData> cells;
  const tagTableSelection s = GetSelection();
  if (s.row1 < 1 || s.col1 < 1) return cells;
  for (int row = s.row1; row <= s.row2; ++row)
    for (int column = s.col1; column <= s.col2; ++column) {
      if (!IsColumnCopyable(column, s.col1)) continue;
      tagGridCellData cell;
      cell.column = column;
      cell.row = row;
      cell.newText = m_grid.GetText(row, column);
      cells.push_back(cell);
    }
  return cells;
}

void CTableView::Copy() {
  const std::vector<tagGridCellData> cells = CopyCells();
  // Copying nothing keeps what is already on the clipboard.
  if (cells.empty()) return;
  g_fClipboard().SetData(GetClipboardFormat(), g_fWriteCellClip(cells));
}

bool CTableView::HasClearableCells() const {
  const tagTableSelection s = GetSelection();
  if (s.row1 < 1 || s.col1 < 1 || !IsEditable()) return false;
  for (int row = s.row1; row <= s.row2; ++row)
    for (int column = s.col1; column <= s.col2; ++column)
      if (IsCellEditable(row, column) && !m_grid.GetText(row, column).empty()) return true;
  return false;
}

void CTableView::Cut() {
  // The copy has to be made before the texts are cleared.
  Copy();
  if (HasClearableCells()) DeleteSelection();
}

void CTableView::Delete() {
  if (HasClearableCells()) DeleteSelection();
}

// Clears the editable cells of the selection as a single command, so one undo brings them all
// back. The old text is read before clearing, and the new text stays empty.
void CTableView::DeleteSelection() {
  const tagTableSelection s = GetSelection();
  if (s.row1 < 1 || s.col1 < 1) return;
  CGridUpdate update(m_grid);
  std::vector<tagGridCellData> cells;
  for (int row = s.row1; row <= s.row2; ++row)
    for (int column = s.col1; column <= s.col2; ++column) {
      if (!IsCellEditable(row, column)) continue;
      tagGridCellData cell;
      cell.column = column;
      cell.row = row;
      cell.oldText = m_grid.GetText(row, column);
      m_grid.SetText(row, column, wxString());
      OnCellEdited(row, column);
      cells.push_back(cell);
    }
  CheckData(-1);
  if (!cells.empty()) AddGridCommand(GRID_CMD_CELL_EDIT, {}, std::move(cells));
}

// --- paste --------------------------------------------------------------

bool CTableView::CanPaste() const {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  return IsEditable() && row > 0 && column > 0 && g_fClipboard().HasData(GetClipboardFormat());
}

bool CTableView::Paste() {
  if (!IsEditable()) return false;
  std::vector<uint8_t> bytes;
  if (!g_fClipboard().GetData(GetClipboardFormat(), bytes)) return false;
  std::vector<tagGridCellData> cells;
  // A damaged stream pastes nothing rather than the part read before the damage.
  if (!g_fReadCellClip(bytes, &cells)) {
    g_fTableWarning(IDS_OPERATION_FAILED);
    return false;
  }
  return PasteCells(cells);
}

void CTableView::PasteCell(const tagGridCellData& cell, int rowOffset) {
  if (cell.row <= 0 || !CanPasteText(rowOffset + cell.row, cell.column, cell.newText)) return;
  m_grid.SetText(rowOffset + cell.row, cell.column, cell.newText);
  OnCellEdited(rowOffset + cell.row, cell.column);
}

bool CTableView::PasteCells(const std::vector<tagGridCellData>& cells) {
  if (cells.empty()) return false;
  int cursorRow = 0, cursorColumn = 0;
  m_grid.GetCursor(&cursorRow, &cursorColumn);
  // Pasting shifts rows but not columns: cells return to the columns they were copied from, so the
  // cursor has to be in the first cell's column.
  if (cursorColumn != cells.front().column) {
    g_fTableWarning(IDS_PASTE_COLUMN);
    return false;
  }
  // Cells copied from rows 3 to 5 and pasted at row 10 get offset 7 and end at row 12. With a row
  // count of 11 the last row is 10, so 12 - 11 + 1 = 2 rows are appended.
  const int offset = cursorRow - cells.front().row;
  const int lastRow = cells.back().row + offset;
  // Another program may have put cells of columns this table has not.
  const bool columnsFit = std::all_of(cells.begin(), cells.end(), [this](const tagGridCellData& cell) {
    return cell.column >= 1 && cell.column < m_grid.GetColumnCount();
  });
  if (cursorRow < 1 || lastRow >= kMaxRows || !columnsFit) {
    g_fTableWarning(IDS_OPERATION_FAILED);
    return false;
  }
  const int rows = m_grid.GetRowCount();
  // All refusals come before the first change, so a refused paste leaves the table as it was.
  if (lastRow >= rows && !CanAppendRows(lastRow - rows + 1)) return false;
  CGridUpdate update(m_grid);
  NoRecording quiet(*this);
  std::vector<int> appended;
  if (lastRow >= rows) {
    // The numbers of the added rows go into the command along with the cells, so that it covers
    // both.
    for (int row = rows; row <= lastRow; ++row) appended.push_back(row);
    AppendRows(lastRow - rows + 1);
  }
  std::vector<tagGridCellData> recorded;
  recorded.reserve(cells.size());
  for (const tagGridCellData& cell : cells) {
    tagGridCellData done;
    done.column = cell.column;
    done.row = cell.row + offset;
    // Read after the rows were appended, when the cell exists, and before PasteCell overwrites it.
    done.oldText = m_grid.GetText(done.row, done.column);
    done.newText = cell.newText;
    recorded.push_back(done);
    PasteCell(cell, offset);
  }
  CheckData(-1);
  AddGridCommand(GRID_CMD_PASTE, std::move(appended), std::move(recorded));
  return true;
}

// --- header sort --------------------------------------------------------

void CTableView::SortByColumn(int column, int lastRow) {
  // Keys of the sorted column; then every column is moved as the rows were.
  std::vector<std::pair<wxString, int>> keys;
  keys.reserve(lastRow);
  for (int row = 1; row <= lastRow; ++row) keys.emplace_back(SortKey(column, m_grid.GetText(row, column)), row);
  const bool ascending = m_sortAscending;
  // Case is ignored and equal keys keep their order in both directions, since neither comparison
  // is true for them.
  std::stable_sort(keys.begin(), keys.end(), [ascending](const auto& a, const auto& b) {
    const int order = a.first.CmpNoCase(b.first);
    return ascending ? order < 0 : order > 0;
  });
  m_sortOrder.clear();
  // Entry i is the zero-based row that moves to place i. Sorting "c", "a", "b" upwards gives 1, 2,
  // 0.
  for (const auto& key : keys) m_sortOrder.push_back(key.second - 1);
  std::vector<wxString> texts(lastRow);
  for (int c = 1; c < m_grid.GetColumnCount(); ++c) {
    // The column is copied first, because writing the rows in place would overwrite texts still to
    // be moved.
    for (int row = 1; row <= lastRow; ++row) texts[row - 1] = m_grid.GetText(row, c);
    for (int row = 1; row <= lastRow; ++row) {
      const int from = m_sortOrder[row - 1];
      if (from != row - 1 && texts[from] != texts[row - 1]) m_grid.SetText(row, c, texts[from]);
    }
  }
}

void CTableView::SortOnColumn(int column) {
  if (!IsSortable() || !IsColumnSortable(column) || column <= 0 || column >= m_grid.GetColumnCount()) return;
  // Each accepted click turns the direction round, also when it is on another column than the last
  // one.
  m_sortAscending = !m_sortAscending;
  // Rows below the last filled cell of this column stay where they are; empty cells above it are
  // sorted with the rest. Without data rows the 1 set here reaches the row count and nothing is
  // sorted.
  int lastRow = 1;
  for (int row = m_grid.GetRowCount() - 1; row >= 2; --row)
    if (!m_grid.GetText(row, column).empty()) {
      lastRow = row;
      break;
    }
  if (lastRow >= m_grid.GetRowCount()) return;
  CGridUpdate update(m_grid);
  {
    NoRecording quiet(*this);
    SortByColumn(column, lastRow);
  }
  // A sort cannot be undone, and the recorded rows no longer hold their texts.
  // The row-number column stays as it was: the numbers are places.
  m_history.ClearAll();
  ClearRowMarks();
  // The order is handed on after the texts have been moved, while m_sortOrder still describes this
  // sort.
  OnRowsSorted(m_sortOrder);
  m_grid.SetCursor(1, column);
  BeginCellEdit();
}
