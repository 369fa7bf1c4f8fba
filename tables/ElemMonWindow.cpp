/*
 * Wraps a wxGrid so that the sheet can work on rows and cells without knowing wxWidgets. User
 * events go one way: a handler refreshes the sheet's context, turns the grid row into a sheet row
 * by adding 1 and calls the sheet. The sheet answers through the IElemMonGrid methods, which
 * subtract that 1 again before they touch the grid. Scrolling and resizing only raise the sheet's
 * watch list flag, since they change which rows are visible. Menu commands all end in RunCommand,
 * whether they come from the popup or from a caller.
 */
#include "tables/ElemMonWindow.h"

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/common/Clipboard.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "platform/datamodel/ResourceCenter.h"
#include "resources/ResourceModule.h"
#include "tables/ElemValueCheck.h"
#include "tables/ForceStateRenderer.h"

namespace {
constexpr int IDR_ELEMMON_MENU = 235;
constexpr int ID_COPY_FILL = 33083, ID_SEQUENCE_FILL = 33082, ID_CUT = 57635, ID_COPY = 57634,
              ID_PASTE = 57637, ID_SELECT_ALL = 57642, ID_CLEAR = 57632, ID_INSERT_ROW = 32864,
              ID_DELETE_ROW = 32865, ID_INSERT_NODE = 34000, ID_APPEND_ROW = 33013,
              ID_WRITE_SELECTED = 32966, ID_WRITE_ALL = 33017, ID_FORCE = 32895,
              ID_UNFORCE = 32896, ID_UNFORCE_ALL = 32897, ID_READ_ALL_FORCED = 32898;
const wxColour kErrorColour(125, 0, 0);
}  // namespace

// Sheet rows are grid rows + 1: the sheet's row 0 is the column header.
CElemMonWindow::CElemMonWindow(wxWindow* parent, CElemMonArray& rows, IElemCommandSender& sender,
                               Hooks hooks)
    : wxPanel(parent, wxID_ANY),
      m_grid(new wxGrid(this, wxID_ANY)),
      m_sender(sender),
      m_hooks(std::move(hooks)),
      m_sheet(*this, rows) {
  // The sheet holds a reference to this window and reaches the grid through it, so the columns
  // must exist before FillGrid below. The grid starts without data rows.
  m_grid->CreateGrid(0, MON_COL_COUNT);
  m_grid->HideRowLabels();
  wxArrayString titles = wxSplit(CResString(62344), '|', '\0');
  const int widths[] = {40, 110, 100, 110, 130, 110};
  // A title text with fewer parts than columns leaves the remaining headers as they are. The
  // widths table has six entries, so MON_COL_ERROR must not exceed 6.
  for (int c = 0; c < MON_COL_COUNT && c < static_cast<int>(titles.size()); ++c) {
    m_grid->SetColLabelValue(c, titles[c].Strip(wxString::both));
    if (c < MON_COL_ERROR) {
      m_grid->AutoSizeColLabelSize(c);
      // The label's own width wins when it is larger, so a long title in another language is not
      // cut off.
      m_grid->SetColSize(c, std::max(m_grid->GetColSize(c), FromDIP(widths[c])));
    }
  }
  wxGridCellAttr* numbers = new wxGridCellAttr;
  numbers->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
  numbers->SetReadOnly();
  m_grid->SetColAttr(MON_COL_NUMBER, numbers);
  m_grid->HideCol(MON_COL_ERROR);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND);
  SetSizer(sizer);
  // Context and symbol setting go in first, so that the rows are filled with both already in
  // place.
  RefreshContext();
  m_sheet.FillGrid();
  m_grid->Bind(wxEVT_GRID_SELECT_CELL, &CElemMonWindow::OnSelectCell, this);
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CElemMonWindow::OnCellChanged, this);
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CElemMonWindow::OnContextMenu, this);
  // Outside the cells too, or an empty pane could never get its first row.
  m_grid->Bind(wxEVT_GRID_LABEL_RIGHT_CLICK, &CElemMonWindow::OnContextMenu, this);
  m_grid->GetGridWindow()->Bind(wxEVT_RIGHT_DOWN, &CElemMonWindow::OnGridRightDown, this);
  // Skipping the event lets the grid start its editor. When the sheet gives a refusal text, the
  // event ends here and the warning is shown instead.
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& e) {
    RefreshContext();
    const wxString refusal = m_sheet.DoubleClickRefusal(e.GetRow() + 1, e.GetCol());
    if (refusal.empty()) e.Skip();
    else g_fMessageBox(refusal, MB_ICONWARNING, this);
  });
  m_grid->Bind(wxEVT_SCROLLWIN_THUMBTRACK, &CElemMonWindow::OnScroll, this);
  m_grid->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, &CElemMonWindow::OnScroll, this);
  m_grid->Bind(wxEVT_SCROLLWIN_LINEDOWN, &CElemMonWindow::OnScroll, this);
  m_grid->Bind(wxEVT_SCROLLWIN_LINEUP, &CElemMonWindow::OnScroll, this);
  m_grid->Bind(wxEVT_SCROLLWIN_PAGEDOWN, &CElemMonWindow::OnScroll, this);
  m_grid->Bind(wxEVT_SCROLLWIN_PAGEUP, &CElemMonWindow::OnScroll, this);
  // A new size shows more or fewer rows, so the watched set has to be registered again. Skip is
  // needed for the sizer to lay out the grid.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    m_sheet.SetWatchListChanged(true);
    e.Skip();
  });
}

