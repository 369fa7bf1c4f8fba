/*
 * Keeps three things in step for each variable: the visible cells, the hidden check cell and the
 * CGVTItem in the list. Grid row r stands for list item r - 1, because row 0 is the header, so a
 * row must be added or removed on both sides. An edit runs from AfterEdit through OnCellEdited to
 * one cell check, which stores the text and the result bits in the item. The duplicate passes over
 * the whole list follow, and RefreshDuplicates brings their bits back to the grid. SetContext has
 * to come before FillGrid; without a list only the header row is shown.
 */
#include "tables/gvt/GVTView.h"

#include <wx/defs.h>

#include <algorithm>
#include <string>

#include "app/common/CommonRoutines.h"
#include "app/docbase/DocumentHost.h"
#include "platform/base/FileBytes.h"
#include "platform/datamodel/ElemAddressSort.h"
#include "platform/datamodel/tables/GVTList.h"
#include "tables/base/GridCommand.h"
#include "tables/base/SpreadsheetFile.h"
#include "tables/gvt/GVTChecks.h"

const char* const kGVTClipFormat = "GVT Clip Format";

namespace {
// Which bits mark which column.
long ColumnMask(int column) {
  switch (column) {
    case GVT_COL_NAME: return GVT_NAME_DUPLICATE | GVT_NAME_BAD_CHAR | GVT_NAME_TOO_LONG | GVT_NAME_RESERVED;
    case GVT_COL_ADDRESS: return GVT_ADDR_DUPLICATE | GVT_ADDR_INVALID;
    case GVT_COL_COMMENT: return GVT_COMMENT_TOO_LONG;
    // A mask of 0 tells ColorCells that the column carries no mark.
    default: return 0;
  }
}

constexpr int IDS_IMPORT_FAILED = 62862;  // "Fail to import the file. ..."

wxString ResultText(long result) { return std::to_wstring(result); }

long ReadResult(const wxString& text) {
  long value = 0;
  // Empty or non-numeric text counts as no bits set, so a check of such a row starts from 0.
  return text.ToLong(&value) ? value : 0;
}
}  // namespace

CGVTView::CGVTView(ITableGrid& grid) : CTableView(grid) { SetHiddenColumn(GVT_COL_CHECK); }

void CGVTView::SetContext(CGVTList* list, const CKeyWord* keywords, IHardwareQueryer* hardware) {
  m_list = list;
  m_keywords = keywords;
  m_hardware = hardware;
}

CGVTItem* CGVTView::Item(int row) const {
  // Row 1 is index 0. The header, a row past the list and a missing list all give null, which the
  // callers test before they touch the item.
  return m_list && row >= 1 && row <= m_list->GetSize() ? m_list->GetAt(row - 1) : nullptr;
}

void CGVTView::ShowItem(int row) {
  const CGVTItem* item = Item(row);
  if (!item) return;
  m_grid.SetText(row, GVT_COL_CHECK, ResultText(item->GetCheckResult()));
  m_grid.SetText(row, GVT_COL_NAME, item->GetName());
  m_grid.SetText(row, GVT_COL_ADDRESS, item->GetAddress());
  m_grid.SetText(row, GVT_COL_COMMENT, item->GetComment());
  for (int column : {GVT_COL_NAME, GVT_COL_ADDRESS, GVT_COL_COMMENT})
    ColorCells(row, column, item->GetCheckResult());
}

void CGVTView::FillGrid() {
  if (!m_list) {
    m_grid.SetRowCount(1);
    return;
  }
  CGridUpdate update(m_grid);
  NoRecording quiet(*this);
  const int count = m_list->GetSize();
  // One row more than there are items, for the header: 3 variables make 4 rows.
  m_grid.SetRowCount(count + 1);
  WriteRowNumbers(1);
  for (int row = 1; row <= count; ++row) ShowItem(row);
}

