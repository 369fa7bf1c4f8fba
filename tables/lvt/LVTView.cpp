/*
 * Keeps the local variable grid and the program's variable list in step, where grid row n shows
 * list item n - 1 and row 0 is the header. FillGrid and ShowItem carry items to the grid, while
 * OnCellEdited and SaveGridToData carry texts back. A user edit enters through AfterEdit or
 * DataTypeChosen, which update the item and then let the list assign addresses again. The insert,
 * append and delete commands ask the list whether its limits allow the change before they touch
 * either side. A hidden column holds each row's check result, from which the error marks are
 * drawn.
 */
#include "tables/lvt/LVTView.h"

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/tables/LVTList.h"
#include "tables/base/GridCommand.h"
#include "tables/base/ListRows.h"
#include "tables/gvt/GVTChecks.h"

const char* const kLVTClipFormat = "LVT Clip Format";

namespace {
constexpr int IDS_TOO_MANY_VARIABLES = 62294;   // "The number of the local variables cannot exceed 64!"
constexpr int IDS_TOO_MANY_PARAMETERS = 62295;  // "... cannot exceed 16, ... cannot exceed 64"

// The check bits that mark the name cell; the comment cell has its own single bit.
constexpr long kNameBits = LVT_NAME_DUPLICATE | LVT_NAME_BAD_CHAR | LVT_NAME_TOO_LONG | LVT_NAME_RESERVED;

// Text that is no whole number, such as an empty cell, counts as 0, meaning no error bits.
long ReadLVTCheckResult(const wxString& text) {
  long value = 0;
  return text.ToLong(&value) ? value : 0;
}

void Warn(const wxString& text) { g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow()); }
}  // namespace

CLVTView::CLVTView(ITableGrid& grid) : CTableView(grid) { SetHiddenColumn(LVT_COL_CHECK); }

// Only the pointers are stored; the grid keeps its old rows until FillGrid runs.
void CLVTView::SetContext(CLVTList* list, const CKeyWord* keywords, IHardwareQueryer* hardware) {
  m_list = list;
  m_keywords = keywords;
  m_hardware = hardware;
}

// Row 1 gives item 0. The header, rows past the list and a missing list all give null, so callers
// can loop over grid rows and skip what has no item.
CLVTItem* CLVTView::Item(int row) const {
  if (!m_list || row < 1 || row > m_list->GetSize()) return nullptr;
  return m_list->GetAt(row - 1);
}

void CLVTView::SetProgramRole(int role) {
  m_role = role;
  if (!m_list) return;
  // The list is changed first, because the loop below shows the types it then holds.
  if (role != kRoleSubprogram) m_list->ReSetIOTypeToTEMP();
  for (int row = 1; row < m_grid.GetRowCount(); ++row)
    if (CLVTItem* item = Item(row)) m_grid.SetText(row, LVT_COL_IOTYPE, item->GetIOTypeStr());
}

void CLVTView::ShowItem(int row) {
  CLVTItem* item = Item(row);
  if (!item) return;
  m_grid.SetText(row, LVT_COL_ADDRESS, item->GetAddress());
  m_grid.SetText(row, LVT_COL_NAME, item->GetValueName());
  m_grid.SetText(row, LVT_COL_IOTYPE, item->GetIOTypeStr());
  m_grid.SetText(row, LVT_COL_DATATYPE, item->GetDataTypeStr());
  // Stored as decimal text, which ReadLVTCheckResult parses back when a cell is edited or the grid
  // is saved.
  m_grid.SetText(row, LVT_COL_CHECK, wxString::Format("%ld", item->GetCheckResult()));
  m_grid.SetText(row, LVT_COL_COMMENT, item->GetComment());
  ColorCells(row, LVT_COL_NAME, item->GetCheckResult());
  ColorCells(row, LVT_COL_COMMENT, item->GetCheckResult());
}

void CLVTView::FillGrid() {
  if (!m_list) {
    m_grid.SetRowCount(1);
    return;
  }
  CGridUpdate update(m_grid);
  // Showing stored data is no user edit, so recording is off while the rows are filled.
  NoRecording quiet(*this);
  m_grid.SetRowCount(m_list->GetSize() + 1);
  for (int row = 1; row <= m_list->GetSize(); ++row) ShowItem(row);
}

// Sets or clears the mark of one cell from the bits that belong to its column. A result holding
// only LVT_COMMENT_TOO_LONG marks the comment and clears the name; other columns are left alone.
void CLVTView::ColorCells(int row, int column, long result) {
  if (column == LVT_COL_NAME) m_grid.SetErrorMark(row, column, (result & kNameBits) != 0);
  else if (column == LVT_COL_COMMENT) m_grid.SetErrorMark(row, column, (result & LVT_COMMENT_TOO_LONG) != 0);
}

int CLVTView::GetEditLimit(int column) const {
  if (column == LVT_COL_NAME) return kGVTNameByteLimit;
  if (column == LVT_COL_COMMENT) return kGVTCommentByteLimit;
  return 128;
}

