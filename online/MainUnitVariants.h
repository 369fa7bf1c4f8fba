// The model-name suffixes of the main-unit variants a controller reports
// (codes 1 to 12).
#pragma once
#include <wx/string.h>

// Empty for a code outside 1..12.
wxString g_fMainUnitVariantSuffix(int code);
