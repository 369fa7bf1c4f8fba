// The one check of a module dialog's number fields: the text trimmed at both
// ends; empty passes (the module keeps its own default); otherwise a number
// whose value, truncated toward zero, lies within the field's bounds.
#pragma once
#include <wx/string.h>

#include "sysblock/logic/PageRefusal.h"

constexpr int kMsgModuleFieldBounds = 62884;  // "Please enter an integer between %d~%d"

// Trims `text` in place; a refusal names the bounds and focuses `focusId`.
PageCheck g_fCheckModuleField(wxString& text, int low, int high, int focusId);
// The value a checked, non-empty field stores: its number truncated toward
// zero ("12.7" is 12).
int g_fModuleFieldValue(const wxString& text);
