// Element addresses as the tables sort and check them: a sort key whose text
// order is element order, and the forms a variable name may not take.
#pragma once
#include <wx/string.h>

// True for the element forms register and number, bit group, and either
// indexed by Z (D100, K4M0, D10Z2, K2Y0Z1).
bool g_fIsElemAddressForm(const wxString& text);
// True when the register is LM or V (any case): local registers that a
// global variable may not name.
bool g_fIsLMOrVAddress(const wxString& text);
// The text rewritten so that comparing keys as texts orders elements by
// register, then number: D5 -> D00005, K2Y10Z3 -> K00002Y00010Z00003. Numbers
// are padded to five digits, since data registers reach 11999. Texts that
// are no element address come back as they are.
wxString g_fMakeSortKey(const wxString& text);
// Swaps the two so that the first is not greater.
void g_fOrderPair(int& first, int& second);
