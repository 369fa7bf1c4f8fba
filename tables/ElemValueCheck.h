// Checks of monitored element values and addresses against their data type
// and the controller model: new values, value ranges, the data types an
// address admits, and the "|"-separated choice lists the grids use.
#pragma once
#include <wx/string.h>

class IHardwareQueryer;
class IInstructionQueryer;

// The controller model the checks ask; either part may be missing (no
// project): without hardware queryer value ranges are not checked.
struct tagElemModel {
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
};

// "BOOL" 1, "WORD" 2, "INT" 4, "DWORD" 8, "DINT" 16, "REAL" 32; any other
// text (exact case) is BOOL.
int g_fDataTypeCode(const wxString& name);

// Display format texts: 0 "Binary", 1 "Decimal", 2 "Hexadecimal " (loaded).
wxString g_fDisplayFormatText(int index);
int g_fDisplayFormatIndex(const wxString& text);
// BOOL is shown in binary only; other types offer decimal, binary, hex.
wxString g_fDisplayFormatList(const wxString& dataTypeName);

// Choice lists: items joined by "|".
wxString g_fListFirstItem(const wxString& list);
bool g_fIsListItem(const wxString& text, const wxString& list);
// Replaces a text that is not an item of a non-empty list by its first item.
void g_fFitToList(wxString& text, const wxString& list);

// X and Y numbers are octal (-1 for other digits); other registers decimal.
int g_fParseElemNumber(const wxString& registerName, const wxString& number);
bool g_fIsOctalDigits(const wxString& text);

// True when `value` ("ON"/"OFF" for BOOL, else binary, decimal or hex text)
// fits the data type and the element's value range.
bool g_fCheckNewValue(const tagElemModel& model, const wxString& address, int dataType,
                      const wxString& value);
// The width and range test of digits without prefix in radix 2, 10 or 16.
bool g_fCheckValueRange(const tagElemModel& model, const wxString& address,
                        const wxString& digits, int dataType, int radix);

// Data type codes an element admits (0 for an invalid address); a 32-bit
// type needs the next element to exist.
int g_fElemDataTypeMask(const tagElemModel& model, const wxString& address);
// The admitted type names in ascending code order; "WORD" for mask 0.
wxString g_fElemDataTypeList(const tagElemModel& model, const wxString& address);
wxString g_fDataTypeListOfMask(int mask);
bool g_fIsReadOnlyElem(const tagElemModel& model, const wxString& address);
