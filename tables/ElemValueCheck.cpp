/*
 * Decides whether a typed value fits an element, and which data types and display formats may be
 * offered for it. A new value is split by its prefix into digits and radix, its characters are
 * checked, and then width and element range are tested. Data types travel as a bit mask, which is
 * turned into a "|"-joined list only for display. Nothing is stored between calls; what depends on
 * the controller comes from the model passed in.
 */
#include "tables/ElemValueCheck.h"

#include <cstdlib>
#include <cstring>

#include "app/common/ResString.h"
#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/NumberText.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "tables/ElemValueFormat.h"

namespace {
// The position gives the code: entry i stands for 1 << i, so INT at index 2 is 4. Reordering the
// names would change the meaning of every mask.
const char* const kTypeNames[] = {"BOOL", "WORD", "INT", "DWORD", "DINT", "REAL"};
constexpr int kDisplayFormatIds[] = {62680, 62681, 62682};

// An empty text passes, so callers that need at least one character must check that themselves.
// The ASCII test comes first because the cast to char could turn another character into an allowed
// one.
bool IsAll(const wxString& text, const char* allowed) {
  for (wxUniChar c : text)
    if (!c.IsAscii() || std::strchr(allowed, static_cast<char>(c)) == nullptr) return false;
  return true;
}

bool IsDigits(const wxString& text) { return IsAll(text, "0123456789"); }

// Digit strings of equal length compare like numbers.
bool Exceeds(const wxString& digits, size_t maxLength, const char* maximum) {
  // Needs digits without leading zeros, as "000123" would count as six digits. Against "65535",
  // "9999" passes by its length and "70000" fails by comparison.
  return digits.length() > maxLength || (digits.length() == maxLength && digits > maximum);
}

bool ValueRange(const tagElemModel& model, const wxString& address, int* minimum, int* maximum) {
  return model.hardware && model.hardware->GetElemValueRange(address, minimum, maximum);
}

bool WithinRange(const wxString& decimal, int minimum, int maximum) {
  // A 64-bit number is needed because a DWORD such as 4294967295 does not fit an int and could
  // wrap into the range.
  const long long n = std::strtoll(decimal.utf8_str().data(), nullptr, 10);
  return n >= minimum && n <= maximum;
}

bool DecimalWidthFits(const wxString& text, int dataType) {
  const bool negative = text.StartsWith("-");
  const wxString digits = text.StartsWith("-") || text.StartsWith("+") ? text.Mid(1) : text;
  // Integer types take whole numbers only: "1.5" or "1e3" would be written
  // as something else than the user typed.
  if (dataType != kElemTypeReal && dataType != kElemTypeBool && !IsDigits(digits)) return false;
  // The sign is already split off, so the negative limit is compared without it: "-32768" passes
  // as INT and "-32769" does not. Unsigned types refuse a minus sign outright. REAL and BOOL have
  // no digit limit here.
  switch (dataType) {
    case kElemTypeWord:
      return !negative && !Exceeds(digits, 5, "65535");
    case kElemTypeInt:
      return !Exceeds(digits, 5, negative ? "32768" : "32767");
    case kElemTypeDword:
      return !negative && !Exceeds(digits, 10, "4294967295");
    case kElemTypeDint:
      return !Exceeds(digits, 10, negative ? "2147483648" : "2147483647");
    default:
      return true;
  }
}

// Register name and element number text of a normalised address.
void SplitAddress(const wxString& address, wxString* registerName, wxString* number) {
  // A second character that is not a digit belongs to the register name: "SM10" gives "SM" and
  // "10", "D100" gives "D" and "100".
  const size_t length = address.length() > 1 && !wxIsdigit(address[1]) ? 2 : 1;
  *registerName = address.Left(length);
  *number = address.Mid(length);
}
}  // namespace

int g_fDataTypeCode(const wxString& name) {
  for (int i = 0; i < 6; ++i)
    if (name == kTypeNames[i]) return 1 << i;
  return kElemTypeBool;
}

