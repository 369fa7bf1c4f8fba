#include "app/tree/NodeImages.h"

#include "app/common/IconBundle.h"

wxVector<wxBitmapBundle> CreateNodeImages() {
  static const char* const icons[17] = {
      "node-project",         "node-folder",         "node-program-main",
      "node-program-sub",     "node-program-sub",    "node-program-interrupt",
      "node-variables",       "node-monitor-folder", "node-monitor-table",
      "node-trajectory",      "node-data-block",     "node-settings",
      "node-crossref-folder", "node-crossref-table", "node-page",
      "node-page",            "node-program-locked"};
  wxVector<wxBitmapBundle> images;
  for (const char* icon : icons) images.push_back(g_fIconBundle(icon));
  return images;
}
