/*
 * Adapts a wxGrid to the table's numbering, in which row 0 is the header and column 0 the row
 * numbers: positions lose one on the way into the toolkit and gain one on the way out. User events
 * pass through the handlers to the table or to the callbacks, and the table writes back through
 * the ITableGrid methods. Without a table set, editors are vetoed and the clicks fall back to the
 * grid's own handling or just open the menu. Edits are bracketed: the table keeps the old text
 * when an editor opens, and onCellEdited runs once the changed value is in the cell.
 */
#include "tables/base/TableGridWindow.h"

#include <wx/textctrl.h>

#include "tables/base/TableView.h"

namespace {
const wxColour kErrorColour(125, 0, 0);
}

CTableGridWindow::CTableGridWindow(wxWindow* parent, int columns)
    : wxGrid(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS) {
  // The row-number column is the grid's row labels, so the grid itself has one column fewer.
  CreateGrid(0, columns - 1);
  SetRowLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTER);
  SetDefaultCellOverflow(false);
  DisableDragRowSize();
  Bind(wxEVT_GRID_EDITOR_SHOWN, &CTableGridWindow::OnEditorShown, this);
  Bind(wxEVT_GRID_CELL_CHANGED, &CTableGridWindow::OnCellChanged, this);
  Bind(wxEVT_GRID_LABEL_LEFT_CLICK, &CTableGridWindow::OnLabelLeftClick, this);
  Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CTableGridWindow::OnRightClick, this);
  Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &CTableGridWindow::OnRightClick, this);
  Bind(wxEVT_KEY_DOWN, &CTableGridWindow::OnKeyDown, this);
  // Below the last row the grid reports no cell: the menu still opens there
  // (an empty table is filled through it).
  GetGridWindow()->Bind(wxEVT_RIGHT_DOWN, &CTableGridWindow::OnEmptyAreaRightDown, this);
}

// `rows` includes the header, so 11 asks for 10 grid rows; with 7 present, 3 are appended. Both 0
// and 1 leave the grid without rows. Rows are added and removed at the end, which keeps the texts
// of those that stay.
void CTableGridWindow::SetRowCount(int rows) {
  const int wanted = std::max(0, rows - 1);
  const int now = GetNumberRows();
  if (wanted > now) AppendRows(wanted - now);
  else if (wanted < now) DeleteRows(wanted, now - wanted);
}

void CTableGridWindow::SpanCells(int row, int column, int columns) {
  if (row >= 1 && column >= 1) SetCellSize(row - 1, column - 1, 1, std::max(1, columns));
}

void CTableGridWindow::InsertRowAt(int row) {
  if (row >= 1) InsertRows(row - 1, 1);
}

void CTableGridWindow::RemoveRowAt(int row) {
  if (row >= 1 && row <= GetNumberRows()) DeleteRows(row - 1, 1);
}

wxString CTableGridWindow::GetText(int row, int column) const {
  auto* self = const_cast<CTableGridWindow*>(this);  // the toolkit's getters are not const
  if (row == 0) return column == 0 ? wxString() : self->GetColLabelValue(column - 1);
  if (column == 0) return self->GetRowLabelValue(row - 1);
  return self->GetCellValue(row - 1, column - 1);
}

// The corner at row 0, column 0 has no text: writing to it does nothing and GetText gives an empty
// string. Texts set here raise no cell-changed event, so onCellEdited is not called for changes
// the program makes.
void CTableGridWindow::SetText(int row, int column, const wxString& text) {
  if (row == 0) {
    if (column > 0) SetColLabelValue(column - 1, text);
  } else if (column == 0) {
    SetRowLabelValue(row - 1, text);
  } else {
    SetCellValue(row - 1, column - 1, text);
  }
}

