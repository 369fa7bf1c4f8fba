// A number field of a wizard page: an edit with its range check and a spin
// button beside it that steps the value within the same range.
#pragma once
#include <wx/string.h>

class wxSizer;
class wxTextCtrl;
class wxWindow;

// Creates the edit `editId` and the spin `spinId` on `parent`, adds both to
// `sizer` in one row, and returns the edit. `message` is the range message.
// The spin steps within low..high unless a narrower spin range is given.
wxTextCtrl* g_fAddNumberField(wxWindow* parent, wxSizer* sizer, int editId, int spinId,
                              long long low, long long high, const wxString& message,
                              long long spinLow = 0, long long spinHigh = -1);
