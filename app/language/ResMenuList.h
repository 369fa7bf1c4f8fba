// The menus of a resource module as trees, with the structural comparison
// that finds the menu of one language matching a menu of the other.
#pragma once
#include <wx/string.h>

#include <memory>
#include <vector>

#include "resources/ResourceTable.h"

class CResourceModule;

struct CMenuNode {
  int kind = VV_MENU_POPUP;  // VVMenuItemKind
  int commandId = 0;
  wxString label;
  std::vector<CMenuNode> items;  // for popups

  bool IsSeparator() const { return kind == VV_MENU_SEPARATOR; }
  bool IsPopup() const { return kind == VV_MENU_POPUP; }
};

// Builds the tree of menu `menuId` of a module; null when the module has none.
std::unique_ptr<CMenuNode> g_fBuildMenuTree(const CResourceModule& module, int menuId);

// Two menus match when they have the same number of items and, item by item,
// the same kind and: separators match; popups match when their sub-menus
// match; other items when their command ids are equal.
bool g_fMenusMatch(const CMenuNode& a, const CMenuNode& b);

class CResMenuList {
 public:
  CResMenuList() = default;
  // Drops the stored menus and loads every menu of the module, in table order.
  bool LoadFromModule(const CResourceModule& module);
  // The first stored menu whose structure matches; null when none does.
  const CMenuNode* FindMatchingMenu(const CMenuNode& menu) const;
  std::size_t GetCount() const { return m_menus.size(); }

 private:
  std::vector<std::unique_ptr<CMenuNode>> m_menus;
};
