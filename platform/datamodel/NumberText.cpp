/*
 * Checks and converts number texts. The digit-string converters return an empty string for input
 * they reject, and share the digit lookup and zero stripping at the end.
 */
#include "platform/datamodel/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/datamodel/SymbolNameParser.h"

bool IsNumberString(const wxString& text, double& value) {
  // The parser decides by symbol type; anything but a decimal or real constant is refused with
  // `value` untouched.
  const CSymbolNameParser parsed(text, kParseElementsOnly);
  const int type = parsed.GetSymType();
  if (type != SYM_CONST_DECIMAL && type != SYM_CONST_REAL) return false;
  // The parser guarantees a plain ASCII number, so strtod reads all of it.
  const std::string ascii = text.ToStdString();
  value = std::strtod(ascii.c_str(), nullptr);
  return true;
}

wxString BinToHex(const wxString& binary) {
  if (binary.empty()) return wxString();
  for (wxUniChar c : binary)
    if (c != '0' && c != '1') return wxString();
  static const char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  int nibble = 0;
  int bits = 0;
  // Works from the right so that nibbles align with the lowest bit: "101101" gives 1101 = "D",
  // then the leftover 10 = "2", hence "2D".
  for (size_t i = binary.length(); i-- > 0;) {
    if (binary[i] == '1') nibble |= 1 << bits;
    if (++bits == 4) {
      hex.insert(hex.begin(), kDigits[nibble]);
      nibble = 0;
      bits = 0;
    }
  }
  if (bits) hex.insert(hex.begin(), kDigits[nibble]);
  return g_fStripLeadingZeros(wxString::FromAscii(hex.c_str()));
}

wxString HexToBin(const wxString& hex) {
  wxString digits = hex;
  if (digits.StartsWith("16#")) digits = digits.Mid(3);
  if (digits.empty()) return wxString();
  std::string binary;
  binary.reserve(digits.length() * 4);
  for (wxUniChar c : digits) {
    const int v = g_fHexDigitValue(c);
    if (v < 0) return wxString();
    // Each digit yields four bits, highest first: "1A" becomes "00011010", stripped to "11010".
    for (int bit = 3; bit >= 0; --bit) binary.push_back((v >> bit) & 1 ? '1' : '0');
  }
  return g_fStripLeadingZeros(wxString::FromAscii(binary.c_str()));
}

wxString TransFloatToString(float value) {
  // to_chars writes no terminating null, so the length comes from result.ptr.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return wxString::FromAscii(buffer, result.ptr - buffer);
}

int g_fHexDigitValue(wxUniChar c) {
  const auto v = c.GetValue();
  if (v >= '0' && v <= '9') return static_cast<int>(v - '0');
  if (v >= 'a' && v <= 'f') return static_cast<int>(v - 'a' + 10);
  if (v >= 'A' && v <= 'F') return static_cast<int>(v - 'A' + 10);
  return -1;
}

// Stops before the last digit, so "000" gives "0"; an empty text stays empty.
wxString g_fStripLeadingZeros(const wxString& digits) {
  size_t i = 0;
  while (i + 1 < digits.length() && digits[i] == '0') ++i;
  return digits.Mid(i);
}
