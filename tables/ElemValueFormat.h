// Value texts of monitored elements: conversion between the binary ("2#"),
// decimal and hexadecimal ("16#") forms for each data type, REAL values from
// their bit patterns, and the trimming the value checks read numbers with.
// Texts that cannot be read as numbers convert as 0.
#pragma once
#include <wx/string.h>

// Data type codes of monitored elements (single bits, so sets are sums).
constexpr int kElemTypeBool = 1;
constexpr int kElemTypeWord = 2;
constexpr int kElemTypeInt = 4;
constexpr int kElemTypeDword = 8;
constexpr int kElemTypeDint = 16;
constexpr int kElemTypeReal = 32;

// "16#" and lower-case digits from a decimal text, upper-case digits from a
// binary one; a "16#" text and the empty text stay as they are. Integer types
// keep their width (INT -1 is 16#ffff); REAL gives its eight pattern digits.
wxString g_fValueToHex(const wxString& value, int dataType);
// "2#" and digits without leading zeros; a "2#" text and "" stay.
wxString g_fValueToBinary(const wxString& value, int dataType);
// A decimal text; decimal integer texts stay as they are, REAL texts are
// rewritten in their float form, BOOL gives "".
wxString g_fValueToDecimal(const wxString& value, int dataType);
// Up to eight hexadecimal digits (the rightmost count) as the bit pattern of
// a single-precision value.
void g_fHexToFloat(const wxString& digits, float& value);
// A finite single-precision value that is zero or normal-sized enough to be
// stored (NaN, infinities and the tiniest denormals fail).
bool g_fIsValidFloat(double value);
// "007" -> "7", "-005" -> "-5", "000" -> "0"; "-0" and "+0" stay.
void g_fTrimLeadingZeros(wxString& text);

// The shown form of a value for a display format index (0 binary, 1 decimal,
// 2 hexadecimal); "ON", "OFF" and "" are shown as they are.
wxString g_fValueForDisplay(const wxString& value, int displayIndex, int dataType);
