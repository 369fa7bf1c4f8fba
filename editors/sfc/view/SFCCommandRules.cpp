/*
 * Decides for a command id whether the chart view has a rule for it and whether the command may
 * run now. The answer comes from the state passed in and, for the branch commands, from
 * CSFCElemMap, which tells whether a cell can be used. An id without a rule gives handled as
 * false, which a caller must keep apart from a known command that is disabled.
 */
#include "editors/sfc/view/SFCCommandRules.h"

#include "platform/datamodel/sfc/SFCElemMap.h"

namespace {
tagSFCCommandRule Enable(bool on) { return {true, on}; }
}  // namespace

tagSFCCommandRule g_fSFCCommandRule(int id, const tagSFCCommandState& s) {
  using namespace sfccmd;
  const int r = s.cursorRow, c = s.cursorCol;
  switch (id) {
    case kInitialStep:
    case kStep:
    case kLadderBlock:
    case kTransition:
    case kJump:
    case kReset:
    case kInsertRow:
    case kDeleteRow: return Enable(s.canEdit);
    // Needs the cell two rows down and one column right: with the cursor in row 4, column 0 that
    // is row 6, column 1. The other three branch commands need only row 5, column 1.
    case kSelectBranch: return Enable(s.canEdit && CSFCElemMap::CanBeUsed(r + 2, c + 1));
    case kSelectMerge:
    case kParallelBranch:
    case kParallelMerge: return Enable(s.canEdit && CSFCElemMap::CanBeUsed(r + 1, c + 1));
    case kModify:
      // Kind 3, the transition, is not among those accepted.
      return Enable(s.canEdit && s.selectionCount == 1 &&
                    (s.selectedKind == 0 || s.selectedKind == 1 || s.selectedKind == 2 || s.selectedKind == 4 ||
                     s.selectedKind == 5));
    case kEmbeddedLadder: return Enable(s.selectionCount == 1 && !s.encrypted && s.selectedHasLadder);
    case kDelete:
    case kCut: return Enable(s.canEdit && s.selectionCount > 0);
    case kCopy: return Enable(s.selectionCount > 0 && !s.encrypted);
    case kPaste: return Enable(s.canEdit && s.clipboardHasChart);
    case kSelectAll: return Enable(!s.encrypted);
    // Counts as handled though it is never enabled, so Execute returns true for it without doing
    // anything.
    case kInsertNode: return Enable(false);
    case kUndo: return Enable(s.canEdit && s.canUndo);
    case kRedo: return Enable(s.canEdit && s.canRedo);
    case kHorizontalLine:
    case kVerticalLine:
    case kRightUpperLine:
    case kRightLowerLine: {
      // The line tools share this guard: none works in row 0 or with two or more elements
      // selected.
      const bool guard = s.canEdit && r != 0 && s.selectionCount < 2;
      const bool target = id == kHorizontalLine ? s.horizontalLine
                          : id == kVerticalLine ? s.verticalLine
                                                : s.cornerLine;
      return Enable(guard && target);
    }
    case kCursorDown: return Enable(r < s.gridRows);
    case kCursorUp: return Enable(r > 0);
    case kCursorLeft: return Enable(c > 0);
    case kCursorRight: return Enable(c < s.gridCols);
    case kRowStart: return Enable(c != 0);
    case kRowEnd: return Enable(c < s.gridCols);
    case kChartStart: return Enable(r != 0 || c != 0);
    case kChartEnd: return Enable(r < s.gridRows || c < s.gridCols);
    default: return {};
  }
}
