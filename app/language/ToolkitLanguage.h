// The toolkit's own texts (stock labels, the buttons of the native file and
// folder choosers, its error and log dialogs) in the interface language,
// whatever the system locale says.
#pragma once
#include <wx/string.h>

class wxButton;

// Chinese (2052) loads the toolkit's Chinese catalog; every other id keeps
// its English texts. Without the catalog the texts stay English.
void g_fApplyToolkitLanguage(int langId);
// Drops the toolkit's translations: its texts read English again.
void g_fResetToolkitLanguage();
// Labels a standard button with the program's own text for it, drawn as
// given even where it equals the toolkit's translation of the stock label.
void g_fSetOwnButtonText(wxButton* button, const wxString& text);
