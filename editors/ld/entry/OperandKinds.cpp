/*
 * Turns a bit number of the element-kind mask into its display name, for hints and for dialog
 * lists. Each function first handles the bits with a text of their own, then reads the shared
 * table, which is indexed by the bit number itself.
 */
#include "editors/ld/entry/OperandKinds.h"

#include "app/common/ResString.h"

namespace {

constexpr int IDS_CONSTANT = 63084;
constexpr int IDS_STRING = 63014;

// Bits 1 to 18, 21 and 22 read the same in both tables.
const char* const kCommonNames[] = {"",   "KnX", "KnY", "KnM", "KnS", "KnLM", "KnSM", "D",
                                    "SD", "C",   "T",   "V",   "Z",   "X",    "Y",    "M",
                                    "S",  "LM",  "SM",  "",    "",    "Dx.y", "R"};

}  // namespace

wxString g_fHintKindName(int bit) {
  switch (bit) {
    case kBitConstant: return CResString(IDS_CONSTANT);
    case 19: return "SUB";
    case 20: return "Hn";
    case kBitString: return "STR";
    case kBitIPAddress: return "IP";
    default:
      // The table ends at index 22, so the upper bound keeps bit 23 and above from reading past
      // it.
      return bit > 0 && bit < kBitString ? wxString(kCommonNames[bit]) : wxString();
  }
}

wxString g_fDialogKindName(int bit) {
  switch (bit) {
    case kBitConstant: return CResString(IDS_CONSTANT);
    case 19: return "F";
    case 20: return "H";
    case kBitString: return CResString(IDS_STRING);
    default:
      return bit > 0 && bit < kBitString ? wxString(kCommonNames[bit]) : wxString();
  }
}
