// The main window's title: the product name, and the project's path in
// brackets while a project is open.
#pragma once
#include <wx/string.h>

inline wxString g_fFrameTitle(const wxString& productName, const wxString& projectPath) {
  return projectPath.empty() ? productName : productName + " - [" + projectPath + "]";
}
