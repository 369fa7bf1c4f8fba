// Rewrites an IL program's operands between address and symbol form, using
// the global variable list and the program's own local variable table
// (locals are written "#name" in symbol form). Mnemonics, the subprogram
// name of a CALL, quoted texts and comments are left alone; operands that
// neither table knows stay as written.
#pragma once
#include <wx/string.h>

class CGVTList;
class CILData;
class CLVTList;

// One line converted to addresses (way 0) or symbols (way 1).
wxString g_fConvertILLine(const wxString& line, int way, const CGVTList& globals,
                          const CLVTList* locals);

// The CILData converter: every line of the program; always succeeds.
bool g_fConvertILAddressWay(CILData& data, int way, const CGVTList* globals);
