// Element address rules over the controller model: number bases of X and Y,
// normal form, and whether an element may be written or forced.
//
// The checks ask a hardware queryer. The functions without one use the
// queryer the data centre was last given (CDataManageCenter::SetQueryer);
// without any queryer nothing can be written or forced and no address is
// valid.
#pragma once
#include <wx/string.h>

class CSymbolNameParser;
class IHardwareQueryer;

// The queryer the address rules use by default (null: none).
void g_fSetElemQueryer(IHardwareQueryer* hardware);
IHardwareQueryer* g_fGetElemQueryer();

// Rewrites the X or Y element number of an address (forms 2, 14, 16, 18)
// from base `from` to base `to` (8 or 10); every other address is left as it
// is. False, text unchanged, when the number is not a number in base `from`
// or a base is neither 8 nor 10.
bool g_fChangeAddrBase(wxString& address, int from, int to);
bool g_fChangeAddrBase(const CSymbolNameParser& parsed, wxString& address, int from, int to);

// Checks an element address against the model and gives its normal form
// (upper case, no leading zeros): "x17" -> "X17", "d0100" -> "D100",
// "k4m10" -> "K4M10" (group count 1 to 8, the group's last bit must exist),
// "D10Z2" (Z2 must exist), "D100.5". False, `normal` untouched, otherwise.
bool g_fNormalizeElemAddress(const wxString& address, IHardwareQueryer* hardware, wxString* normal);

// Non-zero when the element may be written (mode 0) or forced (mode 1):
// it must be a valid element of the model and not read-only; Z-indexed
// addresses (their element is known only while the program runs) and the
// local LM and V registers never; inputs (X, bit groups of X and of SM) may
// be forced but not written.
int CanForceOrWrite(const wxString& address, int mode);
int CanForceOrWrite(const CSymbolNameParser& parsed, int mode);
int CanForceOrWrite(IHardwareQueryer* hardware, const wxString& address, int mode);
