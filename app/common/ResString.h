// A string loaded by its resource id from the current language's resources
// (empty when the id is missing).
#pragma once
#include <wx/string.h>

#include "resources/ResourceModule.h"

class CResString : public wxString {
 public:
  explicit CResString(int id) : wxString(g_fLoadResString(id)) {}
};

// The string with every "%s" replaced by `text`, as it stands (a name with a
// format sign in it is not read as a format).
inline wxString g_fResStringWith(int id, const wxString& text) {
  wxString message = CResString(id);
  message.Replace("%s", text);
  return message;
}