void CLVTView::AppendRows(int count) {
  if (!m_list || count <= 0) return;
  // The old row count is also the number of the first new row: with a header and 3 variables it is
  // 4, so appending 2 shows rows 4 and 5.
  const int rows = m_grid.GetRowCount();
  m_list->AddElemToEnd(count);
  m_grid.SetRowCount(rows + count);
  for (int row = rows; row < rows + count; ++row) ShowItem(row);
}

bool CLVTView::CanAppendRows(int count) const {
  if (m_list && m_list->CanAddLine(count)) return true;
  g_fTableWarning(IDS_TOO_MANY_VARIABLES);
  return false;
}

void CLVTView::DeleteRow(int row) { g_fRemoveListRow(m_list, m_grid, row); }

void CLVTView::RemoveLastRows(int count) { g_fRemoveLastListRows(m_list, m_grid, count); }

void CLVTView::InsertRow(int row) {
  // A row equal to the grid's row count is allowed and inserts after the last variable.
  if (!m_list || row < 1 || row > m_grid.GetRowCount()) return;
  if (IsRecording()) AddGridCommand(GRID_CMD_INSERT_ROWS, {row}, {});
  m_list->AddElemAt(row - 1);
  m_grid.InsertRowAt(row);
  ShowItem(row);
}

void CLVTView::SaveGridToData() {
  if (!m_list) return;
  // The smaller count wins, so neither the grid nor the list is read past its end.
  const int rows = std::min(m_grid.GetRowCount() - 1, m_list->GetSize());
  for (int row = 1; row <= rows; ++row) {
    CLVTItem* item = m_list->GetAt(row - 1);
    // The old name and address are taken before the setters overwrite them, because the list's two
    // maps are updated from the old key.
    const wxString oldName = item->GetValueName();
    const wxString oldAddress = item->GetAddress();
    item->SetAddress(m_grid.GetText(row, LVT_COL_ADDRESS));
    item->SetValueName(m_grid.GetText(row, LVT_COL_NAME));
    item->SetIOTypeStr(m_grid.GetText(row, LVT_COL_IOTYPE));
    item->SetDataTypeStr(m_grid.GetText(row, LVT_COL_DATATYPE));
    item->SetCheckResult(ReadLVTCheckResult(m_grid.GetText(row, LVT_COL_CHECK)));
    item->SetComment(m_grid.GetText(row, LVT_COL_COMMENT));
    m_list->UpdateAddrMap(oldAddress, item);
    m_list->UpdateNameMap(oldName, item);
  }
}

// Takes one cell's text into its item at once. Names and comments also get a new check result,
// written to the item, the hidden column and the mark; the two type columns return early because
// they have no check.
void CLVTView::OnCellEdited(int row, int column) {
  CLVTItem* item = Item(row);
  if (!item) return;
  long result = ReadLVTCheckResult(m_grid.GetText(row, LVT_COL_CHECK));
  const wxString text = m_grid.GetText(row, column);
  switch (column) {
    case LVT_COL_NAME: {
      result = g_fCheckGVTName(text, result, m_keywords);
      const wxString old = item->GetValueName();
      item->SetValueName(text);
      m_list->UpdateNameMap(old, item);
      break;
    }
    case LVT_COL_IOTYPE: item->SetIOTypeStr(text); return;
    case LVT_COL_DATATYPE: item->SetDataTypeStr(text); return;
    case LVT_COL_COMMENT: result = g_fCheckGVTComment(text, result); item->SetComment(text); break;
    default: return;
  }
  item->SetCheckResult(result);
  m_grid.SetText(row, LVT_COL_CHECK, wxString::Format("%ld", result));
  ColorCells(row, column, result);
}

void CLVTView::ShowAddresses() {
  for (int row = 1; row < m_grid.GetRowCount(); ++row)
    if (CLVTItem* item = Item(row)) m_grid.SetText(row, LVT_COL_ADDRESS, item->GetAddress());
}

// Lets the list assign the addresses and shows them. A problem text is reported only if tell is
// set. The list is used without a test, so callers must have made sure there is one.
void CLVTView::AssignAddresses(int row, bool tell) {
  const wxString problem = m_list->ReAssignAddress(0, m_hardware, row);
  CGridUpdate update(m_grid);
  ShowAddresses();
  if (tell && !problem.empty()) Warn(problem);
}

void CLVTView::CheckData(int row) {
  if (!m_list) return;
  // Uniqueness depends on the whole list, so one renamed variable can change the result of
  // another. That is why the loop below refreshes every row and not just the edited one.
  m_list->CheckNameUnique();
  {
    CGridUpdate update(m_grid);
    for (int r = 1; r < m_grid.GetRowCount(); ++r) {
      CLVTItem* item = Item(r);
      if (!item) continue;
      m_grid.SetText(r, LVT_COL_NAME, item->GetValueName());
      m_grid.SetText(r, LVT_COL_CHECK, wxString::Format("%ld", item->GetCheckResult()));
      ColorCells(r, LVT_COL_NAME, item->GetCheckResult());
    }
  }
  AssignAddresses(row, true);
}

