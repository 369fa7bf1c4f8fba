// The number fields and cells of the positioning wizard: digits with an
// optional leading minus, held in an int.
#pragma once
#include <wx/string.h>

// 0 when `text` is such a number (stored in `value`), else the id of the
// message that refuses it: 10013 empty, 10016 another character, 10017 a
// minus after the first character or a number no int holds, 10015 a minus
// where negatives are not allowed.
int g_fPOSNumberRefusal(const wxString& text, bool negativeAllowed, int* value);
