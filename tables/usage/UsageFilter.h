// The element usage table's filter: which element kinds are shown and the
// number range of each, and the checks of the range texts the filter
// dialog takes. X and Y numbers are written in octal: their ranges are
// typed and kept as written (X17 is 17), as the usage records keep them,
// and their model limits are compared and shown the same way.
#pragma once
#include <wx/string.h>

#include <array>
#include <cstdint>

class IHardwareQueryer;
struct tagUsageRecord;

constexpr int kUsageKindCount = 12;
constexpr uint16_t kUsageNoUpperBound = 0xFFFF;  // shown as "*"

struct tagUsageFilterItem {
  int shown = 1;
  uint16_t low = 0;
  uint16_t high = kUsageNoUpperBound;
};

// In the kind order X, Y, M, S, C, T, D, SM, SD, Z, LM, V.
using UsageFilter = std::array<tagUsageFilterItem, kUsageKindCount>;

bool g_fPassesUsageFilter(const UsageFilter& filter, const tagUsageRecord& record);

// "*", or "low-high" with at most five digits of the number base (8 or 10)
// on each side of one dash.
bool g_fIsValidRangeText(const wxString& text, int base);
// The range text a kind's edit shows: "*" without upper bound, else "low-high".
wxString g_fUsageRangeText(const tagUsageFilterItem& item);

// The model's range of a kind as the user writes it (X 0..255 is 0..377);
// false when the model has no such kind (then 0..65535 in its notation).
bool g_fUsageKindLimits(IHardwareQueryer* hardware, const wxString& kind, int* low, int* high, int* base);

// Applies one kind's range text; false (the filter item unchanged) for a
// text that is no range or lies outside the limits, which come back for
// the warning.
bool g_fApplyUsageRange(IHardwareQueryer* hardware, const wxString& kind, const wxString& text,
                        tagUsageFilterItem& item, int* low, int* high);

// What OK refuses: the kind whose range failed and its limits as shown.
struct tagUsageFilterRefusal {
  int kindIndex = -1;
  int low = 0;
  int high = 0;
};
// OK of the filter dialog: the shown flags are taken, then the range of
// every shown kind in order; at the first refusal the kinds before it keep
// their new ranges and false comes back. Kinds not shown are not checked.
bool g_fApplyUsageFilter(IHardwareQueryer* hardware, const std::array<int, kUsageKindCount>& shown,
                         const std::array<wxString, kUsageKindCount>& texts, UsageFilter& filter,
                         tagUsageFilterRefusal* refusal);
