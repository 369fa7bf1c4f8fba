/*
 * Decides which usage records pass the filter and turns typed range texts into filter items. A
 * text is first checked for its form in the kind's number base, then its bounds are compared with
 * the model's limits, and only then is the item written. Octal numbers are handled by their digits
 * read as decimal, so typed bounds, limits and record numbers compare as plain integers.
 */
#include "tables/usage/UsageFilter.h"

#include "platform/datamodel/crossref/ElementUsage.h"
#include "platform/query/IHardwareQueryer.h"

namespace {
// The digits of `value` in `base`, read as a decimal number (255 in base 8 is 377).
int AsWritten(int value, int base) {
  // A negative value is returned as it is, since "%o" would print its unsigned bit pattern.
  if (base != 8 || value < 0) return value;
  return wxAtoi(wxString::Format("%o", value));
}
}  // namespace

bool g_fPassesUsageFilter(const UsageFilter& filter, const tagUsageRecord& record) {
  for (int i = 0; i < kUsageKindCount; ++i) {
    const tagUsageFilterItem& item = filter[i];
    // Both bounds belong to the range.
    if (item.shown && record.kind == kUsageKinds[i] && item.low <= record.number && record.number <= item.high)
      return true;
  }
  return false;
}

bool g_fIsValidRangeText(const wxString& text, int base) {
  if (text == "*") return true;
  if (text.empty()) return false;
  int dashes = 0;
  for (wxUniChar c : text) {
    if (c == '-') {
      ++dashes;
      continue;
    }
    if (base == 10 && !(c >= '0' && c <= '9')) return false;
    if (base == 8 && !(c >= '0' && c <= '7')) return false;
  }
  const int dash = text.Find('-');
  const int length = static_cast<int>(text.length());
  if (dashes != 1 || dash == 0 || dash == length - 1) return false;
  // The dash position is the length of the low part, while the rest counts the dash as well:
  // "10-65535" gives 2 and 6, which is just allowed.
  return dash <= 5 && length - dash <= 6;
}

wxString g_fUsageRangeText(const tagUsageFilterItem& item) {
  if (item.high == kUsageNoUpperBound) return "*";
  return wxString::Format("%d-%d", item.low, item.high);
}

bool g_fUsageKindLimits(IHardwareQueryer* hardware, const wxString& kind, int* low, int* high, int* base) {
  int radix = 10;
  if (!hardware || !hardware->GetElemRange(kind, low, high, &radix)) {
    // A kind the model does not have: any range of its notation.
    *base = kind == "X" || kind == "Y" ? 8 : 10;
    *low = 0;
    *high = kUsageNoUpperBound;
    return false;
  }
  *base = radix;
  *low = AsWritten(*low, radix);
  *high = AsWritten(*high, radix);
  return true;
}

bool g_fApplyUsageRange(IHardwareQueryer* hardware, const wxString& kind, const wxString& text,
                        tagUsageFilterItem& item, int* low, int* high) {
  int base = 10;
  *low = *high = 0;
  g_fUsageKindLimits(hardware, kind, low, high, &base);
  if (!g_fIsValidRangeText(text, base)) return false;
  if (text == "*") {
    item.low = 0;
    item.high = kUsageNoUpperBound;
    return true;
  }
  long a = 0, b = 0;
  // Digits are read as decimal even for octal kinds: "0-377" for X gives 0 and 377, which fits a
  // model range of 0 to 255 because that limit was turned into 377.
  if (!text.BeforeFirst('-').ToLong(&a) || !text.AfterFirst('-').ToLong(&b)) return false;
  // With a not above b, the last test keeps both casts below within 16 bits.
  if (a > b || a < *low || b > *high || b > kUsageNoUpperBound) return false;
  item.low = static_cast<uint16_t>(a);
  item.high = static_cast<uint16_t>(b);
  return true;
}

bool g_fApplyUsageFilter(IHardwareQueryer* hardware, const std::array<int, kUsageKindCount>& shown,
                         const std::array<wxString, kUsageKindCount>& texts, UsageFilter& filter,
                         tagUsageFilterRefusal* refusal) {
  for (int i = 0; i < kUsageKindCount; ++i) filter[i].shown = shown[i] ? 1 : 0;
  for (int i = 0; i < kUsageKindCount; ++i) {
    if (!filter[i].shown) continue;
    int low = 0, high = 0;
    if (g_fApplyUsageRange(hardware, kUsageKinds[i], texts[i], filter[i], &low, &high)) continue;
    // The limits are already filled in, although the range was refused.
    if (refusal) *refusal = {i, low, high};
    return false;
  }
  return true;
}