wxString g_fDisplayFormatText(int index) {
  return CResString(index == 1 || index == 2 ? kDisplayFormatIds[index] : kDisplayFormatIds[0]);
}

int g_fDisplayFormatIndex(const wxString& text) {
  for (int i = 0; i < 3; ++i)
    if (text == CResString(kDisplayFormatIds[i])) return i;
  return 0;
}

wxString g_fDisplayFormatList(const wxString& dataTypeName) {
  if (dataTypeName == "BOOL") return g_fDisplayFormatText(0);
  // Decimal stands first on purpose of use: g_fFitToList falls back to the first item, so decimal
  // becomes the format when the old one is not offered.
  return g_fDisplayFormatText(1) + "|" + g_fDisplayFormatText(0) + "|" + g_fDisplayFormatText(2);
}

wxString g_fListFirstItem(const wxString& list) { return list.BeforeFirst('|'); }

bool g_fIsListItem(const wxString& text, const wxString& list) {
  if (text.empty() || list.empty()) return false;
  // Bars at both ends let the first and last items match like the others. Only the first
  // occurrence is tested, which suits the type lists because INT comes before DINT and WORD before
  // DWORD.
  wxString framed = list;
  if (!framed.StartsWith("|")) framed.Prepend("|");
  if (!framed.EndsWith("|")) framed.Append("|");
  const size_t at = framed.find(text);
  return at != wxString::npos && at > 0 && framed[at - 1] == '|' &&
         at + text.length() < framed.length() && framed[at + text.length()] == '|';
}

void g_fFitToList(wxString& text, const wxString& list) {
  // Without a list there is nothing to fit to and the text stays. Otherwise an empty or foreign
  // text is replaced: "BOOL" against "WORD|INT" becomes "WORD".
  if (list.empty()) return;
  const size_t at = text.empty() ? wxString::npos : list.find(text);
  if (at == wxString::npos || (at > 0 && list[at - 1] != '|')) text = g_fListFirstItem(list);
}

bool g_fIsOctalDigits(const wxString& text) { return IsAll(text, "01234567"); }

int g_fParseElemNumber(const wxString& registerName, const wxString& number) {
  const wxUniChar first = registerName.empty() ? wxUniChar(' ') : registerName[0];
  // For X, "17" gives 15 and "18" gives -1, while D17 stays 17. An empty number gives 0.
  if (first == 'X' || first == 'Y' || first == 'x' || first == 'y') {
    if (!g_fIsOctalDigits(number)) return -1;
    return static_cast<int>(std::strtol(number.utf8_str().data(), nullptr, 8));
  }
  return static_cast<int>(std::strtol(number.utf8_str().data(), nullptr, 10));
}

bool g_fCheckValueRange(const tagElemModel& model, const wxString& address,
                        const wxString& digits, int dataType, int radix) {
  int minimum = 0, maximum = 0;
  const bool ranged = ValueRange(model, address, &minimum, &maximum);
  const size_t length = digits.length();
  if (radix == 2 || radix == 16) {
    // In these radixes the digit count stands for the bit width, so leading zeros must be gone
    // already: 16 bits are 16 binary or 4 hex digits, 32 bits are 32 or 8.
    const size_t narrow = radix == 2 ? 16 : 4, wide = radix == 2 ? 32 : 8;
    if ((dataType == kElemTypeWord || dataType == kElemTypeInt) && length > narrow) return false;
    if (dataType == kElemTypeDword || dataType == kElemTypeDint || dataType == kElemTypeReal) {
      if (length > wide) return false;
    }
    // For REAL the digits are the bit pattern of a float, not a whole number, so the pattern
    // itself is judged and the element's range is not applied.
    if (dataType == kElemTypeReal) {
      float f = 0.0f;
      g_fHexToFloat(radix == 2 ? BinToHex(digits) : digits, f);
      return g_fIsValidFloat(f);
    }
    if (!ranged) return true;
    return WithinRange(g_fValueToDecimal((radix == 2 ? "2#" : "16#") + digits, dataType), minimum,
                       maximum);
  }
  if (dataType == kElemTypeReal) {
    double d = 0;
    if (!IsNumberString(digits, d)) d = 0;
    // Tested again after narrowing: 1e300 is finite as a double but too large for a float.
    return g_fIsValidFloat(d) && g_fIsValidFloat(static_cast<float>(d));
  }
  // The type's limits come first, so the range test only converts numbers that fit into 64 bits.
  if (!DecimalWidthFits(digits, dataType)) return false;
  return !ranged || WithinRange(digits, minimum, maximum);
}

