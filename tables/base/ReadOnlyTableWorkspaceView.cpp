/*
 * Hosts a read-only table in a grid window and routes the edit and print commands to it. The
 * constructor binds the commands, and the grid and its table logic follow in CreateGridWindow;
 * until then the handlers do nothing. The view owns the table logic, while the grid window is held
 * by a weak reference and has a pointer to that logic, which the destructor must clear.
 */
#include "tables/base/ReadOnlyTableWorkspaceView.h"

#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "tables/base/TableCommandIds.h"

namespace {
constexpr int IDR_CRT_CONTEXT = 394;  // Element Positioning, Element Filter

// Commands that change data are listed too: their handler ignores them and does not skip the
// event, and the update handler shows them disabled.
constexpr int kEditCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY,
                                 ID_EDIT_CUT, ID_EDIT_FIND, ID_EDIT_PASTE, ID_EDIT_REPLACE,
                                 ID_EDIT_SELECT_ALL, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_GOTO,
                                 ID_INSERT_ROW, ID_DELETE_ROW, ID_APPEND_ROW, ID_INDICATOR_POSITION};
}  // namespace

CAppServices* CReadOnlyTableWorkspaceView::Services() { return g_fDocumentHost().GetServices(); }

CDataManageCenter* CReadOnlyTableWorkspaceView::DataCenter() {
  CAppServices* services = Services();
  return services ? services->GetDataManageCenter() : nullptr;
}

bool CReadOnlyTableWorkspaceView::GotoProjectPosition(const wxString& path, int row, int column, int chartRow,
                                                      int chartColumn) {
  // Without an open project the services are null and the jump reports false.
  CAppServices* services = Services();
  return services && services->GotoPosition(path, row, column, chartRow, chartColumn);
}

CReadOnlyTableWorkspaceView::CReadOnlyTableWorkspaceView() {
  for (int id : kEditCommands) {
    Bind(wxEVT_MENU, &CReadOnlyTableWorkspaceView::OnEditCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CReadOnlyTableWorkspaceView::OnUpdateEditCommand, this, id);
  }
}

CReadOnlyTableWorkspaceView::~CReadOnlyTableWorkspaceView() {
  // The grid window may outlive the view until its frame is deleted.
  if (m_grid) {
    // The table logic dies with this view, so a window that lives on must lose its pointer, menu
    // callback and handler, all of which lead back here.
    m_grid->SetTable(nullptr);
    m_grid->onContextMenu = nullptr;
    m_grid->Unbind(wxEVT_GRID_CELL_LEFT_DCLICK, &CReadOnlyTableWorkspaceView::OnDoubleClick, this);
  }
}

wxWindow* CReadOnlyTableWorkspaceView::CreateGridWindow(wxWindow* parent) {
  m_grid = new CTableGridWindow(parent, ColumnCount());
  // The logic needs the window to work on, so the window comes first; OnTableMade runs last, when
  // a first fill finds both connected.
  m_table = MakeTable(*m_grid);
  m_grid->SetTable(m_table.get());
  m_grid->EnableEditing(false);
  m_grid->onContextMenu = [this](const wxPoint& at) { ShowContextMenu(at); };
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CReadOnlyTableWorkspaceView::OnDoubleClick, this);
  OnTableMade();
  return m_grid;
}

void CReadOnlyTableWorkspaceView::OnDoubleClick(wxGridEvent& event) {
  // wxGrid counts data cells from 0 and the tables from 1, so its cell (0, 0) is row 1, column 1.
  OnCellDoubleClick(event.GetRow() + 1, event.GetCol() + 1);
}

void CReadOnlyTableWorkspaceView::OnEditCommand(wxCommandEvent& event) {
  if (!m_table) return;
  switch (event.GetId()) {
    case ID_FILE_PRINT: PrintTable(m_grid, false, PrintWidths()); break;
    case ID_FILE_PRINT_PREVIEW: PrintTable(m_grid, true, PrintWidths()); break;
    case ID_EDIT_SELECT_ALL:
    case ID_EDIT_COPY:
    case ID_EDIT_FIND:
    case ID_EDIT_GOTO: RunEditCommand(event.GetId(), m_grid); break;
    default: break;  // nothing in a read-only table changes
  }
}

void CReadOnlyTableWorkspaceView::OnUpdateEditCommand(wxUpdateUIEvent& event) {
  if (!m_table) return;
  switch (event.GetId()) {
    // The header is part of the row count, so more than 1 means at least one data row.
    case ID_EDIT_SELECT_ALL: event.Enable(m_grid->GetRowCount() > 1); break;
    case ID_EDIT_COPY: event.Enable(m_table->CanCopy()); break;
    case ID_EDIT_FIND:
    case ID_EDIT_GOTO:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: event.Enable(true); break;
    case ID_INDICATOR_POSITION:
      // These tables show no position, so a text left by another view is cleared.
      event.SetText(wxString());
      event.Enable(true);
      break;
    default: event.Enable(false);
  }
}

void CReadOnlyTableWorkspaceView::ShowContextMenu(const wxPoint& at) { PopupTableMenu(IDR_CRT_CONTEXT, m_grid, at); }
