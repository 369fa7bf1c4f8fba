/*
 * Splits an element address into character ranges and converts its digit runs to and from numbers.
 * g_fScanElemAddress tries the bit group form first and then the plain register forms, comparing
 * register names as packed integer codes. It checks shape, not the model: the group count and
 * element numbers are left for the caller to judge. The spans are offsets into the scanned text,
 * so they must be used with that same text.
 */
#include "platform/datamodel/ElemAddressScan.h"

#include <charconv>

#include "platform/datamodel/SymbolNameParser.h"

namespace {
// Nine decimal digits reach at most 999999999, which fits a 32-bit int, so reading a run cannot
// overflow.
constexpr size_t kMaxDigits = 9;

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }
bool IsLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }
wchar_t Upper(wchar_t c) { return c >= L'a' && c <= L'z' ? static_cast<wchar_t>(c - 32) : c; }

size_t LetterRun(const wchar_t* s, size_t n, size_t i) {
  while (i < n && IsLetter(s[i])) ++i;
  return i;
}

size_t DigitRun(const wchar_t* s, size_t n, size_t i) {
  while (i < n && IsDigit(s[i])) ++i;
  return i;
}

// [from, to) is a run of 1 to `most` digits.
bool IsDigitsOnly(const wchar_t* s, size_t from, size_t to, size_t most = kMaxDigits) {
  return to > from && to - from <= most && DigitRun(s, to, from) == to;
}

// Upper-case register name of one or two letters, either case, as one code.
unsigned RegisterCode(const wchar_t* s, size_t from, size_t to) {
  // Packs one or two letters into an integer, the first in the higher byte: SD becomes 0x5344. No
  // letters or more than two give 0, which matches no register.
  if (to - from == 1) return Upper(s[from]);
  if (to - from == 2) return (static_cast<unsigned>(Upper(s[from])) << 8) | Upper(s[from + 1]);
  return 0;
}

// Packs like RegisterCode but at compile time, so that register names can serve as case labels.
// Names must be upper case and at most two letters long.
constexpr unsigned Code(const char* name) {
  return name[1] ? (static_cast<unsigned>(name[0]) << 8) | static_cast<unsigned>(name[1])
                 : static_cast<unsigned>(name[0]);
}

bool IsRegister(unsigned code) {
  switch (code) {
    case Code("X"): case Code("Y"): case Code("M"): case Code("LM"): case Code("SM"):
    case Code("S"): case Code("T"): case Code("C"): case Code("D"): case Code("DD"):
    case Code("Z"): case Code("V"): case Code("SD"): case Code("R"):
      return true;
    default:
      return false;
  }
}

bool IsGroupable(unsigned code) {
  switch (code) {
    case Code("X"): case Code("Y"): case Code("M"): case Code("S"): case Code("LM"):
    case Code("SM"):
      return true;
    default:
      return false;
  }
}

bool IsOctal(unsigned code) { return code == Code("X") || code == Code("Y"); }
}  // namespace

// Octal 17 gives 1 * 8 + 7 = 15, while 18 in base 8 gives -1 because the digit 8 is out of range.
// Empty runs also give -1.
int g_fReadDigitRun(const wchar_t* digits, size_t length, int base) {
  if (!IsDigitsOnly(digits, 0, length)) return -1;
  int value = 0;
  for (size_t i = 0; i < length; ++i) {
    const int d = digits[i] - L'0';
    if (d >= base) return -1;
    value = value * base + d;
  }
  return value;
}

bool g_fScanElemAddress(const wchar_t* s, size_t n, tagElemSpans* spans) {
  *spans = tagElemSpans();
  if (n == 0 || !IsLetter(s[0])) return false;
  // Bit group: K <count> <register> <number> [Z <index>]
  if (Upper(s[0]) == L'K') {
    const size_t countEnd = DigitRun(s, n, 1);
    // A K without digits after it falls through to the plain forms, where K is not a register and
    // the scan fails.
    if (countEnd > 1) {
      const size_t regEnd = LetterRun(s, n, countEnd);
      const size_t numEnd = DigitRun(s, n, regEnd);
      const unsigned reg = RegisterCode(s, countEnd, regEnd);
      if (!IsGroupable(reg) || numEnd == regEnd) return false;
      // Limits the count to two digits; its range of 1 to 8 is checked when the address is
      // normalized.
      if (countEnd - 1 > 2 || numEnd - regEnd > kMaxDigits) return false;
      if (numEnd == n)
        spans->nType = SYM_BIT_GROUP;
      else if (Upper(s[numEnd]) == L'Z' && IsDigitsOnly(s, numEnd + 1, n))
        spans->nType = SYM_BIT_GROUP_INDEXED;
      else
        return false;
      *spans = {spans->nType, countEnd, regEnd, numEnd, IsOctal(reg)};
      return true;
    }
  }
  // Letters stop at the first digit, so D10Z2 splits into D, 10 and, after the Z, 2. Z itself
  // takes no Z index, and a bit suffix needs register D and a value up to 15: D100.15 matches,
  // D100.16 does not.
  const size_t regEnd = LetterRun(s, n, 0);
  const unsigned reg = RegisterCode(s, 0, regEnd);
  if (!IsRegister(reg)) return false;
  const size_t numEnd = DigitRun(s, n, regEnd);
  if (!IsDigitsOnly(s, regEnd, numEnd)) return false;
  int type;
  if (numEnd == n)
    type = SYM_ELEMENT;
  else if (Upper(s[numEnd]) == L'Z' && reg != Code("Z") && IsDigitsOnly(s, numEnd + 1, n))
    type = SYM_INDEXED;
  else if (s[numEnd] == L'.' && reg == Code("D") && IsDigitsOnly(s, numEnd + 1, n, 2) &&
           g_fReadDigitRun(s + numEnd + 1, n - numEnd - 1, 10) <= 15)
    type = SYM_DATA_BIT;
  else
    return false;
  *spans = {type, 0, regEnd, numEnd, IsOctal(reg)};
  return true;
}

wxString g_fScannedRegister(const wchar_t* text, const tagElemSpans& spans) {
  // Three zeroed characters keep a terminator behind at most two letters, which the conversion to
  // wxString needs.
  wchar_t reg[3] = {};
  for (size_t i = spans.nRegBegin; i < spans.nRegEnd && i - spans.nRegBegin < 2; ++i)
    reg[i - spans.nRegBegin] = Upper(text[i]);
  return reg;
}

// Puts no limit on the digits: D1234567890 matches here although its ten digits make the scan
// refuse it.
bool g_fIsRegisterWithLongNumber(const wchar_t* s, size_t n) {
  const size_t regEnd = LetterRun(s, n, 0);
  return regEnd > 0 && IsRegister(RegisterCode(s, 0, regEnd)) && DigitRun(s, n, regEnd) == n;
}

wchar_t* g_fWriteNumber(wchar_t* out, int value, int base) {
  // Sixteen characters hold any non-negative 32-bit int, which needs at most eleven octal digits.
  // Neither this buffer nor the output gets a terminator, so callers continue from the returned
  // end.
  char digits[16];
  const char* const end = std::to_chars(digits, digits + sizeof digits, value, base).ptr;
  for (const char* d = digits; d != end; ++d) *out++ = static_cast<wchar_t>(*d);
  return out;
}
