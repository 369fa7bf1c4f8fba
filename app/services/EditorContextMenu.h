// The context menu of a program editor, from the current language's
// resources: while monitoring it ends in the "Add to monitor table" popup
// listing the project's monitoring tables. Every call builds a new menu, so
// what is appended never stays in the shared resource menu.
#pragma once

class CAppServices;
class wxMenu;

// Submenu 0 of menu `menuId`; null when it does not exist. With `services`
// the monitoring tables' popup is appended, enabled when `canAdd`.
wxMenu* g_fBuildEditorContextMenu(int menuId, CAppServices* services, bool canAdd);
