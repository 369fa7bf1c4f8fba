// Find in project without a window: which program files a search covers,
// and the search over them through the program models, each match listed
// on the output window's find page.
#pragma once
#include <wx/string.h>

#include <vector>

// Scopes of the search.
enum EnumFindScope { FIND_SCOPE_ALL = 0, FIND_SCOPE_OPEN = 1, FIND_SCOPE_ACTIVE = 2 };

struct tagFindInProjectOptions {
  wxString strFind;
  bool bMatchCase = false;
  bool bWholeWord = false;
  bool bIL = true;
  bool bLD = true;
  bool bSFC = true;
  int nScope = FIND_SCOPE_ALL;
};

struct tagFindInProjectResult {
  int nTotal = 0;   // matches
  int nFiles = 0;   // files searched
};

// Searches the files (by extension: LD, IL or SFC, any case) whose language
// is ticked, or every program file for the active-program scope. A protected
// program is skipped; a file that cannot be read gets a find-page line
// naming it and is not counted. Other files are skipped.
tagFindInProjectResult g_fSearchProgramFiles(const std::vector<wxString>& paths,
                                             const tagFindInProjectOptions& options);
