// The reader of the version information text (docs/UPDATE_INFORMATION.md).
#pragma once
#include <wx/arrstr.h>

class IVersionConfigQueryer;

// The entries of the text: see IVersionConfigQueryer::GetVersionList.
wxArrayString g_fParseVersionConfig(const wxString& text);
// Null for a text holding a zero character.
IVersionConfigQueryer* g_fNewVersionConfigQueryer(const wxString& text);
