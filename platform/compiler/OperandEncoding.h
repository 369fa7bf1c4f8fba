// An accepted operand in the compiled code's form (docs/IMAGE_FORMAT.md):
// element area and number, bit group, data bit, constant in its written
// form, string, IP address, label. Subprograms are numbered by the caller.
#pragma once
#include <wx/string.h>

#include "platform/datamodel/image/CodeImage.h"

// False when the text has none of the encodable forms (or a value the
// encoding cannot hold, such as a string longer than 255 bytes).
bool g_fEncodeOperand(const wxString& addressText, tagCodeOperand* operand);
// A label of LBL or CJ: an integer constant from 0 to 65535.
bool g_fEncodeLabel(const wxString& text, tagCodeOperand* operand);
