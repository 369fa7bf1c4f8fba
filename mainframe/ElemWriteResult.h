// What the frame does with the result of a write, force or unforce: the
// force table follows a successful force or unforce, and one output line
// names the elements (and the refused ones).
#pragma once
#include <wx/string.h>

#include "platform/link/CommandResultLine.h"

class CForceTable;
class CGVTList;
class CSoftAddrMap;
struct tagCommunicateResult;

// Addresses joined by ","; `toOctal` writes X and Y numbers in octal; with
// `showSymbol` an address the global variables name is shown as its symbol.
wxString g_fFormatElementList(const CSoftAddrMap& map, bool toOctal, const CGVTList* gvt,
                              bool showSymbol);

// Updates the table and fills the line; false for a command that reports nothing.
bool g_fApplyElemWriteResult(const tagCommunicateResult& result, const CSoftAddrMap& refused,
                             CForceTable& table, const CGVTList* gvt, bool showSymbol,
                             tagCommandResultLine* line);
