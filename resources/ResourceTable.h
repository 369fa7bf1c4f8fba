// The layout of a resource module: the string and menu tables of one
// language. The Chinese module is built into the program; the English one is
// the "languages" shared library beside the program, which holds nothing but
// one such record (no code).
#pragma once
#include <cstddef>

struct VVStringEntry {
  int id;
  const char* text;  // UTF-8
};

// A check item is an item that shows a check mark (a pane, a bar, a scale).
enum VVMenuItemKind { VV_MENU_ITEM = 0, VV_MENU_POPUP = 1, VV_MENU_SEPARATOR = 2, VV_MENU_CHECK = 3 };

// Menus are stored flat in pre-order: an entry of depth 0 starts the menu
// resource `menuId`; deeper entries belong to the last popup one level up.
struct VVMenuEntry {
  int menuId;
  int depth;
  int kind;       // VVMenuItemKind; depth-0 entries are the menu itself
  int commandId;  // 0 for popups and separators
  const char* label;
};

struct VVTranslation {
  int languageId;  // LANGID
  int codePage;
};

struct VVResourceModule {
  int formatVersion;  // kVVResourceFormatVersion
  const VVTranslation* translations;
  std::size_t translationCount;
  const VVStringEntry* strings;
  std::size_t stringCount;
  const VVMenuEntry* menus;
  std::size_t menuCount;
};

constexpr int kVVResourceFormatVersion = 1;

// The symbol a languages library exports.
#define VV_RESOURCE_MODULE_SYMBOL "vv_resource_module"
