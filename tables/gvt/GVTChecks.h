// The checks of a global variable's cells. Invalid entries are kept and
// flagged by their check result bits (EnumGVTCheck), never refused.
#pragma once
#include <wx/string.h>

class CKeyWord;
class IHardwareQueryer;

constexpr int kGVTNameByteLimit = 14;     // 15 bytes or more is too long
constexpr int kGVTCommentByteLimit = 40;  // more is too long

// The bits a name sets (0x02, 0x04, 0x08); the other bits of `result` stay.
// Without a keyword list only the element-address test applies.
long g_fCheckGVTName(const wxString& name, long result, const CKeyWord* keywords);
// The address bit (0x20) for an upper-cased address; `stored` gets the form
// kept in the list (the normal form when the address is valid).
long g_fCheckGVTAddress(const wxString& upperAddress, long result, IHardwareQueryer* hardware,
                        wxString* stored);
long g_fCheckGVTComment(const wxString& comment, long result);
