// Finds the parts of an element address in a text without copying anything:
// the register, number, bit group count, Z index and data-register bit as
// character ranges of the text. The forms are those of CSymbolNameParser
// (SYM_ELEMENT, SYM_BIT_GROUP, SYM_INDEXED, SYM_BIT_GROUP_INDEXED,
// SYM_DATA_BIT); letters may be of either case.
#pragma once
#include <wx/string.h>

#include <cstddef>

struct tagElemSpans {
  int nType = 0;           // EnumSymType; SYM_INVALID when no element
  size_t nRegBegin = 0;    // register [nRegBegin, nRegEnd)
  size_t nRegEnd = 0;      // number [nRegEnd, nNumberEnd)
  size_t nNumberEnd = 0;   // index or bit [nNumberEnd + 1, end of text)
  bool bOctal = false;     // X or Y: the number is octal
  // A bit group's count is [1, nRegBegin).
};

// True (with the parts) when the whole text is an element address.
bool g_fScanElemAddress(const wchar_t* text, size_t length, tagElemSpans* spans);
inline bool g_fScanElemAddress(const wxString& text, tagElemSpans* spans) {
  return g_fScanElemAddress(text.wc_str(), text.length(), spans);
}

// The register of a scanned address in upper case ("d" gives "D").
wxString g_fScannedRegister(const wchar_t* text, const tagElemSpans& spans);

// A register name followed by digits only (too many for an address): a
// broken address, never a symbol name.
bool g_fIsRegisterWithLongNumber(const wchar_t* text, size_t length);

// Reads `length` digits (at most 9) in base 8 or 10; -1 when not possible.
int g_fReadDigitRun(const wchar_t* digits, size_t length, int base);

// Writes a non-negative number in base 8 or 10 to a wide buffer (room for 11
// characters); returns the end of what it wrote.
wchar_t* g_fWriteNumber(wchar_t* out, int value, int base);
