// When the chart view's commands are enabled: a plain rule over the view's
// state, tested as a table without windows.
#pragma once

namespace sfccmd {
constexpr int kInitialStep = 32845;
constexpr int kStep = 32846;
constexpr int kTransition = 32847;
constexpr int kJump = 32848;
constexpr int kSelectBranch = 32849;
constexpr int kSelectMerge = 32850;
constexpr int kParallelBranch = 32851;
constexpr int kParallelMerge = 32852;
constexpr int kLadderBlock = 32853;
constexpr int kReset = 32947;
constexpr int kHorizontalLine = 32948;
constexpr int kVerticalLine = 32949;
constexpr int kRightUpperLine = 32950;
constexpr int kRightLowerLine = 32951;
constexpr int kModify = 32952;
constexpr int kEmbeddedLadder = 32953;
constexpr int kInsertRow = 32864;
constexpr int kInsertNode = 34000;  // a ladder command, in the chart's menu but not its own
constexpr int kDeleteRow = 32865;
constexpr int kDelete = 57632;
constexpr int kCopy = 57634;
constexpr int kCut = 57635;
constexpr int kPaste = 57637;
constexpr int kSelectAll = 57642;
constexpr int kUndo = 57643;
constexpr int kRedo = 57644;
constexpr int kCursorDown = 32955;
constexpr int kCursorUp = 32956;
constexpr int kCursorLeft = 32957;
constexpr int kCursorRight = 32958;
constexpr int kRowStart = 33042;
constexpr int kRowEnd = 33043;
constexpr int kChartStart = 33044;
constexpr int kChartEnd = 33045;
}  // namespace sfccmd

struct tagSFCCommandState {
  bool canEdit = false;     // not encrypted, not monitoring without online editing
  bool encrypted = false;
  bool canUndo = false;
  bool canRedo = false;
  int selectionCount = 0;
  int selectedKind = -1;    // the kind of the one selected element, -1 otherwise
  bool selectedHasLadder = false;
  bool clipboardHasChart = false;
  int cursorRow = 0;
  int cursorCol = 0;
  int gridRows = 0;
  int gridCols = 0;
  // What each line tool would act on (SFCLineTools).
  bool horizontalLine = false;
  bool verticalLine = false;
  bool cornerLine = false;
};

struct tagSFCCommandRule {
  bool handled = false;  // false: the view has no rule for the id
  bool enabled = false;
};

tagSFCCommandRule g_fSFCCommandRule(int commandId, const tagSFCCommandState& state);
