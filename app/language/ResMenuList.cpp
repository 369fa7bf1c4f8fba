/*
 * Turns the flat, depth-tagged entries of a menu resource into trees and compares trees by
 * structure, so that labels in different languages don't matter. CResMenuList owns the trees it
 * loads. A pointer from FindMatchingMenu is valid until the next LoadFromModule or the end of the
 * list object.
 */
#include "app/language/ResMenuList.h"

#include "resources/ResourceModule.h"

std::unique_ptr<CMenuNode> g_fBuildMenuTree(const CResourceModule& module, int menuId) {
  const std::vector<VVMenuEntry> entries = module.MenuEntries(menuId);
  if (entries.empty() || entries.front().depth != 0) return nullptr;
  auto root = std::make_unique<CMenuNode>();
  root->label = wxString::FromUTF8(entries.front().label);
  // The chain of open popups: path[d] is the node that receives depth d+1.
  std::vector<CMenuNode*> path{root.get()};
  for (std::size_t i = 1; i < entries.size(); ++i) {
    const VVMenuEntry& e = entries[i];
    if (e.depth < 1 || e.depth > static_cast<int>(path.size())) continue;  // malformed: skip
    // Cuts the chain back to this entry's parent: with root, A and B open, an entry of depth 2
    // leaves root and A and becomes an item of A.
    path.resize(e.depth);
    CMenuNode node;
    node.kind = e.kind;
    node.commandId = e.commandId;
    node.label = wxString::FromUTF8(e.label);
    path.back()->items.push_back(std::move(node));
    // The pointer survives later growth of the parent's items, because the resize above drops it
    // before a sibling is added.
    if (e.kind == VV_MENU_POPUP) path.push_back(&path.back()->items.back());
  }
  return root;
}

bool g_fMenusMatch(const CMenuNode& a, const CMenuNode& b) {
  if (a.items.size() != b.items.size()) return false;
  for (std::size_t i = 0; i < a.items.size(); ++i) {
    const CMenuNode& x = a.items[i];
    const CMenuNode& y = b.items[i];
    if (x.kind != y.kind) return false;
    if (x.IsSeparator()) continue;
    if (x.IsPopup()) {
      if (!g_fMenusMatch(x, y)) return false;
    } else if (x.commandId != y.commandId) {
      return false;
    }
  }
  return true;
}

bool CResMenuList::LoadFromModule(const CResourceModule& module) {
  m_menus.clear();
  for (int id : module.MenuIds())
    if (auto tree = g_fBuildMenuTree(module, id)) m_menus.push_back(std::move(tree));
  return true;
}

const CMenuNode* CResMenuList::FindMatchingMenu(const CMenuNode& menu) const {
  for (const auto& stored : m_menus)
    if (g_fMenusMatch(*stored, menu)) return stored.get();
  return nullptr;
}
