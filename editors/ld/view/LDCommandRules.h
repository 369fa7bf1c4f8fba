// When the ladder view's commands are enabled: a plain rule over the view's
// state, so it is tested as a table without windows.
#pragma once

struct tagLDCommandState {
  bool locked = false;      // monitoring without online edit, or an action pending
  bool encrypted = false;
  bool monitoring = false;
  bool canUndo = false;
  bool canRedo = false;
  bool selectionHasElements = false;
  bool clipboardHasLadder = false;
  bool embedded = false;    // the ladder of a chart element
  int cursorKind = -1;      // element kind at the cursor, -1 for an empty cell
  int commentLines = 0;     // the "nElemCommentLine" setting
  // The cursor element's operands while monitoring (LDOnlineRules).
  bool canWrite = false;
  bool canForce = false;
  bool canUnforce = false;
  bool hasVariableOperand = false;
};

struct tagLDCommandRule {
  bool handled = false;  // false: the view has no rule for the id
  bool enabled = false;
  int check = -1;        // -1 no check mark, else 0 or 1
};

tagLDCommandRule g_fLDCommandRule(int commandId, const tagLDCommandState& state);
