#include <gtest/gtest.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/CommandRules.h"

namespace {
tagFrameState Idle(bool projectOpen) {
  tagFrameState s;
  s.projectOpen = projectOpen;
  return s;
}
}  // namespace

TEST(FrameCommandRules, ProjectCommandsWaitForMonitoringOnlineEditingAndPendingActions) {
  const int commands[] = {ID_SAVE_PROJECT, ID_SAVE_PROJECT_AS, ID_CLOSE_PROJECT};
  for (int id : commands) {
    EXPECT_EQ(g_fShellCommandRule(id, Idle(false)), RULE_DISABLE) << id;
    EXPECT_EQ(g_fShellCommandRule(id, Idle(true)), RULE_ENABLE) << id;
    for (int busy = 0; busy < 3; ++busy) {
      tagFrameState s = Idle(true);
      (busy == 0 ? s.monitoring : busy == 1 ? s.onlineEditing : s.actionPending) = true;
      EXPECT_EQ(g_fShellCommandRule(id, s), RULE_DISABLE) << id << " busy " << busy;
    }
  }
  tagFrameState pending = Idle(false);
  pending.actionPending = true;
  EXPECT_EQ(g_fShellCommandRule(ID_NEW_PROJECT, Idle(false)), RULE_ENABLE);
  EXPECT_EQ(g_fShellCommandRule(ID_OPEN_PROJECT, pending), RULE_DISABLE);
  EXPECT_EQ(g_fShellCommandRule(ID_APP_EXIT_FRAME, pending), RULE_DISABLE);
  EXPECT_EQ(g_fShellCommandRule(ID_APP_EXIT_FRAME, Idle(true)), RULE_ENABLE);
}

TEST(FrameCommandRules, ChildCommandsNeedAnUnencryptedRecord) {
  tagFrameState s = Idle(true);
  EXPECT_EQ(g_fShellCommandRule(ID_SYMBOL_ADDRESSING, s), RULE_DISABLE);
  s.hasActiveChild = true;
  s.activeRecordExists = true;
  EXPECT_EQ(g_fShellCommandRule(ID_SYMBOL_ADDRESSING, s), RULE_ENABLE);
  s.activeEncrypted = true;
  EXPECT_EQ(g_fShellCommandRule(ID_FIND, s), RULE_DISABLE);
}

TEST(FrameCommandRules, ZoomBoxOverwriteAndCloseAllHoldCurrent) {
  tagFrameState s = Idle(true);
  for (int kind : {0, 1, 2, 3, 9}) {
    s.activeViewKind = kind;
    EXPECT_EQ(g_fShellCommandRule(ID_ZOOM_BOX, s), kind == 1 || kind == 2 ? RULE_ENABLE : RULE_DISABLE)
        << kind;
  }
  s.editorViewActive = false;
  EXPECT_EQ(g_fShellCommandRule(ID_TOGGLE_OVERWRITE, s), RULE_NONE);  // left as it is
  EXPECT_EQ(g_fShellCommandRule(ID_INDICATOR_OVR, s), RULE_DISABLE);
  s.editorViewActive = true;
  EXPECT_EQ(g_fShellCommandRule(ID_TOGGLE_OVERWRITE, s), RULE_ENABLE);
  EXPECT_EQ(g_fShellCommandRule(ID_CLOSE_ALL_HOLD_CURRENT, s), RULE_ENABLE);
  s.activeIsEmbeddedLadder = true;
  EXPECT_EQ(g_fShellCommandRule(ID_CLOSE_ALL_HOLD_CURRENT, s), RULE_DISABLE);
  EXPECT_EQ(g_fShellCommandRule(ID_USER_TOOLBAR_FIRST, s), RULE_DISABLE);  // none defined
}
