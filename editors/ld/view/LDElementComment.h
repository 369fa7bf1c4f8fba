// The comment shown under a ladder element: the global variable table's
// comments of its element operands (a contact's, coil's or step's one
// operand; the operands of a box or comparison after its mnemonic), in
// operand order, separated by blanks. An operand shown as a symbol finds its
// comment through the symbol's address.
#pragma once
#include <wx/string.h>

class CGVTList;
class CLDElement;

wxString g_fLDElementComment(const CLDElement& element, const CGVTList& globals);
