// The context menu of a program editor, from the current language's
// resources: while monitoring it ends in the "Add to monitor table" popup
// listing the project's monitoring tables. Every call builds a new menu, so
// what is appended never stays in the shared resource menu.
#pragma once

class CAppServices;
class wxContextMenuEvent;
class wxMenu;
class wxWindow;

// Submenu 0 of menu `menuId`; null when it does not exist. With `services`
// the monitoring tables' popup is appended, enabled when `canAdd`.
wxMenu* g_fBuildEditorContextMenu(int menuId, CAppServices* services, bool canAdd);

// Pops `menu` (taken over; null shows nothing) up in `window` where the
// event was, or at the keyboard focus when the menu key gave no place.
void g_fPopupEditorContextMenu(wxWindow* window, wxMenu* menu, const wxContextMenuEvent& event);
