// The text of a page's refusal in the interface language, its numbers filled in.
#pragma once
#include <wx/string.h>

#include "sysblock/logic/PageRefusal.h"

wxString g_fPageRefusalText(const tagPageRefusal& refusal);
