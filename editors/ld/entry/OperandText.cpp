/*
 * Holds the text and number rules of operand entry without touching any control: building an
 * operand from a row's fields, limiting the group count, stepping an octal number and ordering the
 * element names. The functions share no state, so each result depends only on the arguments.
 */
#include "editors/ld/entry/OperandText.h"

#include <vector>

#include "editors/ld/entry/OperandKinds.h"

namespace {

constexpr int kWordTypes = 2 | 4;        // WORD, INT
constexpr int kDoubleTypes = 8 | 16 | 32;  // DWORD, DINT, REAL

wxString RadixPrefix(int radix) {
  switch (radix) {
    case 2: return "2#";
    case 8: return "8#";
    case 16: return "16#";
    default: return wxString();
  }
}

// Where a name stands in the contact and coil lists; -1 for no fixed place.
int OrderKey(const wxString& name, int elementKind, bool isString) {
  static const char* const kContacts[] = {"X", "M", "SM", "C", "T", "Y", "LM", "S", "Dx.y"};
  static const char* const kCoils[] = {"Y", "M", "S", "LM", "SM", "Dx.y"};
  if (elementKind == 0 || elementKind == 1 || elementKind == 12 || elementKind == 13) {
    for (int i = 0; i < 9; ++i)
      if (name == kContacts[i]) return i;
  } else if (elementKind == 6) {
    // The string kind is recognised by its bit because its name comes from the resources. It
    // shares place 0 with Y.
    if (isString) return 0;
    for (int i = 0; i < 6; ++i)
      if (name == kCoils[i]) return i;
  }
  return -1;
}

}  // namespace

wxString g_fBuildOperandText(const tagOperandRow& row, EnumOperandGap* gap) {
  *gap = OPERAND_COMPLETE;
  if (row.isIPAddress) return row.ipAddress;
  wxString text;
  if (row.countShown) {
    if (row.count.empty()) {
      *gap = OPERAND_NO_COUNT;
      return wxString();
    }
    // A count of 4, kind code X, value 0 and index 1 give "K4X0Z1" in radix 10. A radix prefix, if
    // there is one, goes in front of the count.
    text << "K" << row.count;
  }
  if (row.valueShown) {
    if (row.value.empty()) {
      *gap = OPERAND_NO_VALUE;
      return wxString();
    }
    if (row.kindCode == "Dx.y")
      text = "D" + row.value;
    else
      text = RadixPrefix(row.radix) + text + row.kindCode + row.value;
  }
  if (row.indexShown && !row.index.empty()) text << "Z" << row.index;
  return text;
}

void g_fGroupCountRange(int dataTypeFlags, int upper, int lower, int* min, int* max) {
  *min = 1;
  *max = 8;
  // Word types alone allow 1 to 4 groups and double types alone 5 to 8. A mask with both, such as
  // 2 | 8, keeps 1 to 8.
  if (dataTypeFlags & kWordTypes) {
    if (!(dataTypeFlags & kDoubleTypes)) *max = 4;
  } else if (dataTypeFlags & kDoubleTypes) {
    *min = 5;
  }
  // A limit of 0 means none, and other limits can only narrow the range: an upper limit of 3 turns
  // 1 to 4 into 1 to 3.
  if (upper != 0 && upper < *max) *max = upper;
  if (lower != 0 && lower > *min) *min = lower;
}

std::optional<wxString> g_fOctalSpinStep(int position, int step, int low, int high) {
  // The wider type keeps the sum from overflowing near the limits of int.
  const long long target = static_cast<long long>(position) + step;
  if (target < low || target > high) return std::nullopt;
  // Element numbers are never negative; leave anything else to the spin.
  if (position < 0 || target < 0) return std::nullopt;
  // The position's decimal digits read as octal, up to the first 8 or 9.
  long long octal = 0;
  for (const wxUniChar c : wxString::Format("%d", position)) {
    if (c < '0' || c > '7') break;
    octal = octal * 8 + (c - '0');
  }
  const long long sum = octal + step;
  if (sum < 0) return std::nullopt;
  // Position 17 is read as octal 17, which is 15; one step up makes 16, written as "20". One step
  // down from 10 gives "7".
  return wxString::Format("%llo", sum);
}

wxArrayString g_fSimpleElementNames(uint32_t kindMask, int elementKind) {
  // These are the kinds OrderKey has a list for; other kinds keep the order of the mask bits.
  const bool ordered = elementKind == 0 || elementKind == 1 || elementKind == 12 ||
                       elementKind == 13 || elementKind == 6;
  std::vector<std::pair<wxString, int>> entries;
  for (int bit = 0; bit <= kHighestDialogKindBit; ++bit) {
    if (!(kindMask & (1u << bit))) continue;
    const wxString name = g_fDialogKindName(bit);
    const int key = OrderKey(name, elementKind, bit == kBitString);
    auto at = entries.end();
    if (ordered) {
      at = entries.begin();
      while (at != entries.end() && at->second < key) ++at;
    }
    // The new entry goes before the first one whose key is not smaller. For a contact, the bits of
    // X, Y and M arrive in that order with keys 0, 5 and 1, and come out as X, M, Y. Names without
    // a fixed place have key -1 and go to the front.
    entries.insert(at, {name, key});
  }
  wxArrayString names;
  for (const auto& e : entries) names.Add(e.first);
  return names;
}

wxString g_fSimpleElementText(const wxString& name, const wxString& number) {
  return (name == "Dx.y" ? wxString("D") : name) + number;
}
