// The pulse-train envelope wizard's own texts in English (1033) and Chinese
// (2052), under its own ids. The language is the program's interface
// language, read through its C entry.
#pragma once
#include <wx/string.h>

// The text of `id` in the interface language; empty for an unknown id.
wxString g_fPTOText(int id);
// The same in a given language (1033 or 2052; anything else is Chinese).
wxString g_fPTOText(int id, int language);