// Runs at the start of the handlers that use the sheet, because the project and the symbol setting
// can change between two events. Without a context hook the sheet keeps the context it had.
void CElemMonWindow::RefreshContext() {
  if (m_hooks.context) m_sheet.SetContext(m_hooks.context());
  // Names typed here follow View > symbol addressing as the editors do.
  int showSymbol = 0;
  CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
  m_sheet.SetShowSymbol(showSymbol);
}

// Counts the header as row 0: three data rows give 4, so the sheet's GetLastRow gives 3.
int CElemMonWindow::GetRowCount() const { return m_grid->GetNumberRows() + 1; }

// The wanted count includes the header, so 5 means four grid rows, and both 0 and 1 empty the
// grid. Surplus rows are taken from the end.
void CElemMonWindow::SetRowCount(int rows) {
  const int wanted = std::max(rows - 1, 0), have = m_grid->GetNumberRows();
  if (wanted > have) m_grid->AppendRows(wanted - have);
  else if (wanted < have) m_grid->DeleteRows(wanted, have - wanted);
  // Runs only over rows just added; when the grid shrinks, have is not below wanted and nothing
  // happens.
  for (int r = have; r < wanted; ++r) m_grid->SetReadOnly(r, MON_COL_NUMBER);
}

// The row must be at least 1, as the header has no grid row. Inserting at 3 puts the new row at
// grid index 2 and moves the old one down.
void CElemMonWindow::InsertRowAt(int row) {
  m_grid->InsertRows(row - 1, 1);
  m_grid->SetReadOnly(row - 1, MON_COL_NUMBER);
}

void CElemMonWindow::RemoveRowAt(int row) { m_grid->DeleteRows(row - 1, 1); }

wxString CElemMonWindow::GetText(int row, int column) const {
  if (row == 0) return wxString();
  return m_grid->GetCellValue(row - 1, column);
}

void CElemMonWindow::SetText(int row, int column, const wxString& text) {
  if (row >= 1) m_grid->SetCellValue(row - 1, column, text);
}

// Font and colour are rebuilt from the grid's defaults, so clearing a mark needs no memory of the
// earlier look.
void CElemMonWindow::SetErrorMark(int row, int column, bool marked) {
  if (row < 1) return;
  wxFont font = m_grid->GetDefaultCellFont();
  font.SetUnderlined(marked);
  m_grid->SetCellFont(row - 1, column, font);
  m_grid->SetCellTextColour(row - 1, column, marked ? kErrorColour : m_grid->GetDefaultCellTextColour());
}

// The grid takes ownership of the renderer and releases the one it replaces, so each call needs a
// new object.
void CElemMonWindow::SetForceState(int row, int state) {
  if (row < 1) return;
  m_grid->SetCellRenderer(row - 1, MON_COL_CURRENT, new CForceStateRenderer(state));
}

