// The power-budget queryer over the module data text "AMP_DEFINE".
#pragma once
#include <wx/string.h>

class IDorvikQueryer;

// A new queryer over the module data `xml` (UTF-8 XML), or null with the
// reason in `error` (when given) when the text is not well-formed module data.
// Free it with Release().
IDorvikQueryer* g_fNewDorvikQueryer(const wxString& xml, wxString* error);
