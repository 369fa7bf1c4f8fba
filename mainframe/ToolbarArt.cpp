/*
 * Supplies toolbar buttons with pictures and tooltip texts, both found by command id. Pictures
 * come from a fixed table. Labels are gathered from the module's menus by g_fCommandLabels, whose
 * map is then handed to g_fToolTipText for each button. An id absent from the table gets the plain
 * page drawing, and one absent from the map falls back to the string resource of the same number.
 */
#include "mainframe/ToolbarArt.h"

#include <wx/artprov.h>
#include <wx/regex.h>

#include <functional>

#include "app/common/IconBundle.h"
#include "app/common/ResString.h"
#include "app/language/ResMenuList.h"
#include "resources/ResourceModule.h"

namespace {
// The art field decides the lookup: when set, icon is only the fallback, and when null, icon is
// the picture itself. Every row therefore needs an icon.
struct tagToolImage {
  int commandId;
  const char* art;   // theme image, or null
  const char* icon;  // own drawing (fallback of a theme image)
};

// Theme images where the desktop has a standard action, own drawings elsewhere.
constexpr tagToolImage kToolImages[] = {
    {32858, wxART_NEW, "node-page"},
    {32859, wxART_FILE_OPEN, "node-folder"},
    {57603, wxART_FILE_SAVE, "save-project"},
    {32861, nullptr, "save-project"},
    {57635, wxART_CUT, "node-page"},
    {57634, wxART_COPY, "node-page"},
    {57637, wxART_PASTE, "node-page"},
    {57643, wxART_UNDO, "node-page"},
    {57644, wxART_REDO, "node-page"},
    {57632, wxART_DELETE, "ld-vline-delete"},
    {57636, wxART_FIND, "find-in-project"},
    {33097, nullptr, "find-in-project"},
    {57609, nullptr, "print-preview"},
    {57607, wxART_PRINT, "print-preview"},
    {33037, nullptr, "instruction-tree"},
    {32803, nullptr, "project-manager"},
    {32804, nullptr, "output-window"},
    // bookmarks
    {32918, nullptr, "bookmark-toggle"},
    {32919, nullptr, "bookmark-next"},
    {32916, nullptr, "bookmark-previous"},
    {32990, nullptr, "bookmark-clear"},
    // compile
    {32992, nullptr, "compile"},
    {32993, nullptr, "compile-all"},
    // controller
    {32843, nullptr, "plc-run"},
    {32844, nullptr, "plc-stop"},
    {32882, nullptr, "plc-download"},
    {32881, nullptr, "plc-upload"},
    {32893, nullptr, "plc-monitor"},
    {32966, nullptr, "plc-write"},
    {32895, nullptr, "plc-force"},
    {32896, nullptr, "plc-unforce"},
    {32897, nullptr, "plc-unforce-all"},
    // ladder
    {32931, nullptr, "ld-contact-open"},
    {32932, nullptr, "ld-contact-closed"},
    {32933, nullptr, "ld-contact-rising"},
    {32934, nullptr, "ld-contact-falling"},
    {32926, nullptr, "ld-step-point"},
    {32927, nullptr, "ld-contact-compare"},
    {32840, nullptr, "ld-coil"},
    {32841, nullptr, "ld-box"},
    {33029, nullptr, "ld-call"},
    {32937, nullptr, "ld-hline"},
    {32935, nullptr, "ld-vline"},
    {32929, nullptr, "ld-invert"},
    {32930, nullptr, "ld-vline-delete"},
    // chart
    {32853, nullptr, "sfc-ladder-block"},
    {32845, nullptr, "sfc-initial-step"},
    {32846, nullptr, "sfc-step"},
    {32847, nullptr, "sfc-transition"},
    {32848, nullptr, "sfc-jump"},
    {32947, nullptr, "sfc-reset"},
    {32849, nullptr, "sfc-select-branch"},
    {32850, nullptr, "sfc-select-merge"},
    {32851, nullptr, "sfc-parallel-branch"},
    {32852, nullptr, "sfc-parallel-merge"},
    {32948, nullptr, "sfc-hline"},
    {32949, nullptr, "sfc-vline"},
    {32951, nullptr, "sfc-line-down-right"},
    {32950, nullptr, "sfc-line-up-right"},
};
// "&Open Project...\tCtrl+O" -> "Open Project...", "打开工程(&O)..." -> "打开工程...".
wxString PlainLabel(const wxString& menuLabel) {
  wxString text = menuLabel.BeforeFirst('\t');
  // The bracketed form has to go before the bare "&": removing "&" first would turn "(&O)" into
  // "(O)", which this pattern no longer matches, and the brackets would stay in the label.
  static const wxRegEx mnemonicInBrackets("\\(&.\\)");
  mnemonicInBrackets.ReplaceAll(&text, "");
  text.Replace("&", "");
  return text;
}
}  // namespace

wxBitmapBundle g_fToolbarBitmap(int commandId) {
  for (const tagToolImage& image : kToolImages) {
    if (image.commandId != commandId) continue;
    return image.art ? g_fThemeIconBundle(image.art, image.icon) : g_fIconBundle(image.icon);
  }
  return g_fIconBundle("node-page");
}

std::map<int, wxString> g_fCommandLabels(const CResourceModule& module) {
  std::map<int, wxString> labels;
  // The lambda calls itself for submenus, so it needs a named std::function; it captures by
  // reference and is used only inside this function.
  std::function<void(const CMenuNode&)> walk = [&](const CMenuNode& node) {
    for (const CMenuNode& item : node.items) {
      if (item.IsPopup()) {
        walk(item);
      } else if (!item.IsSeparator() && item.commandId != 0 && !labels.count(item.commandId)) {
        // The first label met wins when a command stands on several menus, in the order of MenuIds
        // and depth first within a menu. Separators and items with id 0 are left out.
        labels[item.commandId] = PlainLabel(item.label);
      }
    }
  };
  // A menu that gives no tree is skipped and the others are still collected.
  for (int menuId : module.MenuIds())
    if (auto tree = g_fBuildMenuTree(module, menuId)) walk(*tree);
  return labels;
}

wxString g_fToolTipText(int commandId, const std::map<int, wxString>& menuLabels) {
  const auto found = menuLabels.find(commandId);
  wxString text = found != menuLabels.end() ? found->second : wxString(CResString(commandId));
  // "Open Project..." becomes "Open Project". Just three separate full stops are recognised, and
  // Trim then removes blanks at the right end only.
  if (text.EndsWith("...")) text.RemoveLast(3);
  return text.Trim();
}