void CGVTView::ColorCells(int row, int column, long result) {
  const long mask = ColumnMask(column);
  // The call is made for a clear result too, because false removes the mark an earlier result
  // left.
  if (mask) m_grid.SetErrorMark(row, column, (result & mask) != 0);
}

void CGVTView::SetResult(int row, CGVTItem* item, long result) {
  // Item and hidden cell are written together, since the next check of the row starts from the
  // number in the cell. With 32 there (address bit 0x20), a name that sets 0x02 gives 34, stored
  // as "34"; the address bit survives because g_fCheckGVTName leaves the other bits alone.
  item->SetCheckResult(result);
  m_grid.SetText(row, GVT_COL_CHECK, ResultText(result));
}

void CGVTView::CheckName(int row) {
  CGVTItem* item = Item(row);
  if (!item) return;
  const wxString name = m_grid.GetText(row, GVT_COL_NAME);
  const long result = g_fCheckGVTName(name, ReadResult(m_grid.GetText(row, GVT_COL_CHECK)), m_keywords);
  SetResult(row, item, result);
  // The former name is copied before SetName, because UpdateNameMap is given the old name along
  // with the item that now has the new one.
  const wxString old = item->GetName();
  item->SetName(name);
  m_list->UpdateNameMap(old, item);
  ColorCells(row, GVT_COL_NAME, result);
}

void CGVTView::CheckAddress(int row) {
  CGVTItem* item = Item(row);
  if (!item) return;
  const wxString upper = m_grid.GetText(row, GVT_COL_ADDRESS).Upper();
  // The upper-cased text goes back to the cell, while the item gets `stored`. The two may
  // therefore differ, and code that needs the normal form must ask the item.
  m_grid.SetText(row, GVT_COL_ADDRESS, upper);
  wxString stored;
  const long result =
      g_fCheckGVTAddress(upper, ReadResult(m_grid.GetText(row, GVT_COL_CHECK)), m_hardware, &stored);
  SetResult(row, item, result);
  const wxString old = item->GetAddress();
  item->SetAddress(stored);
  m_list->UpdateAddrMap(old, item);
  ColorCells(row, GVT_COL_ADDRESS, result);
}

void CGVTView::CheckComment(int row) {
  CGVTItem* item = Item(row);
  if (!item) return;
  const wxString comment = m_grid.GetText(row, GVT_COL_COMMENT);
  const long result = g_fCheckGVTComment(comment, ReadResult(m_grid.GetText(row, GVT_COL_CHECK)));
  SetResult(row, item, result);
  item->SetComment(comment);
  ColorCells(row, GVT_COL_COMMENT, result);
}

void CGVTView::OnCellEdited(int row, int column) {
  if (row < 1) return;
  switch (column) {
    case GVT_COL_NAME: CheckName(row); break;
    case GVT_COL_ADDRESS: CheckAddress(row); break;
    case GVT_COL_COMMENT: CheckComment(row); break;
    default: break;
  }
}

// The items' names and check results to the grid after the duplicate bits
// were recomputed. The hidden cell holds what the marks show, so a column is
// marked again where its bits changed. The address cell keeps the text as
// typed (D0100) until the grid is filled again; the item holds the normal form.
void CGVTView::RefreshDuplicates() {
  if (!m_list) return;
  // The smaller of the two counts bounds the loop, so neither side is read past its end if grid
  // and list differ in length.
  const int rows = std::min(m_grid.GetRowCount() - 1, m_list->GetSize());
  for (int row = 1; row <= rows; ++row) {
    const CGVTItem* item = m_list->GetAt(row - 1);
    if (m_grid.GetText(row, GVT_COL_NAME) != item->GetName()) m_grid.SetText(row, GVT_COL_NAME, item->GetName());
    const long shown = ReadResult(m_grid.GetText(row, GVT_COL_CHECK));
    const long result = item->GetCheckResult();
    if (shown == result) continue;
    // The XOR leaves the bits that differ. If 0 is shown and the result is GVT_NAME_DUPLICATE,
    // only the name mask meets it and only the name cell is marked again. The comment column has
    // no duplicate bit, so it is not in the loop.
    for (int column : {GVT_COL_NAME, GVT_COL_ADDRESS})
      if ((shown ^ result) & ColumnMask(column)) ColorCells(row, column, result);
    m_grid.SetText(row, GVT_COL_CHECK, ResultText(result));
  }
}