// Gives sheet rows, both ends included: grid rows 4 to 9 become 5 and 10. An empty grid gives 0
// and -1, so a loop from top to bottom does not run.
void CElemMonWindow::GetVisibleRows(int* top, int* bottom) const {
  wxWindow* window = m_grid->GetGridWindow();
  const wxSize size = window->GetClientSize();
  int x = 0, y = 0;
  m_grid->CalcUnscrolledPosition(0, 0, &x, &y);
  // The true argument clips to the existing rows: when the rows end above the lower edge of the
  // window, the last row is returned instead of "not found". Rows shown only in part count as
  // visible.
  int first = m_grid->YToRow(y, true);
  int last = m_grid->YToRow(y + size.y - 1, true);
  if (m_grid->GetNumberRows() == 0) {
    *top = 0;
    *bottom = -1;
    return;
  }
  if (first < 0) first = 0;
  if (last < 0) last = m_grid->GetNumberRows() - 1;
  *top = first + 1;
  *bottom = last + 1;
}

// Only the first selected block counts. Without a block the cursor cell is the selection; without
// a cursor the grid reports -1, which gives row 0 and column -1.
tagElemMonSelection CElemMonWindow::GetSelection() const {
  tagElemMonSelection s;
  const wxGridBlocks blocks = m_grid->GetSelectedBlocks();
  auto it = blocks.begin();
  if (it != blocks.end()) {
    s = {it->GetTopRow() + 1, it->GetBottomRow() + 1, it->GetLeftCol(), it->GetRightCol()};
  } else {
    const int r = m_grid->GetGridCursorRow() + 1, c = m_grid->GetGridCursorCol();
    s = {r, r, c, c};
  }
  return s;
}

// Editability and choices depend on what the row holds, so the editor is built anew each time. The
// grid owns the editor passed to it. The '\0' tells wxSplit that no character escapes a "|".
void CElemMonWindow::PrepareEditor(int row, int column) {
  const CElemMonSheet::CellEdit edit = m_sheet.PrepareCell(row, column);
  m_grid->SetReadOnly(row - 1, column, !edit.editable);
  if (!edit.list.empty())
    m_grid->SetCellEditor(row - 1, column, new wxGridCellChoiceEditor(wxSplit(edit.list, '|', '\0')));
  else
    m_grid->SetCellEditor(row - 1, column, new wxGridCellTextEditor);
}

// A cell is prepared when the cursor reaches it, before editing can begin, so its list matches the
// row's present content.
void CElemMonWindow::OnSelectCell(wxGridEvent& event) {
  RefreshContext();
  if (event.GetRow() >= 0) PrepareEditor(event.GetRow() + 1, event.GetCol());
  event.Skip();
}

void CElemMonWindow::OnCellChanged(wxGridEvent& event) {
  RefreshContext();
  m_sheet.OnEditEnded(event.GetRow() + 1, event.GetCol());
  // Storing the edit can change what this cell admits, so it is prepared again although the cursor
  // has not moved. The row's other cells get their turn in OnSelectCell.
  PrepareEditor(event.GetRow() + 1, event.GetCol());
}

void CElemMonWindow::OnScroll(wxScrollWinEvent& event) {
  m_sheet.SetWatchListChanged(true);
  event.Skip();
}

void CElemMonWindow::OnContextMenu(wxGridEvent& event) { ShowContextMenu(event.GetPosition()); }

void CElemMonWindow::OnGridRightDown(wxMouseEvent& event) {
  wxWindow* window = m_grid->GetGridWindow();
  int x = 0, y = 0;
  // Mouse coordinates refer to the visible part, while XYToCell expects positions in the whole
  // scrolled grid.
  m_grid->CalcUnscrolledPosition(event.GetX(), event.GetY(), &x, &y);
  if (m_grid->XYToCell(x, y) != wxGridNoCellCoords) {
    event.Skip();  // the grid reports a click on a cell itself
    return;
  }
  // The popup is opened relative to the grid, not to its inner cell window, so the point is
  // converted through screen coordinates.
  ShowContextMenu(m_grid->ScreenToClient(window->ClientToScreen(event.GetPosition())));
}

