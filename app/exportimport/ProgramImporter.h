// Import of program library files ("<title>.EXP") into the open project as
// new program units or over a unit of the same name, without windows: the
// dialog fills the rows and shows the outcome.
#pragma once
#include <wx/string.h>

#include <vector>

#include "app/project/FileProp.h"

class CAppServices;
class wxWindow;

struct tagImportRow {
  tagFileProp record;  // type, role and description from the file; no path
  wxString strFileTitle;
  wxString strFileName;  // the file's own name in the folder, extension as written
  bool bChecked = false;
  wxString strImportName;
  wxString strDescription;
};

struct tagImportResult {
  int nSucceeded = 0;
  int nFailed = 0;
};

// One row per readable library file of ours in `folder` (ending with a
// separator), by file name; damaged files, foreign ones and other roles are
// left out. Rows are unchecked and propose the file title as the name.
std::vector<tagImportRow> g_fListLibraryPrograms(const wxString& folder);

// An import name typed into the grid: true when valid, otherwise says so
// (62990) and returns false.
bool g_fCheckTypedImportName(const wxString& text, wxWindow* owner);

// Imports every checked row from `folder` into the project's program folder;
// an imported row is unchecked. Saves the project and refreshes its view
// when anything was imported. Failures and the summary are told through
// message boxes owned by `owner`.
tagImportResult g_fImportPrograms(CAppServices& services, const wxString& folder,
                                  std::vector<tagImportRow>& rows, wxWindow* owner);
