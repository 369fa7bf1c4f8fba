/*
 * Checks the name, address and comment of a table row and reports each finding as a bit in a
 * result mask. Each check takes the row's present mask and returns it with only its own bits
 * changed, so checks can be chained or run for a single cell.
 */
#include "tables/gvt/GVTChecks.h"

#include "platform/datamodel/ElemAddress.h"
#include "platform/datamodel/ElemAddressSort.h"
#include "platform/datamodel/KeyWord.h"
#include "platform/datamodel/tables/GVTList.h"
#include "tables/TextByteLength.h"

namespace {
// Clears as well as sets, so a corrected cell loses its old finding: Flag(5, 4, false) gives 1.
long Flag(long result, long bit, bool set) { return set ? result | bit : result & ~bit; }

// Letters, "_", digits after the first place and every character above
// U+00FF (Chinese names) are allowed.
bool HasBadCharacter(const wxString& name) {
  // An empty name has no bad character, and this also protects name[0] below.
  if (name.empty()) return false;
  const wxUniChar first = name[0];
  if (first >= '0' && first <= '9') return true;
  for (wxUniChar ch : name) {
    const unsigned c = ch.GetValue();
    // "A-1" fails on the hyphen (0x2D), and so does a name with U+00E9, which lies below the
    // U+0100 limit.
    if (c <= 0x2F || (c >= 0x3A && c <= 0x40) || (c >= 0x5B && c <= 0x5E) || c == 0x60 ||
        (c >= 0x7B && c <= 0xFF))
      return true;
  }
  return false;
}
}  // namespace

long g_fCheckGVTName(const wxString& name, long result, const CKeyWord* keywords) {
  result = Flag(result, GVT_NAME_TOO_LONG, g_fTextByteLength(name) > kGVTNameByteLimit);
  const bool reserved =
      !name.empty() && ((keywords && keywords->VeryfyKeyword(name) != 0) || g_fIsElemAddressForm(name));
  result = Flag(result, GVT_NAME_RESERVED, reserved);
  return Flag(result, GVT_NAME_BAD_CHAR, HasBadCharacter(name));
}

long g_fCheckGVTAddress(const wxString& upperAddress, long result, IHardwareQueryer* hardware,
                        wxString* stored) {
  *stored = upperAddress;
  bool invalid = g_fIsLMOrVAddress(upperAddress);
  if (!invalid && !upperAddress.empty())
    invalid = !g_fNormalizeElemAddress(upperAddress, hardware, stored);
  return Flag(result, GVT_ADDR_INVALID, invalid);
}

long g_fCheckGVTComment(const wxString& comment, long result) {
  return Flag(result, GVT_COMMENT_TOO_LONG, g_fTextByteLength(comment) > kGVTCommentByteLimit);
}
