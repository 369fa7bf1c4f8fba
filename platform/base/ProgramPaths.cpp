/*
 * Derives the program folder from the /proc/self/exe link unless an override is set, and the
 * Config folder from that; a mutex guards the override.
 */
#include "platform/base/ProgramPaths.h"

#include <wx/filename.h>

#include <filesystem>
#include <mutex>

namespace {
std::mutex g_pathMutex;
wxString g_override;

wxString WithSeparator(const wxString& folder) {
  // An empty folder stays empty, so a failed lookup does not turn into the root folder.
  if (folder.empty() || folder.Last() == '/') return folder;
  return folder + "/";
}
}  // namespace

wxString g_fGetProgramFile() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? wxString() : wxString::FromUTF8(exe.string());
}

wxString g_fGetModulePath() {
  {
    std::lock_guard lock(g_pathMutex);
    if (!g_override.empty()) return WithSeparator(g_override);
  }
  const wxString exe = g_fGetProgramFile();
  return WithSeparator(wxFileName(exe).GetPath());
}

wxString g_fGetConfigPath() { return g_fGetModulePath() + "Config/"; }

void g_fSetModulePathOverride(const wxString& folder) {
  std::lock_guard lock(g_pathMutex);
  g_override = folder;
}