void CGVTView::CheckData(int) {
  if (!m_list) return;
  // The row argument is not used: one changed cell can create or end a duplicate in a distant row,
  // so the whole list is compared.
  m_list->CheckNameUnique();
  m_list->CheckAddressUnique();
  RefreshDuplicates();
}

bool CGVTView::IsCellEditable(int, int column) const {
  return column > GVT_COL_NUMBER && column < GVT_COL_CHECK;
}

int CGVTView::GetEditLimit(int column) const {
  // The limits for name and comment are the same numbers as kGVTNameByteLimit and
  // kGVTCommentByteLimit; change them together.
  switch (column) {
    case GVT_COL_NAME: return 14;
    case GVT_COL_COMMENT: return 40;
    default: return 128;
  }
}

wxString CGVTView::SortKey(int column, const wxString& text) const {
  return column == GVT_COL_ADDRESS ? g_fMakeSortKey(text) : text;
}

void CGVTView::OnRowsSorted(const std::vector<int>& order) {
  if (m_list) m_list->Reorder(order);
}

// --- rows ---------------------------------------------------------------

void CGVTView::AppendRows(int count) {
  if (!m_list || count <= 0) return;
  // The old row count is also the number of the first new row: with 4 grid rows, two appended rows
  // become 4 and 5.
  const int rows = m_grid.GetRowCount();
  m_list->AddElemToEnd(count);
  m_grid.SetRowCount(rows + count);
  WriteRowNumbers(rows);
  for (int row = rows; row < rows + count; ++row) ShowItem(row);
}

void CGVTView::DeleteRow(int row) {
  if (!m_list || row < 1 || row > m_list->GetSize() || row >= m_grid.GetRowCount()) return;
  m_list->RemoveAt(row - 1);
  m_grid.RemoveRowAt(row);
}

void CGVTView::RemoveLastRows(int count) {
  if (!m_list) return;
  const int rows = m_grid.GetRowCount();
  // The header does not count as removable. Asked for 5 rows with 4 grid rows and 3 items, this
  // removes 3.
  count = std::min(count, std::min(rows - 1, m_list->GetSize()));
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) m_list->RemoveAt(m_list->GetSize() - 1);
  m_grid.SetRowCount(rows - count);
}

void CGVTView::InsertRow(int row) {
  if (!m_list || row < 1 || row > m_grid.GetRowCount()) return;
  // This method records its own command, unlike AppendRows and DeleteRow, whose commands are added
  // by AppendRowCommand and DeleteRowsCommand. A caller must not add a second one.
  if (IsRecording()) AddGridCommand(GRID_CMD_INSERT_ROWS, {row}, {});
  // Inserting at row 3 puts the item at index 2, and the variable that was in row 3 moves to row
  // 4. A row equal to the row count adds the new one after the last.
  m_list->InsertElemAt(row - 1);
  m_grid.InsertRowAt(row);
  WriteRowNumbers(row);
  ShowItem(row);
}

