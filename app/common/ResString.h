// A string loaded by its resource id from the current language's resources
// (empty when the id is missing).
#pragma once
#include <wx/string.h>

#include "resources/ResourceModule.h"

class CResString : public wxString {
 public:
  explicit CResString(int id) : wxString(g_fLoadResString(id)) {}
};
