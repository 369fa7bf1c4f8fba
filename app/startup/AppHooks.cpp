/*
 * Keeps one replaceable project opener and a growing list of exit savers in file-level variables,
 * which other code fills in before the open and exit calls use them.
 */
#include "app/startup/AppHooks.h"

#include <vector>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/FileRoutines.h"

namespace {
ProjectOpener g_opener;
std::vector<std::function<void()>> g_savers;
}  // namespace

void g_fSetProjectOpener(ProjectOpener opener) { g_opener = std::move(opener); }

bool g_fOpenProjectFile(const wxString& path) {
  if (g_opener) return g_opener(path);
  if (!g_fFileExists(path)) {
    g_fMessageBox(CResString(63817), MB_ICONWARNING);
    return false;
  }
  return true;
}

void g_fAddExitSaver(std::function<void()> saver) { g_savers.push_back(std::move(saver)); }

void g_fRunExitSavers() {
  // The list is not emptied, so a second run calls the savers again.
  for (const auto& saver : g_savers) saver();
}
