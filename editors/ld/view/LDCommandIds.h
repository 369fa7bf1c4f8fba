// Command ids of the ladder view (menu 130, context menus 209 and 224, the
// ladder and PLC toolbars) and its status pane.
#pragma once

namespace ldcmd {
constexpr int kUndo = 57643;
constexpr int kRedo = 57644;
constexpr int kCopy = 57634;
constexpr int kCut = 57635;
constexpr int kPaste = 57637;
constexpr int kDelete = 57632;
constexpr int kSelectAll = 57642;
constexpr int kInsertRow = 32864;
constexpr int kDeleteRow = 32865;
constexpr int kInsertNode = 34000;
constexpr int kInvertContact = 33099;
constexpr int kOpenContact = 32931;
constexpr int kClosedContact = 32932;
constexpr int kRisingEdge = 32933;
constexpr int kFallingEdge = 32934;
constexpr int kStepPoint = 32926;
constexpr int kCoil = 32840;
constexpr int kHorizontalLine = 32937;
constexpr int kVerticalLine = 32935;
constexpr int kReverse = 32929;
constexpr int kDeleteVerticalLine = 32930;
constexpr int kComparison = 32927;
constexpr int kApplication = 32841;
constexpr int kSubprogram = 33029;
constexpr int kBlockComment = 32954;
constexpr int kElementComment = 33114;
constexpr int kHideComments = 33123;
constexpr int kTwoCommentLines = 33124;
constexpr int kFourCommentLines = 33125;
constexpr int kOptimizeDisplay = 33020;
constexpr int kPositionSFCElement = 33050;
constexpr int kPrint = 57607;
constexpr int kPrintDirect = 57608;
constexpr int kPrintPreview = 57609;
constexpr int kPrintSetup = 57606;
constexpr int kStatusPane = 59139;
// Online commands (menu 224, the PLC toolbar); the monitoring tables' items
// are the application's (kMonitorMenuFirstCommand ..).
constexpr int kWrite = 32966;
constexpr int kForce = 32895;
constexpr int kUnforce = 32896;
constexpr int kUnforceAll = 32897;
constexpr int kReadAllForced = 32898;
constexpr int kAddToElementMonitor = 33190;
}  // namespace ldcmd
