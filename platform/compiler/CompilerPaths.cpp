/*
 * Joins a project folder, a subfolder and a file name through wxFileName, which supplies the
 * separators, so a project folder given with or without a trailing one yields the same path.
 */
#include "platform/compiler/CompilerPaths.h"

#include <wx/filename.h>

wxString g_fProjectImagePath(const wxString& projectFolder, const char* subFolder,
                             const char* name) {
  wxFileName path = wxFileName::DirName(projectFolder);
  path.AppendDir(subFolder);
  if (name) path.SetFullName(name);
  return name ? path.GetFullPath() : path.GetPath();
}

wxString g_fConvertedUnitPath(const wxString& projectFolder, int fileId) {
  wxFileName path = wxFileName::DirName(projectFolder);
  path.AppendDir(kTempFolder);
  path.SetFullName(wxString::Format("%d.converted", fileId));
  return path.GetFullPath();
}