void CGVTView::SaveGridToData() {
  if (!m_list) return;
  const int rows = std::min(m_grid.GetRowCount() - 1, m_list->GetSize());
  for (int row = 1; row <= rows; ++row) {
    CGVTItem* item = m_list->GetAt(row - 1);
    // Both old keys are copied before the item changes, because the map updates at the end of the
    // pass are given them.
    const wxString oldName = item->GetName();
    const wxString oldAddress = item->GetAddress();
    item->SetCheckResult(ReadResult(m_grid.GetText(row, GVT_COL_CHECK)));
    item->SetName(m_grid.GetText(row, GVT_COL_NAME));
    // The cell may show the address as typed; the list keeps the normal form.
    wxString stored;
    // The call is made only for `stored`. Its result is dropped and it starts from 0, since the
    // bits were already taken from the hidden cell.
    g_fCheckGVTAddress(m_grid.GetText(row, GVT_COL_ADDRESS), 0, m_hardware, &stored);
    item->SetAddress(stored);
    item->SetComment(m_grid.GetText(row, GVT_COL_COMMENT));
    m_list->UpdateNameMap(oldName, item);
    m_list->UpdateAddrMap(oldAddress, item);
  }
}

void CGVTView::AfterEdit(int row, int column) {
  if (!IsEditable() || row < 1) return;
  wxString text = m_grid.GetText(row, column);
  text.Trim(true).Trim(false);
  // The trimmed text must be back in the cell before OnCellEdited, because the checks read the
  // grid and get no text passed.
  m_grid.SetText(row, column, text);
  RecordCellEdit();
  OnCellEdited(row, column);
  if (!m_list) return;
  // Comments take part in no duplicate test, so an edit there ends without a pass over the list.
  if (column == GVT_COL_NAME) m_list->CheckNameUnique();
  else if (column == GVT_COL_ADDRESS) m_list->CheckAddressUnique();
  else return;
  RefreshDuplicates();
}

bool CGVTView::OnKeyDown(int keyCode) {
  if (!IsEditable()) return false;
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  const int lastRow = m_grid.GetRowCount() - 1;
  if (keyCode == WXK_DOWN) {
    // Down is taken only on the last row, where it appends one; elsewhere false leaves the key to
    // the grid.
    if (row == lastRow) {
      AppendRowCommand();
      m_grid.SetCursor(row + 1, column);
      BeginCellEdit();
      return true;
    }
    return false;
  }
  if (keyCode != WXK_RETURN && keyCode != WXK_NUMPAD_ENTER) return false;
  // Enter walks through name, address and comment, then to the name of the next row, which is
  // appended first when the cursor is on the last one.
  if (column != GVT_COL_COMMENT) {
    m_grid.SetCursor(row, column + 1);
  } else {
    if (row == lastRow) AppendRowCommand();
    m_grid.SetCursor(row + 1, GVT_COL_NAME);
  }
  BeginCellEdit();
  return true;
}

void CGVTView::InsertRowCommand() {
  if (!IsEditable() || !m_list) return;
  const tagTableSelection s = GetSelection();
  // The new row goes above the last selected row; a selection that lies in the header inserts at
  // row 1.
  InsertRow(s.row2 < 1 ? 1 : s.row2);
  MarkModified();
}

void CGVTView::AppendRowCommand() {
  if (!IsEditable() || !m_list || m_grid.GetRowCount() >= kMaxRows) return;
  const int rows = m_grid.GetRowCount();
  AppendRows(1);
  AddGridCommand(GRID_CMD_APPEND_ROWS, {rows}, {});
}

