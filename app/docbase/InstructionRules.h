// The text of a refused placement (the rule itself is the compiler's,
// InstructionPlacement.h).
#pragma once
#include <wx/string.h>

#include "platform/compiler/InstructionPlacement.h"

// The message of a refusal: the code's text with the shown instruction text
// for its one placeholder ("E1118" has none and is taken as it is).
wxString g_fInstructionRefusalText(const wxString& code, const wxString& shownText);
