#include "tables/base/ReadOnlyTableWorkspaceView.h"

#include <wx/menu.h>

#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/find/FindReplaceDlg.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "tables/base/TablePrintout.h"

namespace {
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_CLEAR = 57632;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_FIND = 57636;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_REPLACE = 57641;
constexpr int ID_EDIT_SELECT_ALL = 57642;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_EDIT_REDO = 57644;
constexpr int ID_EDIT_GOTO = 32866;
constexpr int ID_INSERT_ROW = 32864;
constexpr int ID_DELETE_ROW = 32865;
constexpr int ID_APPEND_ROW = 33013;
constexpr int ID_INDICATOR_POSITION = 59139;
constexpr int IDR_CRT_CONTEXT = 394;
constexpr int IDS_PROJECT_NAME = 63104;  // "Project name: "

constexpr int kEditCommands[] = {ID_FILE_PRINT, ID_FILE_PRINT_PREVIEW, ID_EDIT_CLEAR, ID_EDIT_COPY,
                                 ID_EDIT_CUT, ID_EDIT_FIND, ID_EDIT_PASTE, ID_EDIT_REPLACE,
                                 ID_EDIT_SELECT_ALL, ID_EDIT_UNDO, ID_EDIT_REDO, ID_EDIT_GOTO,
                                 ID_INSERT_ROW, ID_DELETE_ROW, ID_APPEND_ROW, ID_INDICATOR_POSITION};
}  // namespace

CReadOnlyTableWorkspaceView::CReadOnlyTableWorkspaceView() {
  for (int id : kEditCommands) {
    Bind(wxEVT_MENU, &CReadOnlyTableWorkspaceView::OnEditCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CReadOnlyTableWorkspaceView::OnUpdateEditCommand, this, id);
  }
  Bind(EVT_WINDOW_MESSAGE, &CReadOnlyTableWorkspaceView::OnFindRequest, this, WM_FIND_REQUEST);
}

CReadOnlyTableWorkspaceView::~CReadOnlyTableWorkspaceView() {
  // The grid window may outlive the view until its frame is deleted.
  if (m_grid) {
    m_grid->SetTable(nullptr);
    m_grid->onContextMenu = nullptr;
    m_grid->Unbind(wxEVT_GRID_CELL_LEFT_DCLICK, &CReadOnlyTableWorkspaceView::OnDoubleClick, this);
  }
}

wxWindow* CReadOnlyTableWorkspaceView::CreateGridWindow(wxWindow* parent) {
  m_grid = new CTableGridWindow(parent, ColumnCount());
  m_table = MakeTable(*m_grid);
  m_grid->SetTable(m_table.get());
  m_grid->EnableEditing(false);
  m_grid->onContextMenu = [this](const wxPoint& at) { ShowContextMenu(at); };
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CReadOnlyTableWorkspaceView::OnDoubleClick, this);
  OnTableMade();
  return m_grid;
}

void CReadOnlyTableWorkspaceView::OnDoubleClick(wxGridEvent& event) {
  OnCellDoubleClick(event.GetRow() + 1, event.GetCol() + 1);
}

void CReadOnlyTableWorkspaceView::OnEditCommand(wxCommandEvent& event) {
  if (!m_table) return;
  IDocumentHost& host = g_fDocumentHost();
  switch (event.GetId()) {
    case ID_EDIT_SELECT_ALL: m_table->SelectAll(); break;
    case ID_EDIT_COPY: m_table->Copy(); break;
    case ID_EDIT_FIND: host.ShowFindReplace(FIND_PAGE_FIND); break;
    case ID_EDIT_GOTO: host.ShowFindReplace(FIND_PAGE_GOTO); break;
    case ID_FILE_PRINT: Print(false); break;
    case ID_FILE_PRINT_PREVIEW: Print(true); break;
    default: break;  // nothing in a read-only table changes
  }
}

void CReadOnlyTableWorkspaceView::OnUpdateEditCommand(wxUpdateUIEvent& event) {
  if (!m_table) return;
  switch (event.GetId()) {
    case ID_EDIT_SELECT_ALL: event.Enable(m_grid->GetRowCount() > 1); break;
    case ID_EDIT_COPY: event.Enable(m_table->CanCopy()); break;
    case ID_EDIT_FIND:
    case ID_EDIT_GOTO:
    case ID_FILE_PRINT:
    case ID_FILE_PRINT_PREVIEW: event.Enable(true); break;
    case ID_INDICATOR_POSITION:
      event.SetText(wxString());
      event.Enable(true);
      break;
    default: event.Enable(false);
  }
}

void CReadOnlyTableWorkspaceView::OnFindRequest(CWindowMessageEvent& event) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  if (!m_table || !sheet || !sheet->HasWindow()) return;
  tagTableFindOptions options;
  options.find = sheet->GetFindString();
  options.down = sheet->SearchDown();
  options.matchCase = sheet->MatchCase();
  options.wholeWord = sheet->MatchWholeWord();
  // Replacing is refused by the table itself.
  m_table->HandleFindRequest(static_cast<int>(event.GetWParam()), options);
}

void CReadOnlyTableWorkspaceView::ShowContextMenu(const wxPoint& at) {
  std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(IDR_CRT_CONTEXT, nullptr, false));
  if (!menu || !m_grid) return;
  // The commands go through the frame's routing, as the menu bar's do.
  wxWindow* grid = m_grid.get();
  wxWindow* top = wxGetTopLevelParent(grid);
  wxWindow* owner = top ? top : grid;
  owner->PopupMenu(menu.get(), owner->ScreenToClient(m_grid->GetGridWindow()->ClientToScreen(at)));
}

void CReadOnlyTableWorkspaceView::Print(bool preview) {
  wxString project;
  if (CAppServices* services = g_fDocumentHost().GetServices()) project = services->GetProjectFileName();
  const wxString title = GetDocument() ? GetDocument()->GetTitle() : wxString();
  g_fPrintTable(*m_table, m_grid, preview, title, PrintWidths(), CResString(IDS_PROJECT_NAME) + project,
                wxString());
}
