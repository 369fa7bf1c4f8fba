// Turns a menu tree of the resources into toolkit menus.
#pragma once
#include <functional>

class wxMenu;
class wxMenuBar;
struct CMenuNode;

// A menu bar whose top-level menus are the root's popups.
wxMenuBar* g_fBuildMenuBar(const CMenuNode& root);
// A menu holding a popup's items (sub-menus recursively).
wxMenu* g_fBuildMenu(const CMenuNode& popup);

// Makes `bar`, which shows the popups of `shown`, show those of `wanted`. A
// top-level menu whose popup is the same in both (labels, kinds and command
// ids, sub-menus alike) and that `mayKeep` allows is kept as it is rather
// than built again; building menus is most of what changing the bar costs.
// Menus no longer shown are handed to `retire`, detached from the bar.
void g_fUpdateMenuBar(wxMenuBar& bar, const CMenuNode& shown, const CMenuNode& wanted,
                      const std::function<bool(const CMenuNode&)>& mayKeep,
                      const std::function<void(wxMenu*)>& retire);
