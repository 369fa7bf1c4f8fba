// The project's global variable table as the symbol page enters objects
// into it: the data centre's list, written through the data centre, and an
// open table window told to show the list again.
#pragma once
#include <wx/string.h>

class CGVTList;

class ICanOpenGlobalTable {
 public:
  virtual ~ICanOpenGlobalTable() = default;
  // Null without a project.
  virtual CGVTList* List() = 0;
  // Writes the changed list; false with the reason. An open table window
  // shows the list again either way.
  virtual bool Save(wxString* error) = 0;
};

// The open project's table.
ICanOpenGlobalTable& g_fProjectGlobalTable();
