// Why a system block page refused OK: the message (a string id with its
// numeric arguments, for the localised message box) and the control that
// takes the focus (0: the focus stays).
#pragma once
#include <optional>
#include <vector>

struct tagPageRefusal {
  int messageId = 0;
  std::vector<int> args;
  int focusId = 0;

  bool operator==(const tagPageRefusal&) const = default;
};

using PageCheck = std::optional<tagPageRefusal>;

// String ids of the pages' refusals.
constexpr int kMsgIntegerBetween = 62828;       // "Please input an integer between %d and %d."
constexpr int kMsgElementsExceedRange = 62737;  // "... ranging from [0 to %d]"
constexpr int kMsgGroupsOverlap = 156;          // second group contains first group position
constexpr int kMsgBitTotal = 62829;             // "Number of stored bit element cannot exceed %d."
constexpr int kMsgWordTotal = 62830;            // "Number of stored word element cannot exceed %d."
constexpr int kMsgScanNotBelowWatchdog = 62698;
constexpr int kMsgFilterEmpty = 62991;          // "Filter constant cannot be null"