void CGVTView::DeleteRowsCommand() {
  if (!IsEditable() || !m_list) return;
  CGridUpdate update(m_grid);
  const tagTableSelection s = GetSelection();
  const int first = s.row1 < 1 ? 1 : s.row1;
  if (s.row2 < 1 || first >= m_grid.GetRowCount()) return;
  std::vector<int> rows;
  std::vector<tagGridCellData> cells;
  // Rows go from the bottom up so that the numbers of those still to be visited stay valid. For a
  // selection of 2 to 4 the order is 4, 3, 2.
  for (int row = std::min(s.row2, m_grid.GetRowCount() - 1); row >= first; --row) {
    // The size is tested on each pass, since deleting shrinks the list. With all of 3 variables
    // selected, rows 3 and 2 are removed and row 1 is emptied.
    if (m_list->GetSize() == 1) {
      // The table keeps one row: it is emptied instead.
      for (int column = 0; column < GVT_COL_COUNT; ++column) {
        if (!IsCellEditable(row, column)) continue;
        tagGridCellData cell{column, row, wxString(), m_grid.GetText(row, column)};
        cells.push_back(cell);
        m_grid.SetText(row, column, wxString());
        OnCellEdited(row, column);
      }
      continue;
    }
    for (int column = 1; column < GVT_COL_COUNT; ++column) {
      const wxString text = m_grid.GetText(row, column);
      cells.push_back(tagGridCellData{column, row, text, text});
    }
    // Inserting at the front keeps the row numbers ascending (2, 3, 4), while the cells stay in
    // the order of deletion, bottom row first.
    rows.insert(rows.begin(), row);
    DeleteRow(row);
  }
  AddGridCommand(GRID_CMD_DELETE_ROWS, std::move(rows), std::move(cells));
  // Removing a row can leave its former duplicate unique, so the duplicate bits of the remaining
  // rows are worked out again.
  CheckData(-1);
  WriteRowNumbers(first);
  ClearRowMarks();
}

// --- spreadsheet rows ---------------------------------------------------

std::vector<std::vector<wxString>> CGVTView::ExportRows() const {
  std::vector<std::vector<wxString>> rows;
  for (int row = 0; row < m_grid.GetRowCount(); ++row) {
    std::vector<wxString> cells;
    for (int column = 0; column < GVT_COL_COUNT; ++column) cells.push_back(m_grid.GetText(row, column));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void CGVTView::ImportRows(const std::vector<std::vector<wxString>>& rows) {
  if (!m_list) return;
  CGridUpdate update(m_grid);
  NoRecording quiet(*this);
  m_list->ReleaseAll();
  // The first spreadsheet row is the header, so 4 rows give 3 variables, and rows[row] below lines
  // up with the grid row.
  const int count = rows.empty() ? 0 : static_cast<int>(rows.size()) - 1;
  m_grid.SetRowCount(1);
  m_list->AddElemToEnd(count);
  m_grid.SetRowCount(count + 1);
  for (int row = 1; row <= count; ++row) {
    const std::vector<wxString>& cells = rows[row];
    // Cells missing at the end of a short row become empty. The check column is not taken from the
    // file.
    for (int column = GVT_COL_NAME; column <= GVT_COL_COMMENT; ++column)
      m_grid.SetText(row, column, column < static_cast<int>(cells.size()) ? cells[column] : wxString());
    // Each row starts from 0 in both places, because the checks below build on the bits they find
    // in the hidden cell.
    m_grid.SetText(row, GVT_COL_CHECK, "0");
    m_list->GetAt(row - 1)->SetCheckResult(0);
    CheckAddress(row);
    CheckComment(row);
    CheckName(row);
  }
  CheckData(-1);
  WriteRowNumbers(1);
  GetHistory().ClearAll();
  MarkModified();
}

bool CGVTView::ExportFile(const wxString& path) {
  wxString error;
  if (g_fWriteFileAtomic(path, g_fWriteSpreadsheet(ExportRows()), &error)) return true;
  g_fMessageBox(error, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
  return false;
}

bool CGVTView::ImportFile(const wxString& path) {
  if (!m_list || !IsEditable()) return false;
  std::vector<uint8_t> bytes;
  wxString error;
  SpreadsheetRows rows;
  tagSpreadsheetLimits limits;
  limits.maxRows = kMaxRows;
  // Both steps fill local variables only, so a failure returns before ImportRows has released the
  // list.
  if (!g_fReadFileBytes(path, &bytes, &error) || !g_fReadSpreadsheet(bytes, limits, &rows)) {
    g_fTableWarning(IDS_IMPORT_FAILED);
    return false;
  }
  ImportRows(rows);
  return true;
}
