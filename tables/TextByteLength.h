// Length limits of table texts (names, comments) count as the files of the
// controller's tools did: 1 byte per ASCII character, 2 per other character.
#pragma once
#include <wx/string.h>

int g_fTextByteLength(const wxString& text);