void CTableGridWindow::SetErrorMark(int row, int column, bool marked) {
  if (row < 1 || column < 1) return;
  // Only marked cells carry attributes of their own: the grid moves every
  // cell attribute on each row inserted or deleted.
  if (!marked) {
    // GetAttr returns a counted reference, which has to be released; a null attribute then removes
    // the cell's own one, so the cell shows the defaults again.
    wxGridCellAttr* own = GetTable()->GetAttr(row - 1, column - 1, wxGridCellAttr::Cell);
    if (own) {
      own->DecRef();
      GetTable()->SetAttr(nullptr, row - 1, column - 1);
      // Inside a batch the repaint comes when the outermost batch ends.
      if (GetBatchCount() == 0) RefreshBlock(row - 1, column - 1, row - 1, column - 1);
    }
    return;
  }
  wxFont font = GetDefaultCellFont();
  font.SetUnderlined(marked);
  SetCellFont(row - 1, column - 1, font);
  SetCellTextColour(row - 1, column - 1, marked ? kErrorColour : GetDefaultCellTextColour());
}

// Rows that are partly visible count too. With rows 20 pixels high, the view scrolled down by 100
// and 50 pixels tall, YToRow gives 5 and 7, so the result is 6 to 8. Without rows the result is 0
// to -1, which a loop from top to bottom passes over.
void CTableGridWindow::GetVisibleRows(int* top, int* bottom) const {
  auto* self = const_cast<CTableGridWindow*>(this);
  const wxSize size = self->GetGridWindow()->GetClientSize();
  int x = 0, y = 0;
  self->CalcUnscrolledPosition(0, 0, &x, &y);
  const int first = self->YToRow(y, true);
  const int last = self->YToRow(y + size.y, true);
  *top = first + 1;
  *bottom = last + 1;
  if (GetNumberRows() == 0) *top = 0, *bottom = -1;
}

void CTableGridWindow::GetCursor(int* row, int* column) const {
  *row = GetGridCursorRow() + 1;
  *column = GetGridCursorCol() + 1;
  // An empty grid has no cell to stand on; (0, 0) is a position the table's checks for row and
  // column 1 reject.
  if (GetNumberRows() == 0) *row = *column = 0;
}

void CTableGridWindow::SetCursor(int row, int column) {
  if (GetNumberRows() == 0 || GetNumberCols() == 0) return;
  // A position outside the cells goes to the nearest one, so the cursor cannot be put on the
  // header or the row numbers.
  row = std::clamp(row, 1, GetNumberRows());
  column = std::clamp(column, 1, GetNumberCols());
  SetGridCursor(row - 1, column - 1);
}

// Gives the cursor's cell when nothing is selected. Of several selected blocks the first one
// counts. A selected row comes back as columns 1 to the last, which OnRightClick uses to recognise
// whole rows.
tagTableSelection CTableGridWindow::GetSelection() const {
  tagTableSelection s;
  GetCursor(&s.row1, &s.col1);
  s.row2 = s.row1;
  s.col2 = s.col1;
  const wxGridBlocks blocks = GetSelectedBlocks();
  for (const wxGridBlockCoords& block : blocks) {
    s.row1 = block.GetTopRow() + 1;
    s.row2 = block.GetBottomRow() + 1;
    s.col1 = block.GetLeftCol() + 1;
    s.col2 = block.GetRightCol() + 1;
    break;
  }
  return s;
}

void CTableGridWindow::SelectRange(int row1, int col1, int row2, int col2) {
  SelectBlock(std::max(0, row1 - 1), std::max(0, col1 - 1), row2 - 1, col2 - 1);
}

void CTableGridWindow::SetRowMark(int row, bool marked) {
  if (row < 1 || row > GetNumberRows()) return;
  // Adds the row to the selection instead of replacing it, so several rows can be marked at once.
  if (marked) SelectRow(row - 1, true);
  else DeselectRow(row - 1);
}

void CTableGridWindow::ClearRowMarks() { ClearSelection(); }

void CTableGridWindow::ShowRow(int row) {
  // The cursor's column is passed along so that showing a row does not scroll the grid sideways to
  // another column.
  if (row >= 1 && row <= GetNumberRows()) MakeCellVisible(row - 1, std::max(0, GetGridCursorCol()));
}

