/*
 * Builds a popup menu from the first submenu of a menu resource and shows it where a context-menu
 * event happened. The builder returns a raw pointer that the popup function takes over, so a menu
 * passed to it must not be used again.
 */
#include "app/services/EditorContextMenu.h"

#include <wx/menu.h>
#include <wx/window.h>

#include <memory>

#include "app/common/ResString.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "app/services/AppServices.h"
#include "resources/ResourceModule.h"

namespace {
constexpr int IDS_ADD_TO_MONITOR_TABLE = 62835;
}  // namespace

wxMenu* g_fBuildEditorContextMenu(int menuId, CAppServices* services, bool canAdd) {
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), menuId);
  if (!tree || tree->items.empty()) return nullptr;
  wxMenu* menu = g_fBuildMenu(tree->items.front());
  if (services) {
    wxMenuItem* tables =
        menu->AppendSubMenu(services->BuildMonitorTableMenu(), CResString(IDS_ADD_TO_MONITOR_TABLE));
    tables->Enable(canAdd);
  }
  return menu;
}

void g_fPopupEditorContextMenu(wxWindow* window, wxMenu* menu, const wxContextMenuEvent& event) {
  std::unique_ptr<wxMenu> owned(menu);
  if (!owned) return;
  const wxPoint at = event.GetPosition();
  // The default position must pass through unconverted: ScreenToClient would turn that marker into
  // an ordinary point.
  window->PopupMenu(owned.get(), at == wxDefaultPosition ? wxDefaultPosition : window->ScreenToClient(at));
}
