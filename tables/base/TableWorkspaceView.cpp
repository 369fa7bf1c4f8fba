/*
 * Carries out the edit commands, find requests, context menus and printing of a view whose window
 * holds a grid table. Edit commands, find requests and printing reach the table's logic through
 * GetTable() and do nothing while it is null. Clipboard commands go either to the open cell
 * editor's text or to the table's own selection, depending on what EditorText finds.
 */
#include "tables/base/TableWorkspaceView.h"

#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/common/ResString.h"
#include "app/docbase/MDIDocBase.h"
#include "app/find/FindReplaceDlg.h"
#include "app/find/FindRequestRules.h"
#include "app/services/AppServices.h"
#include "app/services/EditorContextMenu.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "tables/base/TablePrintout.h"
#include "tables/base/TableCommandIds.h"

namespace {
constexpr int IDS_PROJECT_NAME = 63104;  // "Project name: "
constexpr int IDS_PROGRAM_NAME = 62813;  // "Program name: "
}  // namespace

CTableWorkspaceView::CTableWorkspaceView() {
  Bind(EVT_WINDOW_MESSAGE, &CTableWorkspaceView::OnFindRequest, this, WM_FIND_REQUEST);
}

bool CTableWorkspaceView::RunEditCommand(int id, wxGrid* grid) {
  CTableView* table = GetTable();
  if (!table) return false;
  // Null also when the open editor is a list; Copy, Cut, Delete and Paste then act on the table's
  // cells.
  wxTextCtrl* editor = EditorText(grid);
  IDocumentHost& host = g_fDocumentHost();
  switch (id) {
    case ID_EDIT_UNDO: table->Undo(); break;
    case ID_EDIT_REDO: table->Redo(); break;
    case ID_EDIT_SELECT_ALL: table->SelectAll(); break;
    case ID_EDIT_COPY:
      if (editor) editor->Copy();
      else table->Copy();
      break;
    case ID_EDIT_CUT:
      if (editor) editor->Cut();
      else table->Cut();
      break;
    case ID_EDIT_CLEAR:
      if (editor) editor->RemoveSelection();
      else table->Delete();
      break;
    case ID_EDIT_PASTE:
      if (editor) editor->Paste();
      else table->Paste();
      break;
    case ID_EDIT_FIND: host.ShowFindReplace(FIND_PAGE_FIND); break;
    case ID_EDIT_REPLACE: host.ShowFindReplace(FIND_PAGE_REPLACE); break;
    case ID_EDIT_GOTO: host.ShowFindReplace(FIND_PAGE_GOTO); break;
    default: return false;
  }
  // True means the command was recognised, not that it changed something: the result of Paste(),
  // for one, is dropped.
  return true;
}

void CTableWorkspaceView::OnFindRequest(CWindowMessageEvent& event) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  CTableView* table = GetTable();
  if (!table || !sheet || !sheet->HasWindow()) return;
  // Comes before the request so that search and replace work on the text just typed, not on the
  // cell's former content.
  CommitCellEdit();
  tagTableFindOptions options;
  options.find = sheet->GetFindString();
  options.replace = sheet->GetReplaceString();
  options.down = sheet->SearchDown();
  options.matchCase = sheet->MatchCase();
  options.wholeWord = sheet->MatchWholeWord();
  table->HandleFindRequest(static_cast<int>(event.GetWParam()), options);
}

void CTableWorkspaceView::PopupTableMenu(int menuId, wxGrid* grid, const wxPoint& at) {
  // The pointer owns the menu through PopupMenu, which returns only once the menu has closed.
  std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(menuId, nullptr, false));
  if (!menu || !grid) return;
  wxWindow* top = wxGetTopLevelParent(grid);
  wxWindow* owner = top ? top : grid;
  owner->PopupMenu(menu.get(), owner->ScreenToClient(grid->GetGridWindow()->ClientToScreen(at)));
}

wxTextCtrl* CTableWorkspaceView::EditorText(wxGrid* grid) {
  if (!grid || !grid->IsCellEditControlShown()) return nullptr;
  // GetCellEditor hands over a counted reference, so DecRef must follow on every path. The text
  // control outlives it because the grid holds its own reference to the editor.
  wxGridCellEditor* editor = grid->GetCellEditor(grid->GetGridCursorRow(), grid->GetGridCursorCol());
  auto* text = wxDynamicCast(editor->GetWindow(), wxTextCtrl);
  editor->DecRef();
  return text;
}

void CTableWorkspaceView::PrintTable(wxWindow* grid, bool preview, const std::vector<int>& widths) {
  CTableView* table = GetTable();
  if (!table) return;
  CommitCellEdit();
  // Either name stays empty when its source is absent (no services, or a document that is not a
  // CMDIDocBase); the heading then shows the label alone.
  wxString project, program;
  if (CAppServices* services = g_fDocumentHost().GetServices()) project = services->GetProjectFileName();
  if (auto* doc = dynamic_cast<CMDIDocBase*>(GetDocument()))
    program = g_fDocumentHost().GetFileDisplayName(doc->GetFileID());
  const wxString title = GetDocument() ? GetDocument()->GetTitle() : wxString();
  g_fPrintTable(*table, grid, preview, title, widths, CResString(IDS_PROJECT_NAME) + project,
                CResString(IDS_PROGRAM_NAME) + program);
}