void CTableGridWindow::SetColumnHidden(int column, bool hidden) {
  if (column < 1) return;
  if (hidden) HideCol(column - 1);
  else ShowCol(column - 1);
}

bool CTableGridWindow::IsEditing() const { return IsCellEditControlShown(); }

void CTableGridWindow::CommitEdit() {
  // Closing the editor saves its value, and a changed value comes back through OnCellChanged
  // before this returns.
  if (IsCellEditControlEnabled()) DisableCellEditControl();
}

void CTableGridWindow::OnEditorShown(wxGridEvent& event) {
  const int row = event.GetRow() + 1, column = event.GetCol() + 1;
  if (!m_table || !m_table->CanOpenEditor(row, column)) {
    event.Veto();
    return;
  }
  // Has to run before the user types: the table keeps the present text here as the old text of the
  // edit.
  m_table->BeginCellEdit();
  wxGridCellEditor* editor = GetCellEditor(event.GetRow(), event.GetCol());
  if (auto* text = wxDynamicCast(editor->GetWindow(), wxTextCtrl))
    text->SetMaxLength(m_table->GetEditLimit(column));
  // GetCellEditor handed out a counted reference.
  editor->DecRef();
}

void CTableGridWindow::OnCellChanged(wxGridEvent& event) {
  if (onCellEdited) onCellEdited(event.GetRow() + 1, event.GetCol() + 1);
}

void CTableGridWindow::OnLabelLeftClick(wxGridEvent& event) {
  // A column header sorts on its column; row labels select rows.
  if (event.GetRow() < 0 && event.GetCol() >= 0 && m_table) {
    // With a table set, a header click ends here even when sorting is not allowed, so the grid
    // does not select the column.
    if (m_table->CanSortByHeader()) m_table->SortOnColumn(event.GetCol() + 1);
    return;
  }
  event.Skip();
}

void CTableGridWindow::OnRightClick(wxGridEvent& event) {
  if (m_table && m_table->IsEditable()) {
    // A click outside the selection selects the clicked cell; inside, the
    // selection stays for the menu.
    const int row = event.GetRow() + 1, column = event.GetCol() + 1;
    const tagTableSelection s = m_table->GetSelection();
    // A click on a row label has column 0, which lies in no selection. It counts as inside when
    // the selection spans all columns, such as 1 to 4 with a column count of 5.
    const bool wholeRows = s.col1 <= 1 && s.col2 >= GetColumnCount() - 1;
    const bool inside = row >= s.row1 && row <= s.row2 &&
                        ((column >= s.col1 && column <= s.col2) || (column == 0 && wholeRows));
    if (!inside && row >= 1) {
      ClearRowMarks();
      m_table->SelectCell(row, column);
    }
  }
  if (onContextMenu) onContextMenu(event.GetPosition());
}

void CTableGridWindow::OnEmptyAreaRightDown(wxMouseEvent& event) {
  // XToCol and YToRow expect positions in the scrolled content, while the event gives them in the
  // window. Over a real cell the event is passed on, and the grid raises its own right-click event
  // for OnRightClick.
  const wxPoint at = CalcUnscrolledPosition(event.GetPosition());
  if (XToCol(at.x) != wxNOT_FOUND && YToRow(at.y) != wxNOT_FOUND) {
    event.Skip();
    return;
  }
  if (onContextMenu) onContextMenu(event.GetPosition());
}

void CTableGridWindow::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  // Enter ends an edit, then moves as the table says rather than down.
  if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && event.GetModifiers() == wxMOD_NONE)
    CommitEdit();
  // Enter has closed the editor by now, so onKey sees it as well. While an editor is still open,
  // Delete and the other keys are left to it.
  if (!IsCellEditControlShown() && event.GetModifiers() == wxMOD_NONE) {
    if (key == WXK_DELETE && m_table) {
      m_table->Delete();
      return;
    }
    if (onKey && onKey(key)) return;
  }
  event.Skip();
}
