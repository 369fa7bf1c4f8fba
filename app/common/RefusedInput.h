// How every dialog and editor reports an input the line checker refused:
// one line on the output window's compile page, with the code of the
// check's first message and all of that message's parameters (its texts
// take several: the operand, its number, the mnemonic, a range ...).
#pragma once
#include <wx/string.h>

struct tagCheckResult;

// `filePath`: the program file the input was meant for, or empty. False when
// the result carries no message (nothing is added then).
bool g_fReportRefusedInput(const tagCheckResult& result, const wxString& filePath = wxString());
