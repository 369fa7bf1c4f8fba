// The communication-page line of a controller command's result.
#pragma once
#include <wx/string.h>

// W2001 for 1, W2003, W2004, W2006 ... W2002 for the rest; the operation
// text fills the line.
void g_fAddOnlineResultLine(long result, const wxString& operation);
