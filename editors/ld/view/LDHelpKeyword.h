// The help keyword of a ladder element: its instruction name; none for
// lines and block comments.
#pragma once
#include <wx/string.h>

class CLDElement;

wxString g_fLDHelpKeyword(const CLDElement* element);
