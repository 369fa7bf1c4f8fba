/*
 * Builds the tree's image list by turning a table of icon names into bitmap bundles, in the order
 * that the tree's image numbers index.
 */
#include "app/tree/NodeImages.h"

#include <map>
#include <string>

#include "app/common/IconBundle.h"

wxVector<wxBitmapBundle> CreateNodeImages() {
  static const char* const icons[17] = {
      "node-project",         "node-folder",         "node-program-main",
      "node-program-sub",     "node-program-sub",    "node-program-interrupt",
      "node-variables",       "node-monitor-folder", "node-monitor-table",
      "node-trajectory",      "node-data-block",     "node-settings",
      "node-crossref-folder", "node-crossref-table", "node-page",
      "node-page",            "node-program-locked"};
  // A drawing used twice is one bundle, drawn once.
  std::map<std::string, wxBitmapBundle> made;
  wxVector<wxBitmapBundle> images;
  for (const char* icon : icons) {
    // try_emplace reports whether the name is new: the 17 slots hold 15 different names, so 15
    // bundles are made.
    auto [entry, added] = made.try_emplace(icon);
    if (added) entry->second = g_fIconBundle(icon);
    images.push_back(entry->second);
  }
  return images;
}