void CElemMonWindow::ShowContextMenu(const wxPoint& at) {
  RefreshContext();
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_ELEMMON_MENU);
  if (!tree || tree->items.empty()) return;
  std::unique_ptr<wxMenu> menu(g_fBuildMenu(tree->items.front()));
  const tagElemMonSelection s = GetSelection();
  const auto states =
      m_sheet.GetMenuStates(s, m_grid->GetGridCursorRow() + 1, m_grid->GetGridCursorCol(),
                            g_fClipboard().HasData(kElemMonClipFormat));
  const std::pair<int, bool> enabled[] = {
      {ID_COPY_FILL, states.copyFill}, {ID_SEQUENCE_FILL, states.sequenceFill},
      {ID_CUT, states.cut},            {ID_COPY, states.copy},
      {ID_PASTE, states.paste},        {ID_SELECT_ALL, states.selectAll},
      {ID_INSERT_NODE, false}};
  // The menu resource may lack some of these commands, and Enable must only get ids the menu has.
  for (const auto& [id, on] : enabled)
    if (menu->FindItem(id)) menu->Enable(id, on);
  // The choice comes back as a return value, so the command runs after the menu has closed.
  const int chosen =
      m_hooks.popup ? m_hooks.popup(*menu, at) : m_grid->GetPopupMenuSelectionFromUser(*menu, at);
  if (chosen != wxID_NONE) RunCommand(chosen);
}

void CElemMonWindow::RunCommand(int id) {
  RefreshContext();
  const tagElemMonSelection s = GetSelection();
  switch (id) {
    case ID_COPY_FILL:
      m_sheet.CopyFill(s);
      break;
    case ID_SEQUENCE_FILL:
      m_sheet.SequenceFill(s);
      break;
    case ID_COPY:
    case ID_CUT: {
      const auto cells = m_sheet.CopyCells(s);
      // An empty copy leaves the clipboard's former content in place.
      if (!cells.empty()) g_fClipboard().SetData(kElemMonClipFormat, g_fWriteCellClip(cells));
      if (id == ID_CUT && m_sheet.HasClearableCells(s)) m_sheet.ClearSelection(s);
      break;
    }
    case ID_CLEAR:
      if (m_sheet.HasClearableCells(s)) m_sheet.ClearSelection(s);
      break;
    case ID_PASTE: {
      std::vector<uint8_t> bytes;
      std::vector<tagGridCellData> cells;
      if (!g_fClipboard().GetData(kElemMonClipFormat, bytes)) break;
      g_fReadCellClip(bytes, &cells);
      m_sheet.Paste(cells, m_grid->GetGridCursorRow() + 1, m_grid->GetGridCursorCol());
      break;
    }
    case ID_SELECT_ALL:
      if (m_grid->GetNumberRows() > 0) m_grid->SelectAll();
      break;
    case ID_INSERT_ROW:
      // Uses the last selected row: with rows 3 to 5 selected it passes 5. Without a cursor row2
      // is 0 and becomes 1, so an empty pane can get its first row.
      m_sheet.InsertRow(std::max(s.row2, 1));
      break;
    case ID_DELETE_ROW:
      m_sheet.DeleteRows(s.row1, s.row2);
      break;
    case ID_APPEND_ROW:
      m_sheet.AppendRows(1);
      break;
    case ID_WRITE_SELECTED:
    case ID_FORCE:
      m_sheet.WriteOrForce(s.row1, s.row2, id == ID_FORCE, m_sender);
      break;
    case ID_WRITE_ALL:
      // On an empty grid GetLastRow is 0, which makes the range 1 to 0 and so empty.
      m_sheet.WriteOrForce(1, m_sheet.GetLastRow(), false, m_sender);
      break;
    case ID_UNFORCE:
      m_sheet.Unforce(s.row1, s.row2, m_sender);
      break;
    case ID_UNFORCE_ALL:
      if (m_hooks.unforceAll) m_hooks.unforceAll();
      break;
    case ID_READ_ALL_FORCED:
      if (m_hooks.readAllForced) m_hooks.readAllForced();
      break;
    default:
      break;
  }
}
