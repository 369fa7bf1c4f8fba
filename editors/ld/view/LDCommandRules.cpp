/*
 * Turns a command id and a snapshot of the view's state into a rule: handled or not, enabled or
 * not, and the check mark. Nothing but the two arguments is read, so the answer is only as fresh
 * as the state the caller filled in. Commands that change the ladder share one condition, neither
 * locked nor encrypted, while reading, printing and online commands each test just the flags they
 * depend on. The monitoring menu's id range is tested ahead of the switch.
 */
#include "editors/ld/view/LDCommandRules.h"

#include "app/services/AppServices.h"
#include "editors/ld/view/LDCommandIds.h"
#include "platform/datamodel/ladder/LDElement.h"

namespace {
// Fills the fields by position: handled, enabled, check. Swapping the two bools in
// tagLDCommandRule would still compile but reverse their meaning.
tagLDCommandRule Enable(bool on) { return {true, on, -1}; }
tagLDCommandRule Check(bool on, bool checked) { return {true, on, checked ? 1 : 0}; }

bool IsContactKind(int kind) {
  switch (kind) {
    case CLDElement::ELEM_NO_CONTACT:
    case CLDElement::ELEM_NC_CONTACT:
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
    case CLDElement::ELEM_RISING_CONTACT:
    case CLDElement::ELEM_FALLING_CONTACT:
      return true;
    default:
      return false;
  }
}

// Kinds not listed get a comment, so the empty cell's -1 has to be named here.
bool HasElementComment(int kind) {
  switch (kind) {
    case -1:
    case CLDElement::ELEM_RISING_FLOW:
    case CLDElement::ELEM_FALLING_FLOW:
    case CLDElement::ELEM_HLINE:
    case CLDElement::ELEM_VLINE:
    case CLDElement::ELEM_INVERT:
    case CLDElement::ELEM_BLOCK_COMMENT:
      return false;
    default:
      return true;
  }
}
}  // namespace

tagLDCommandRule g_fLDCommandRule(int id, const tagLDCommandState& s) {
  using namespace ldcmd;
  const bool edit = !s.locked && !s.encrypted;
  // The monitoring tables' items of menu 224's popup, which is disabled itself
  // when they have nothing to add.
  if (id >= kMonitorMenuFirstCommand && id < kMonitorMenuFirstCommand + kMonitorMenuEntries)
    return Enable(s.monitoring && s.hasVariableOperand);
  switch (id) {
    case kUndo: return Enable(s.canUndo && edit);
    case kRedo: return Enable(s.canRedo && edit);
    // Copying leaves the ladder unchanged, so a locked view still allows it; cutting needs the
    // edit condition.
    case kCopy: return Enable(s.selectionHasElements && !s.encrypted);
    case kCut:
    case kDelete: return Enable(s.selectionHasElements && edit);
    case kPaste: return Enable(s.clipboardHasLadder && edit);
    case kSelectAll:
    case kOptimizeDisplay: return Enable(!s.encrypted);
    case kInvertContact: return Enable(edit && IsContactKind(s.cursorKind));
    case kElementComment: return Enable(edit && HasElementComment(s.cursorKind));
    case kInsertRow:
    case kDeleteRow:
    case kInsertNode:
    case kOpenContact:
    case kClosedContact:
    case kRisingEdge:
    case kFallingEdge:
    case kStepPoint:
    case kCoil:
    case kHorizontalLine:
    case kVerticalLine:
    case kReverse:
    case kDeleteVerticalLine:
    case kComparison:
    case kApplication:
    case kSubprogram:
    case kBlockComment: return Enable(edit);
    // A setting of 2 checks only the second of these three; a value such as 3 leaves all three
    // unchecked.
    case kHideComments: return Check(!s.encrypted, s.commentLines == 0);
    case kTwoCommentLines: return Check(!s.encrypted, s.commentLines == 2);
    case kFourCommentLines: return Check(!s.encrypted, s.commentLines == 4);
    case kPositionSFCElement: return Enable(s.embedded && !s.encrypted);
    case kPrint:
    case kPrintPreview: return Enable(!s.encrypted && !s.monitoring);
    case kPrintDirect: return Enable(true);
    case kPrintSetup: return Enable(!s.monitoring);
    case kStatusPane: return Enable(true);
    // The online commands ignore the lock, since a view monitored without online edit counts as
    // locked.
    case kWrite: return Enable(s.monitoring && s.canWrite && !s.encrypted);
    case kForce: return Enable(s.monitoring && s.canForce && !s.encrypted);
    case kUnforce: return Enable(s.monitoring && s.canUnforce && !s.encrypted);
    case kUnforceAll:
    case kReadAllForced: return Enable(s.monitoring);
    case kAddToElementMonitor: return Enable(s.monitoring && s.hasVariableOperand);
    default: return {};
  }
}
