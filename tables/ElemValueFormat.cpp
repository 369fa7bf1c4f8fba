/*
 * Converts value texts between binary, decimal and hexadecimal and checks and trims numbers. The
 * "2#" or "16#" prefix of a text decides how it is read, and the data type decides how many bits
 * count and whether they are signed. Integers pass through an unsigned 32-bit number, REAL values
 * through the bit pattern of a float. The functions keep no state, so they can be called in any
 * order.
 */
#include "tables/ElemValueFormat.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/datamodel/NumberText.h"

namespace {
// Reads like "%d" into 32 bits: blanks, an optional sign, digits; longer
// numbers wrap. 0 when no digit can be read.
uint32_t ReadDecimal32(const wxString& text) {
  size_t i = 0;
  while (i < text.length() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.length() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  // Unsigned arithmetic makes the wrap well defined: 4294967297 gives 1, and -1 gives 0xFFFFFFFF.
  uint32_t n = 0;
  for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    n = n * 10u + static_cast<uint32_t>(text[i].GetValue() - '0');
  return negative ? 0u - n : n;
}

// Reads like "%x" into 32 bits (the low 32 bits of longer digit strings).
uint32_t ReadHex32(const wxString& text) {
  size_t i = 0;
  while (i < text.length() && (text[i] == ' ' || text[i] == '\t')) ++i;
  uint32_t n = 0;
  for (; i < text.length(); ++i) {
    const int v = g_fHexDigitValue(text[i]);
    if (v < 0) break;
    // Each digit pushes the older ones up, and bits beyond 32 drop out: 123456789 leaves
    // 0x23456789.
    n = (n << 4) | static_cast<uint32_t>(v);
  }
  return n;
}

// Reads like "%e" into a float; 0 when no number starts the text.
float ReadFloat(const wxString& text) {
  // The buffer is kept in a variable because end points into it.
  const wxScopedCharBuffer utf8 = text.utf8_str();
  char* end = nullptr;
  const double d = std::strtod(utf8.data(), &end);
  // Converting a double outside the float range is undefined in C++, so these cases are settled
  // before the cast.
  if (end == utf8.data()) return 0.0f;
  // Beyond the float range the value is infinite, as a rounding would give.
  if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::infinity();
  if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(d);
}

// The bits an integer type holds of a 32-bit number: 16 for WORD and INT
// (INT's two's complement), all 32 for DWORD and DINT.
uint32_t TypeBits(uint32_t n, int dataType) {
  return dataType == kElemTypeWord || dataType == kElemTypeInt ? (n & 0xFFFFu) : n;
}

bool IsIntegerType(int dataType) {
  return dataType == kElemTypeWord || dataType == kElemTypeInt || dataType == kElemTypeDword ||
         dataType == kElemTypeDint;
}

wxString BinaryDigits(uint32_t n) {
  // The loop would give an empty text for 0. For 6 it puts 0, 1 and 1 in front of each other,
  // which gives 110.
  if (n == 0) return "0";
  wxString digits;
  for (; n != 0; n >>= 1) digits.Prepend((n & 1u) ? '1' : '0');
  return digits;
}

uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}
}  // namespace

wxString g_fValueToHex(const wxString& value, int dataType) {
  if (value.empty() || value.StartsWith("16#")) return value;
  wxString rest;
  // A binary text is converted digit by digit, whatever the data type.
  if (value.StartsWith("2#", &rest)) return "16#" + BinToHex(rest).Upper();
  // For INT, -1 is read as 0xFFFFFFFF and cut to 16 bits, giving 16#ffff.
  if (IsIntegerType(dataType))
    return wxString::Format("16#%x", TypeBits(ReadDecimal32(value), dataType));
  // Padding to eight digits shows the whole pattern: 1.0 gives 16#3f800000.
  if (dataType == kElemTypeReal) return wxString::Format("16#%08x", FloatBits(ReadFloat(value)));
  return "16#";
}

wxString g_fValueToBinary(const wxString& value, int dataType) {
  if (value.empty() || value.StartsWith("2#")) return value;
  if (dataType == kElemTypeReal) return "2#" + HexToBin(g_fValueToHex(value, kElemTypeReal));
  // Types that are neither integer nor REAL, BOOL among them, give the bare prefix.
  if (!IsIntegerType(dataType)) return "2#";
  wxString rest;
  const uint32_t n = value.StartsWith("16#", &rest) ? ReadHex32(rest) : ReadDecimal32(value);
  return "2#" + BinaryDigits(TypeBits(n, dataType));
}

wxString g_fValueToDecimal(const wxString& value, int dataType) {
  wxString rest, hex;
  if (value.StartsWith("2#", &rest))
    hex = BinToHex(rest);
  else if (value.StartsWith("16#", &rest))
    hex = rest;
  else if (dataType == kElemTypeReal)
    return TransFloatToString(ReadFloat(value));
  else
    return value;
  // Both prefixed forms meet here as hexadecimal digits, of which the low 32 bits count.
  const uint32_t n = ReadHex32(hex);
  switch (dataType) {
    case kElemTypeWord:
      return wxString::Format("%u", n & 0xFFFFu);
    case kElemTypeInt:
      // The 16-bit cast restores the sign: 0xFFFF becomes -1, where WORD shows 65535.
      return wxString::Format("%d", static_cast<int>(static_cast<int16_t>(n & 0xFFFFu)));
    case kElemTypeDword:
      return wxString::Format("%u", n);
    case kElemTypeDint:
      return wxString::Format("%d", static_cast<int32_t>(n));
    case kElemTypeReal: {
      float f = 0.0f;
      g_fHexToFloat(hex, f);
      return TransFloatToString(f);
    }
    default:
      return wxString();
  }
}

// Reads pairs of digits from the right, lowest byte first: 3F800000 gives 00, 00, 80 and 3F, which
// make 1.0. An odd leading digit forms a byte alone, digits left of the eighth are ignored, and an
// empty text gives 0.
void g_fHexToFloat(const wxString& digits, float& value) {
  uint32_t bits = 0;
  size_t end = digits.length();
  for (int byte = 0; byte < 4 && end > 0; ++byte) {
    const size_t start = end >= 2 ? end - 2 : 0;
    const uint32_t pair = ReadHex32(digits.Mid(start, end - start)) & 0xFFu;
    bits |= pair << (8 * byte);
    end = start;
  }
  std::memcpy(&value, &bits, sizeof value);
}

bool g_fIsValidFloat(double value) {
  // Written as a negated test so that NaN, which fails every comparison, is refused as well.
  if (!(value >= -3.402823466e38 && value <= 3.402823466e38)) return false;
  return value == 0 || value < -1.401298e-45 || value > 1.401298e-45;
}

void g_fTrimLeadingZeros(wxString& text) {
  if (text.length() < 2) return;
  text = g_fStripLeadingZeros(text);
  // The sign is split off to reach the zeros behind it. A signed text of two characters has just
  // one digit, which must stay.
  if (text.length() > 2 && (text[0] == '+' || text[0] == '-'))
    text = text.Left(1) + g_fStripLeadingZeros(text.Mid(1));
}

wxString g_fValueForDisplay(const wxString& value, int displayIndex, int dataType) {
  // A BOOL text sent through the binary or hexadecimal conversion would come back as a bare
  // prefix.
  if (value.empty() || value == "ON" || value == "OFF") return value;
  switch (displayIndex) {
    case 0:
      return g_fValueToBinary(value, dataType);
    case 1:
      return g_fValueToDecimal(value, dataType);
    case 2:
      return g_fValueToHex(value, dataType);
    default:
      return value;
  }
}