bool CLVTView::CanTypeInCell(int row, int column) const {
  return row >= 1 && column != LVT_COL_CHECK && m_role == kRoleSubprogram && IsEditable();
}

bool CLVTView::CanClickOpenEditor(int row, int column) const {
  if (row < 1 || column == LVT_COL_CHECK || !IsEditable()) return false;
  // In a main program a click opens the data type but not the address; in a subprogram it opens
  // both.
  return column == LVT_COL_NAME || column == LVT_COL_DATATYPE || column == LVT_COL_COMMENT ||
         m_role == kRoleSubprogram;
}

void CLVTView::AfterEdit(int row, int column) {
  if (!IsEditable() || row < 1) return;
  wxString text = m_grid.GetText(row, column);
  text.Trim(true).Trim(false);
  // The trimmed text must be in the grid before OnCellEdited, which reads the cell again.
  m_grid.SetText(row, column, text);
  RecordCellEdit();
  OnCellEdited(row, column);
  if (column == LVT_COL_NAME) CheckData(row);
  else if (column == LVT_COL_IOTYPE) VariableTypeChanged(row);
}

void CLVTView::VariableTypeChanged(int row) {
  if (!m_list) return;
  m_list->RefreshList();
  // The list was re-ordered: every row shows its item again, or a later
  // save would write one row's texts into another variable.
  {
    CGridUpdate update(m_grid);
    for (int r = 1; r < m_grid.GetRowCount(); ++r) ShowItem(r);
  }
  // Here an address problem is passed over without a message.
  AssignAddresses(row, false);
}

void CLVTView::DataTypeChosen(int row, const wxString& text) {
  // Item also returns null without a list, so this test covers AssignAddresses too.
  if (!IsEditable() || !Item(row)) return;
  m_grid.SetText(row, LVT_COL_DATATYPE, text);
  OnCellEdited(row, LVT_COL_DATATYPE);
  AssignAddresses(row, true);
  MarkModified();
}

void CLVTView::InsertRowCommand() {
  if (!IsEditable() || !m_list) return;
  // Row 0 (the header) stands for row 1: the check judges the row inserted.
  const int row = std::max(GetSelection().row2, 1);
  // The list counts from 0: inserting at grid row 3 asks about index 2.
  if (!m_list->CanInsertLine(row - 1)) {
    g_fTableWarning(IDS_TOO_MANY_PARAMETERS);
    return;
  }
  InsertRow(row);
  MarkModified();
}

void CLVTView::AppendRowCommand() {
  if (!IsEditable() || !m_list) return;
  if (!m_list->CanAddLine(1)) {
    g_fTableWarning(IDS_TOO_MANY_VARIABLES);
    return;
  }
  // Read before appending, so that the command records the number of the new row.
  const int rows = m_grid.GetRowCount();
  AppendRows(1);
  AddGridCommand(GRID_CMD_APPEND_ROWS, {rows}, {});
}

void CLVTView::DeleteRowsCommand() {
  if (!IsEditable() || !m_list) return;
  const tagTableSelection s = GetSelection();
  // The header is never deleted. A selection of the header alone gives last 0 and first 1, and
  // nothing happens.
  const int first = std::max(s.row1, 1);
  const int last = std::min(s.row2, m_grid.GetRowCount() - 1);
  if (last < first) return;
  std::vector<int> rows;
  std::vector<tagGridCellData> cells;
  {
    CGridUpdate update(m_grid);
    // Runs from the bottom up, so a deletion does not shift the rows still to come. Selecting rows
    // 2 to 4 visits 4, 3, 2, and inserting at the front leaves the recorded rows as 2, 3, 4.
    for (int row = last; row >= first; --row) {
      if (m_list->CanDelLine(row - 1)) {
        for (int column = 0; column < LVT_COL_COUNT; ++column) {
          // The texts are read before DeleteRow, which removes them from the grid.
          const wxString text = m_grid.GetText(row, column);
          cells.push_back(tagGridCellData{column, row, text, text});
        }
        rows.insert(rows.begin(), row);
        DeleteRow(row);
        continue;
      }
      // The model keeps this variable: its name and comment are emptied.
      for (int column = 0; column < LVT_COL_COUNT; ++column) {
        if (!IsCellEditable(row, column)) continue;
        cells.push_back(tagGridCellData{column, row, wxString(), m_grid.GetText(row, column)});
        m_grid.SetText(row, column, wxString());
        // The item and its check result follow the emptied cell.
        OnCellEdited(row, column);
      }
    }
  }
  AddGridCommand(GRID_CMD_DELETE_ROWS, std::move(rows), std::move(cells));
  // Removed or emptied names can end a duplicate, and addresses may move. No single row was
  // edited, hence -1.
  CheckData(-1);
  ClearRowMarks();
}
