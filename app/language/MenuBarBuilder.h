// Turns a menu tree of the resources into toolkit menus.
#pragma once

class wxMenu;
class wxMenuBar;
struct CMenuNode;

// A menu bar whose top-level menus are the root's popups.
wxMenuBar* g_fBuildMenuBar(const CMenuNode& root);
// A menu holding a popup's items (sub-menus recursively).
wxMenu* g_fBuildMenu(const CMenuNode& popup);
