// The line byte of a protocol block (baud rate, stop bits, parity, data bits)
// as the protocol dialogs show it, and the number fields they share.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <vector>

// A number field's value; none when its text is no whole number.
using FieldNumber = std::optional<long>;

enum EnumParityChoice { PARITY_CHOICE_NONE = 0, PARITY_CHOICE_ODD = 1, PARITY_CHOICE_EVEN = 2 };

struct tagLineForm {
  wxString strBaud;    // an entry of the dialog's baud list; empty: none
  int nParity = 0;     // EnumParityChoice
  int nDataBits = 0;   // 0 "8", 1 "7"
  int nStopBits = 0;   // 0 "1", 1 "2"

  bool operator==(const tagLineForm&) const = default;
};

// The baud list of the free-port and Modbus dialogs. Code 5 is 1200 on
// models whose SaveAreaMode is 1 (first in the list) and 76800 elsewhere.
std::vector<wxString> g_fPortBaudTexts(int saveAreaMode);
// The baud list of the maker's bus (no entry for code 5).
const std::vector<wxString>& g_fBusBaudTexts();
// The code of a baud text (both "1200" and "76800" are 5); -1 for another text.
int g_fBaudCode(const wxString& text);

// The form of a stored line byte; the baud is the entry of `bauds` for its
// code, or none. Seven data bits are shown as eight.
tagLineForm g_fReadLineByte(uint8_t line, const std::vector<wxString>& bauds);
// The line byte of a form, bit 7 clear. Without a baud entry the stored
// line's baud code stays.
uint8_t g_fLineByte(const tagLineForm& form, uint8_t storedLine);

// Whether a field holds a number within [low, high].
inline bool g_fFieldWithin(const FieldNumber& value, long low, long high) {
  return value && *value >= low && *value <= high;
}
