// Operand texts the instruction dialogs assemble from their fields, and the
// ranges and steps of those fields.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>

// What one operand row of the instruction wizard holds. Fields that are
// hidden take no part.
struct tagOperandRow {
  wxString kindCode;   // element prefix ("D", "X", "Dx.y"); empty for constants
  int radix = 0;       // a constant's radix entry: 2, 8, 10 or 16; 0 otherwise
  bool isIPAddress = false;
  wxString ipAddress;  // the four numbers joined by dots
  bool countShown = false;
  wxString count;      // the bit-group count n
  bool valueShown = false;
  wxString value;
  bool indexShown = false;
  wxString index;      // index register number; empty for none
};

// Which field an incomplete row lacks.
enum EnumOperandGap { OPERAND_COMPLETE, OPERAND_NO_COUNT, OPERAND_NO_VALUE };

// "D100Z1", "K4X10", "8#17", "D100.5"; empty with `gap` set when a shown
// field is empty.
wxString g_fBuildOperandText(const tagOperandRow& row, EnumOperandGap* gap);

// The range of a bit-group count n from the operand's data type flags
// (WORD/INT give 1-4, DWORD/DINT/REAL 5-8, both 1-8) narrowed by the
// operand's nonzero limits.
void g_fGroupCountRange(int dataTypeFlags, int upper, int lower, int* min, int* max);

// One step of a spin counting in base 8 whose position holds the octal digits
// ("17" is 17). The new text for the field, or nothing when position + step
// leaves [low, high] (the spin's own handling then applies).
std::optional<wxString> g_fOctalSpinStep(int position, int step, int low, int high);

// The names a contact, coil or step point dialog offers for an
// element-kind mask, in the order its users expect.
wxArrayString g_fSimpleElementNames(uint32_t kindMask, int elementKind);

// The operand of the element dialog: "X" and "17" give "X17", "Dx.y" and
// "100.3" give "D100.3".
wxString g_fSimpleElementText(const wxString& name, const wxString& number);
