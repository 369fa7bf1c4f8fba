// The standard dialog buttons (OK, Cancel, Yes, No, Close, Help, Apply) in
// the interface language. The toolkit labels them in the desktop's language,
// which may not be the program's.
#pragma once
#include <wx/string.h>

class wxWindow;

// The text of a standard button id; empty for any other id.
wxString g_fButtonText(int stockId);
// Relabels every standard button in `window` (its children at any depth)
// that still carries the toolkit's text; buttons given their own text stay.
void g_fApplyButtonTexts(wxWindow* window);