bool g_fCheckNewValue(const tagElemModel& model, const wxString& address, int dataType,
                      const wxString& value) {
  if (address.empty()) return false;
  // BOOL takes these two words in exactly this case; "on", "1" and "2#1" are refused.
  if (dataType == kElemTypeBool) return value == "ON" || value == "OFF";
  wxString digits;
  if (value.StartsWith("2#", &digits)) {
    // Zeros in front would count towards the width, so they go before the check; otherwise a
    // padded small value would be refused as too wide.
    g_fTrimLeadingZeros(digits);
    return IsAll(digits, "01") && g_fCheckValueRange(model, address, digits, dataType, 2);
  }
  if (value.StartsWith("16#", &digits)) {
    digits.MakeUpper();
    g_fTrimLeadingZeros(digits);
    return IsAll(digits, "0123456789ABCDEF") &&
           g_fCheckValueRange(model, address, digits, dataType, 16);
  }
  digits = value;
  g_fTrimLeadingZeros(digits);
  double d = 0;
  return IsNumberString(digits, d) && g_fCheckValueRange(model, address, digits, dataType, 10);
}

int g_fElemDataTypeMask(const tagElemModel& model, const wxString& address) {
  wxString normal;
  if (!model.hardware || !g_fNormalizeElemAddress(address, model.hardware, &normal)) return 0;
  wxString registerName, number;
  SplitAddress(normal, &registerName, &number);
  if (registerName == "C")
    return std::strtol(number.utf8_str().data(), nullptr, 10) < 200 ? 7 : 57;
  if (registerName == "T") return 7;
  // Here the first digit decides: below 5 gives 6, WORD and INT; otherwise, and for an empty
  // number, 56, the three 32-bit types.
  if (registerName == "K") return !number.empty() && number[0] < '5' ? 6 : 56;
  double d = 0;
  if (!IsNumberString(number, d) || !model.instructions) return 0;
  int mask = model.instructions->GetElemDataType(registerName);
  // Within the six type bits, a mask above 56 holds all three 32-bit types and at least one
  // narrower one. If the following element does not exist, subtracting 56 removes just the wide
  // types: 62 becomes 6, WORD and INT. A mask of exactly 56 is kept, as nothing would remain.
  if (mask > 56 &&
      !model.hardware->IsValidElement(registerName, g_fParseElemNumber(registerName, number) + 1))
    mask -= 56;
  return mask;
}

wxString g_fDataTypeListOfMask(int mask) {
  wxString list;
  for (int i = 0; i < 6; ++i)
    if (mask & (1 << i)) list += wxString(kTypeNames[i]) + "|";
  // Removes the bar after the last name: mask 6 gives "WORD|INT".
  return list.empty() ? wxString("WORD") : list.RemoveLast();
}

wxString g_fElemDataTypeList(const tagElemModel& model, const wxString& address) {
  return g_fDataTypeListOfMask(g_fElemDataTypeMask(model, address));
}

bool g_fIsReadOnlyElem(const tagElemModel& model, const wxString& address) {
  // An empty address or a missing hardware queryer counts as not read-only, so false does not
  // prove that the element exists.
  return !address.empty() && model.hardware && model.hardware->IsReadOnlyElement(address);
}
