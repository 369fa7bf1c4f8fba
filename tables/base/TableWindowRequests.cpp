/*
 * Links the shared find sheet and context menus to a table. Neither function keeps state: the
 * sheet's values are read anew for each request, and a menu lives only until it closes.
 */
#include "tables/base/TableWindowRequests.h"

#include <wx/grid.h>
#include <wx/menu.h>

#include <memory>

#include "app/docbase/DocumentHost.h"
#include "app/find/FindReplaceDlg.h"
#include "app/services/EditorContextMenu.h"
#include "tables/base/TableView.h"

void g_fHandleTableFindRequest(CTableView& table, int request) {
  CFindReplaceDlg* sheet = g_fDocumentHost().GetFindReplaceDlg();
  if (!sheet || !sheet->HasWindow()) return;
  tagTableFindOptions options;
  options.find = sheet->GetFindString();
  options.replace = sheet->GetReplaceString();
  options.down = sheet->SearchDown();
  options.matchCase = sheet->MatchCase();
  options.wholeWord = sheet->MatchWholeWord();
  table.HandleFindRequest(request, options);
}

void g_fPopupTableMenu(wxGrid& grid, int menuId, const wxPoint& at) {
  std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(menuId, nullptr, false));
  if (!menu) return;
  wxWindow* top = wxGetTopLevelParent(&grid);
  wxWindow* owner = top ? top : &grid;
  // `at` counts from the grid's cell window but PopupMenu counts from its owner, so the point is
  // converted by way of the screen.
  owner->PopupMenu(menu.get(), owner->ScreenToClient(grid.GetGridWindow()->ClientToScreen(at)));
}
