/*
 * Turns a path argument into an absolute one: "../b/p" given in "/home/a" becomes "/home/b/p".
 */
#include "app/startup/CommandLinePath.h"

#include <wx/filename.h>

wxString g_fAbsoluteCommandLinePath(const wxString& argument, const wxString& currentDir) {
  if (argument.empty()) return argument;
  wxFileName name(argument);
  name.MakeAbsolute(currentDir);
  name.Normalize(wxPATH_NORM_DOTS);
  return name.GetFullPath();
}
