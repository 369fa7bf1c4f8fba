// When the frame's commands are enabled: plain rules over the frame's state,
// so they are tested without windows.
#pragma once

struct tagFrameState {
  bool projectOpen = false;
  bool monitoring = false;
  bool onlineEditing = false;
  bool actionPending = false;  // a post-compile action is pending
  bool hasActiveChild = false;
  bool hasActiveDocument = false;
  bool activeRecordExists = false;  // the active document's project record
  bool activeEncrypted = false;
  bool activeRecordEncrypted = false;  // the record's encrypted flag
  int activeRecordRole = 3;            // the record's program role: 0 main, 1 sub, 2 interrupt, 3 none
  bool activeIsEmbeddedLadder = false;  // a ladder inside an SFC element
  int activeViewKind = 9;
  bool editorViewActive = false;  // an LD, IL or data-block view
  int linkInterface = 0;          // 0 real controller, 4 simulated
  int protocol = 0;               // 0 programming port, 1 Modbus
  bool cardSupport = false;       // the project's model has a storage card and network port
  bool menuQVCUPRG = false;       // the project's model carries that menu capability word
  bool Busy() const { return monitoring || onlineEditing || actionPending; }
};

enum EnumCommandRule { RULE_NONE = -1, RULE_DISABLE = 0, RULE_ENABLE = 1 };

// The rule of a shell command: enable, disable, or RULE_NONE when the frame
// has no rule for it (or leaves the state as it is).
int g_fShellCommandRule(int commandId, const tagFrameState& state);

// The check mark of a shell command: 1 ticked, 0 not, -1 when it has none.
int g_fShellCommandCheck(int commandId, const tagFrameState& state);

// Commands whose handlers arrive with the controller operations and the
// editors; they stay disabled until then.
bool g_fIsPendingFeatureCommand(int commandId);
