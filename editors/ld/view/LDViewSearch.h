// The find sheet's requests on a ladder view: find next (wrapping once),
// replace at the cursor, replace all, go to a line. The options come from
// the sheet; the cursor is the view's.
#pragma once
#include <wx/string.h>

class CLDViewLogic;
class CLDDoc;
class wxWindow;

struct tagLDFindOptions {
  wxString find;     // for go to: the line number text
  wxString replace;
  bool down = true;
  bool matchCase = false;
  bool wholeWord = false;
  bool firstSearch = false;  // the sheet's first request: search from the cursor itself
};

// Handles one request (EnumFindRequest); warnings are owned by `owner`.
void g_fHandleLDFindRequest(CLDViewLogic& logic, CLDDoc& doc, int request,
                            const tagLDFindOptions& options, wxWindow* owner);
// Finds from the cursor's next cell (or the cursor itself on a first
// search), once more from the far end; "Find completed" when nothing is found.
bool g_fLDFindNext(CLDViewLogic& logic, CLDDoc& doc, const tagLDFindOptions& options,
                   wxWindow* owner);
