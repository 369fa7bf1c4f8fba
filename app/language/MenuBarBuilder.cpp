#include "app/language/MenuBarBuilder.h"

#include <wx/menu.h>

#include "app/language/ResMenuList.h"

wxMenu* g_fBuildMenu(const CMenuNode& popup) {
  auto* menu = new wxMenu;
  for (const CMenuNode& item : popup.items) {
    if (item.IsSeparator())
      menu->AppendSeparator();
    else if (item.IsPopup())
      menu->AppendSubMenu(g_fBuildMenu(item), item.label);
    else if (item.kind == VV_MENU_CHECK)
      menu->AppendCheckItem(item.commandId, item.label);
    else
      menu->Append(item.commandId, item.label);
  }
  return menu;
}

wxMenuBar* g_fBuildMenuBar(const CMenuNode& root) {
  auto* bar = new wxMenuBar;
  for (const CMenuNode& item : root.items)
    if (item.IsPopup()) bar->Append(g_fBuildMenu(item), item.label);
  return bar;
}
