// What every table window does the same way with the program's shared
// windows: a request of the find sheet, and its context menu.
#pragma once
#include <wx/gdicmn.h>

class CTableView;
class wxGrid;

// The find sheet's request (WM_FIND_REQUEST's number) on the table, with
// the sheet's current values; nothing when the sheet has no window.
void g_fHandleTableFindRequest(CTableView& table, int request);
// The first submenu of menu `menuId` at a point of the grid's cells; its
// commands go through the frame's routing, as the menu bar's do.
void g_fPopupTableMenu(wxGrid& grid, int menuId, const wxPoint& at);
