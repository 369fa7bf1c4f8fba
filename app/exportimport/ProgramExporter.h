// Export of a project's subprograms and interrupt subprograms as program
// library files ("<name>.EXP"), without windows: the dialog fills the rows
// and shows the outcome.
#pragma once
#include <wx/string.h>

#include <list>
#include <vector>

#include "app/project/FileProp.h"

class wxWindow;

struct tagExportRow {
  tagFileProp record;  // the unit, as the project had it when listed
  bool bChecked = false;
  wxString strExportName;
  wxString strDescription;
};

struct tagExportResult {
  int nSucceeded = 0;
  int nFailed = 0;
  // Last failed row and the column to put the cursor in (-1: none).
  int nFocusRow = -1;
  int nFocusColumn = 0;
};

// One row per subprogram and interrupt subprogram that has a file, in
// project order, unchecked, exported under its own name and description.
std::vector<tagExportRow> g_fListExportRows(const std::list<tagFileProp>& files);

// Writes every checked row into `folder` (ending with a separator), asking
// before an existing file is replaced; a written row is unchecked. Every
// failure and the summary are told through message boxes owned by `owner`.
tagExportResult g_fExportPrograms(const wxString& folder, std::vector<tagExportRow>& rows,
                                  wxWindow* owner);
