/*
 * Builds wxWidgets menus from trees of menu nodes and brings a live menu bar from one tree to
 * another. An update compares each wanted top menu with those shown and reuses an equal one if the
 * caller allows it; otherwise it builds a new menu. Menus left over go to the caller's retire
 * function, since a menu removed from the bar no longer belongs to it.
 */
#include "app/language/MenuBarBuilder.h"

#include <wx/menu.h>

#include "app/language/ResMenuList.h"

#include <vector>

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

namespace {
// Item order counts. The sizes are compared first, so the index is valid in both lists.
bool SameMenu(const CMenuNode& a, const CMenuNode& b) {
  if (a.kind != b.kind || a.commandId != b.commandId || a.label != b.label || a.items.size() != b.items.size())
    return false;
  for (std::size_t i = 0; i < a.items.size(); ++i)
    if (!SameMenu(a.items[i], b.items[i])) return false;
  return true;
}

// Skips the same root items as g_fBuildMenuBar, so position i here matches menu i on a bar built
// from that tree.
std::vector<const CMenuNode*> TopPopups(const CMenuNode& root) {
  std::vector<const CMenuNode*> popups;
  for (const CMenuNode& item : root.items)
    if (item.IsPopup()) popups.push_back(&item);
  return popups;
}
}  // namespace

void g_fUpdateMenuBar(wxMenuBar& bar, const CMenuNode& shown, const CMenuNode& wanted,
                      const std::function<bool(const CMenuNode&)>& mayKeep,
                      const std::function<void(wxMenu*)>& retire) {
  const std::vector<const CMenuNode*> before = TopPopups(shown);
  const std::vector<const CMenuNode*> after = TopPopups(wanted);
  // Everything comes off the bar; kept menus go back on in their new place.
  std::vector<wxMenu*> old(before.size(), nullptr);
  // Removing from the end keeps the remaining positions valid. Menus beyond those in the shown
  // tree have no node to compare with and are retired at once.
  for (std::size_t i = bar.GetMenuCount(); i-- > 0;) {
    wxMenu* menu = bar.Remove(i);
    if (i < old.size()) old[i] = menu;
    else retire(menu);
  }
  for (const CMenuNode* popup : after) {
    wxMenu* menu = nullptr;
    for (std::size_t i = 0; i < before.size() && !menu; ++i) {
      if (old[i] && SameMenu(*before[i], *popup) && mayKeep(*popup)) {
        menu = old[i];
        // Clearing the slot prevents a second use of the same menu and spares it from the final
        // retire loop. Going from A, B to B, C reuses B, builds C and retires A.
        old[i] = nullptr;
      }
    }
    bar.Append(menu ? menu : g_fBuildMenu(*popup), popup->label);
  }
  for (wxMenu* menu : old)
    if (menu) retire(menu);
}
