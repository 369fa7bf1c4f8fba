// Number texts of element values: decimal and real checks, binary and
// hexadecimal digit strings, and the text of a REAL value.
#pragma once
#include <wx/string.h>

// True when the text is a decimal number: an optional sign, digits with an
// optional fraction, an optional exponent ("12", "-0.5", "1e+39"). No blanks,
// no radix prefixes, no "inf" or "nan". `value` receives the number.
bool IsNumberString(const wxString& text, double& value);

// Binary digits (no prefix) to upper-case hexadecimal digits without leading
// zeros ("0" for zero). Any length; empty for an empty or non-binary text.
wxString BinToHex(const wxString& binary);

// Hexadecimal digits, with or without "16#", to binary digits without
// leading zeros ("0" for zero). Empty for an empty or non-hexadecimal text.
wxString HexToBin(const wxString& hex);

// The shortest decimal text that reads back as the same float; it is
// accepted by IsNumberString and by "%e" scanning for every finite value.
wxString TransFloatToString(float value);

// Value of one hexadecimal digit (either case); -1 for any other character.
int g_fHexDigitValue(wxUniChar c);

// Digits without their leading zeros ("0" stays "0").
wxString g_fStripLeadingZeros(const wxString& digits);
