/*
 * Breaks an operand text into the plain elements it touches. g_fUsedElements takes off a bit group
 * prefix, reads the register and number, accepts an optional Z index, and then steps through the
 * elements. ReadElement moves the shared position forward, so the order of these calls matters. A
 * text that does not fit to its end yields an empty list, not a partial one.
 */
#include "platform/datamodel/crossref/ElementUsage.h"

#include <algorithm>

// The order matters: CCrossRefData sorts its usage list by the position in this table.
const char* const kUsageKinds[12] = {"X", "Y", "M", "S", "C", "T", "D", "SM", "SD", "Z", "LM", "V"};

namespace {

bool IsUsageKind(const wxString& kind) {
  return std::any_of(std::begin(kUsageKinds), std::end(kUsageKinds),
                     [&](const char* k) { return kind == k; });
}

bool IsOctalKind(const wxString& kind) { return kind == "X" || kind == "Y"; }

// Reads "<letters><digits>" from `pos`; the letters are the longest usage
// kind that is followed by a digit.
bool ReadElement(const wxString& text, size_t* pos, wxString* kind, wxString* digits) {
  size_t i = *pos;
  while (i < text.length() && wxIsalpha(text[i])) ++i;
  size_t j = i;
  while (j < text.length() && text[j] >= '0' && text[j] <= '9') ++j;
  // Needs at least one letter and one to six digits; on failure the outputs and `pos` stay
  // untouched.
  if (i == *pos || j == i || j - i > 6) return false;
  *kind = text.Mid(*pos, i - *pos);
  *digits = text.Mid(i, j - i);
  *pos = j;
  return true;
}

// The written number after stepping `offset` elements (octal kinds step in octal).
bool Step(const wxString& kind, const wxString& digits, int offset, uint32_t* written) {
  unsigned long value = 0;
  const int base = IsOctalKind(kind) ? 8 : 10;
  if (!digits.ToULong(&value, base)) return false;
  value += offset;
  if (base == 10) {
    *written = static_cast<uint32_t>(value);
    return true;
  }
  unsigned long asDecimal = 0;
  // Octal numbers are handed on by their written digits: X17 is 15, one step makes 16, printed in
  // octal as 20 and returned as decimal 20.
  wxString::Format("%lo", value).ToULong(&asDecimal);
  *written = static_cast<uint32_t>(asDecimal);
  return true;
}

}  // namespace

std::vector<std::pair<wxString, uint32_t>> g_fUsedElements(const wxString& operand) {
  std::vector<std::pair<wxString, uint32_t>> used;
  wxString text = operand.Upper();
  text.Trim().Trim(false);
  size_t pos = 0;
  int groupBits = 0;
  // The letter after the digit tells the group K4M10 from a constant such as K400; K1 to K8 stand
  // for 4 to 32 bits.
  if (text.length() > 2 && text[0] == 'K' && text[1] >= '1' && text[1] <= '8' && wxIsalpha(text[2])) {
    groupBits = 4 * (text[1] - '0');
    pos = 2;
  }
  wxString kind, digits;
  if (!ReadElement(text, &pos, &kind, &digits) || !IsUsageKind(kind)) return {};
  wxString zKind, zDigits;
  const bool indexed = pos < text.length();
  // Whatever follows the number must be Z with digits and end the text.
  if (indexed && (!ReadElement(text, &pos, &zKind, &zDigits) || zKind != "Z" || pos != text.length()))
    return {};
  const int count = groupBits ? groupBits : 1;
  for (int i = 0; i < count; ++i) {
    uint32_t written = 0;
    // An octal number with an 8 or 9, such as X18, fails here and gives no elements.
    if (!Step(kind, digits, i, &written)) return {};
    used.emplace_back(kind, written);
  }
  if (indexed) {
    unsigned long z = 0;
    zDigits.ToULong(&z);
    used.emplace_back("Z", static_cast<uint32_t>(z));
  }
  return used;
}
