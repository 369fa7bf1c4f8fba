/*
 * Checks how the frame's commands are enabled and ticked for a given tagFrameState, by calling the
 * rule functions directly without a window. Many tests build a state with Idle or LadderActive,
 * change the fields under test and compare the result of g_fShellCommandRule or
 * g_fShellCommandCheck. Tables hold one state or command to a row, and the row's name or id is
 * usually streamed so a failure can be traced. In the tables of plain numbers, 1 stands for a
 * command that is offered or ticked and 0 for one that is not.
 */
#include <gtest/gtest.h>

#include "mainframe/CommandIdsFrame.h"
#include "mainframe/CommandRules.h"

namespace {
// The fields not set here keep tagFrameState's own defaults, so a changed default there shifts the
// starting point of the tests below.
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
    // Each pass takes a fresh open project and sets one flag: 0 monitoring, 1 online editing, 2 a
    // pending action. The conditional expression yields the field itself, so it can be assigned
    // to. One flag alone must be enough to disable the command.
    for (int busy = 0; busy < 3; ++busy) {
      tagFrameState s = Idle(true);
      (busy == 0 ? s.monitoring : busy == 1 ? s.onlineEditing : s.actionPending) = true;
      EXPECT_EQ(g_fShellCommandRule(id, s), RULE_DISABLE) << id << " busy " << busy;
    }
  }
  // A pending action without a project shows that Open and Exit are held back by the action
  // itself, not by a project being open.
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
  // This field is not the activeRecordEncrypted that the compile and SFC tables below set; the two
  // are separate members of the state.
  s.activeEncrypted = true;
  EXPECT_EQ(g_fShellCommandRule(ID_FIND, s), RULE_DISABLE);
}

TEST(FrameCommandRules, ZoomBoxOverwriteAndCloseAllHoldCurrent) {
  tagFrameState s = Idle(true);
  // View kinds as the rows further down name them: 0 IL, 1 ladder, 2 SFC chart, 3 variable table,
  // 9 no window. Zooming belongs to kinds 1 and 2.
  for (int kind : {0, 1, 2, 3, 9}) {
    s.activeViewKind = kind;
    EXPECT_EQ(g_fShellCommandRule(ID_ZOOM_BOX, s), kind == 1 || kind == 2 ? RULE_ENABLE : RULE_DISABLE)
        << kind;
  }
  // One state, two answers: without an active editor view the toggle command keeps whatever state
  // it had, while its indicator is disabled.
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

namespace {
// An open project with an LD program window active and nothing running.
tagFrameState LadderActive() {
  tagFrameState s = Idle(true);
  s.hasActiveChild = true;
  s.hasActiveDocument = true;
  s.activeRecordExists = true;
  s.activeViewKind = 1;
  return s;
}
}  // namespace

// The language on display stays enabled when switching is blocked: under a pending action a ladder
// keeps ID_VIEW_LD (1) and loses ID_VIEW_IL (0), and the pending IL row is the mirror image.
// Compile All and the comparison need no window, whereas Compile does; online editing blocks just
// the comparison.
TEST(FrameCommandRules, CompileLanguageSwitchAndProgramCompareFollowTheFrameState) {
  const struct {
    const char* state;
    // A lambda without captures converts to this plain function pointer, so a row can carry its
    // own change to the state.
    void (*change)(tagFrameState&);
    int compile, compileAll, viewIL, viewLD, compare;
  } cases[] = {
      {"ladder active", [](tagFrameState&) {}, 1, 1, 1, 1, 1},
      {"action pending", [](tagFrameState& s) { s.actionPending = true; }, 0, 0, 0, 1, 0},
      {"monitoring", [](tagFrameState& s) { s.monitoring = true; }, 0, 0, 0, 1, 0},
      {"online editing", [](tagFrameState& s) { s.onlineEditing = true; }, 1, 1, 1, 1, 0},
      {"no project", [](tagFrameState& s) { s.projectOpen = false; }, 0, 0, 1, 1, 0},
      {"no window",
       [](tagFrameState& s) {
         s.hasActiveChild = s.hasActiveDocument = false;
         s.activeViewKind = 9;
       },
       0, 1, 0, 0, 1},
      {"IL active", [](tagFrameState& s) { s.activeViewKind = 0; }, 1, 1, 1, 1, 1},
      {"IL active, pending",
       [](tagFrameState& s) {
         s.activeViewKind = 0;
         s.actionPending = true;
       },
       0, 0, 1, 0, 0},
      {"SFC active", [](tagFrameState& s) { s.activeViewKind = 2; }, 1, 1, 1, 1, 1},
      {"data block active", [](tagFrameState& s) { s.activeViewKind = 4; }, 1, 1, 0, 0, 1},
      {"variable table active", [](tagFrameState& s) { s.activeViewKind = 3; }, 0, 1, 0, 0, 1},
      {"embedded ladder", [](tagFrameState& s) { s.activeIsEmbeddedLadder = true; }, 0, 1, 0, 1, 1},
      {"encrypted record",
       [](tagFrameState& s) {
         // An encrypted record shown in IL can still be compiled, but the switch to ladder is
         // refused.
         s.activeViewKind = 0;
         s.activeRecordEncrypted = true;
       },
       1, 1, 1, 0, 1},
  };
  for (const auto& c : cases) {
    tagFrameState s = LadderActive();
    c.change(s);
    EXPECT_EQ(g_fShellCommandRule(ID_COMPILE, s), c.compile) << c.state;
    EXPECT_EQ(g_fShellCommandRule(ID_COMPILE_ALL, s), c.compileAll) << c.state;
    EXPECT_EQ(g_fShellCommandRule(ID_VIEW_IL, s), c.viewIL) << c.state;
    EXPECT_EQ(g_fShellCommandRule(ID_VIEW_LD, s), c.viewLD) << c.state;
    EXPECT_EQ(g_fShellCommandRule(ID_PROGRAM_COMPARE, s), c.compare) << c.state;
    EXPECT_FALSE(g_fIsPendingFeatureCommand(ID_COMPILE));
  }
}

TEST(FrameCommandRules, TheLanguageOfTheActiveViewIsTicked) {
  tagFrameState s = LadderActive();
  EXPECT_EQ(g_fShellCommandCheck(ID_VIEW_LD, s), 1);
  EXPECT_EQ(g_fShellCommandCheck(ID_VIEW_IL, s), 0);
  s.activeViewKind = 0;
  EXPECT_EQ(g_fShellCommandCheck(ID_VIEW_LD, s), 0);
  EXPECT_EQ(g_fShellCommandCheck(ID_VIEW_IL, s), 1);
  // -1 tells a command that has no tick at all from one that is unticked, which gives 0.
  EXPECT_EQ(g_fShellCommandCheck(ID_COMPILE, s), -1);
}

// Monitoring disables SFC for a ladder (0, 0), yet a chart already on display stays enabled and
// ticked (1, 1), as no switch is needed. Subprograms and interrupt programs, roles 1 and 2, are
// refused even when the frame is idle.
TEST(FrameCommandRules, SFCIsOfferedToAFreeUnprotectedMainProgramAndTickedOverAChart) {
  const struct {
    const char* state;
    void (*change)(tagFrameState&);
    int rule, tick;
  } cases[] = {
      {"main program in ladder", [](tagFrameState&) {}, 1, 0},
      {"main program in IL", [](tagFrameState& s) { s.activeViewKind = 0; }, 1, 0},
      {"a chart", [](tagFrameState& s) { s.activeViewKind = 2; }, 1, 1},
      {"a chart while monitoring",
       [](tagFrameState& s) {
         s.activeViewKind = 2;
         s.monitoring = true;
       },
       1, 1},
      {"subprogram", [](tagFrameState& s) { s.activeRecordRole = 1; }, 0, 0},
      {"interrupt program", [](tagFrameState& s) { s.activeRecordRole = 2; }, 0, 0},
      {"monitoring", [](tagFrameState& s) { s.monitoring = true; }, 0, 0},
      {"protected", [](tagFrameState& s) { s.activeRecordEncrypted = true; }, 0, 0},
      {"action pending", [](tagFrameState& s) { s.actionPending = true; }, 0, 0},
      {"no child",
       [](tagFrameState& s) {
         s.hasActiveChild = s.hasActiveDocument = false;
         s.activeViewKind = 9;
       },
       0, 0},
      {"embedded ladder", [](tagFrameState& s) { s.activeIsEmbeddedLadder = true; }, 0, 0},
      {"data block", [](tagFrameState& s) { s.activeViewKind = 4; }, 0, 0},
  };
  for (const auto& c : cases) {
    tagFrameState s = LadderActive();
    // Role 0 is the main program. It has to be set before c.change runs, or it would wipe out the
    // role that the subprogram and interrupt rows put in.
    s.activeRecordRole = 0;
    c.change(s);
    EXPECT_EQ(g_fShellCommandRule(ID_VIEW_SFC, s), c.rule) << c.state;
    EXPECT_EQ(g_fShellCommandCheck(ID_VIEW_SFC, s), c.tick) << c.state;
  }
  EXPECT_FALSE(g_fIsPendingFeatureCommand(ID_VIEW_SFC));
}

TEST(FrameCommandRules, ControllerCommandsFollowMonitoringLinkAndModel) {
  // Each state: none, monitoring, pending, simulated interface, project
  // without card, project with card, project with the menu word.
  enum { NONE, MONITORING, PENDING, SIMULATED, PROJECT, CARD, MENU_WORD, COUNT };
  const auto state = [](int which) {
    tagFrameState s;
    s.monitoring = which == MONITORING;
    s.actionPending = which == PENDING;
    s.linkInterface = which == SIMULATED ? 4 : 0;
    // Relies on the order of the enum: PROJECT, CARD and MENU_WORD come last, so all three are
    // states with an open project.
    s.projectOpen = which >= PROJECT;
    s.cardSupport = which == CARD;
    s.menuQVCUPRG = which == MENU_WORD;
    return s;
  };
  const struct {
    int id;
    // The position in the string is the state's number: "1111001" for ID_CLEAR_DRIVE_ERROR is off
    // at 4 and 5, an open project without the menu word, and on elsewhere. A state added before
    // COUNT needs a further mark in every row, since the string's closing zero would read as
    // disabled.
    const char* enabled;  // one mark per state, "1" enabled
  } cases[] = {
      {ID_PLC_RUN, "1111111"},
      {ID_PLC_STOP, "1111111"},
      {ID_PLC_INFO, "1111111"},
      {ID_PLC_CLOCK, "1111110"},
      {ID_DATABLOCK_FROM_RAM, "0000111"},
      {ID_CLEAR_LOCAL_PASSWORD, "1111111"},
      {ID_PLC_RESET, "1011111"},
      {ID_FORMAT_PLC, "1011111"},
      {ID_POWEROFF_CLEAR, "1011111"},
      {ID_CLEAR_DRIVE_ERROR, "1111001"},
      {ID_CLOSE_COMM_PORT, "1100111"},
      {ID_CARD_SAVE, "0000010"},
      {ID_CARD_FORMAT, "0000010"},
      {ID_CARD_DOWNLOAD_PASSWORD, "0000010"},
  };
  for (const auto& c : cases)
    for (int which = 0; which < COUNT; ++which)
      EXPECT_EQ(g_fShellCommandRule(c.id, state(which)), c.enabled[which] == '1' ? RULE_ENABLE : RULE_DISABLE)
          << c.id << " state " << which;
  for (int id : {ID_PLC_RUN, ID_FORMAT_PLC, ID_CARD_SAVE, ID_CLOSE_COMM_PORT})
    EXPECT_FALSE(g_fIsPendingFeatureCommand(id)) << id;
}

TEST(FrameCommandRules, DataBlockFromRAMNeedsAProjectThatIsNotMonitored) {
  tagFrameState s = Idle(true);
  EXPECT_EQ(g_fShellCommandRule(ID_DATABLOCK_FROM_RAM, s), RULE_ENABLE);
  s.monitoring = true;
  EXPECT_EQ(g_fShellCommandRule(ID_DATABLOCK_FROM_RAM, s), RULE_DISABLE);
  s.onlineEditing = true;  // monitoring alongside online editing is still monitoring
  EXPECT_EQ(g_fShellCommandRule(ID_DATABLOCK_FROM_RAM, s), RULE_DISABLE);
  // Online editing is still on here, so the command coming back shows that monitoring alone had
  // blocked it.
  s.monitoring = false;
  EXPECT_EQ(g_fShellCommandRule(ID_DATABLOCK_FROM_RAM, s), RULE_ENABLE);
}

TEST(FrameCommandRules, SerialLinkAndModemCommands) {
  tagFrameState monitoring = Idle(true), editing = Idle(true), pending = Idle(false), simulated = Idle(true);
  monitoring.monitoring = true;
  editing.onlineEditing = true;
  pending.actionPending = true;
  simulated.linkInterface = 4;
  // The three columns react differently: 33169 stays enabled in all six states, 32892 is off in
  // the last four, and the modem commands go off with the simulated interface alone. The rows hold
  // copies, so the flags above must be set before the table is built.
  const struct {
    const char* name;
    tagFrameState state;
    int serial, offline, modem;  // 33169, 32892, the three modem commands
  } cases[] = {
      {"idle, no project", Idle(false), RULE_ENABLE, RULE_ENABLE, RULE_ENABLE},
      {"idle, project", Idle(true), RULE_ENABLE, RULE_ENABLE, RULE_ENABLE},
      {"monitoring", monitoring, RULE_ENABLE, RULE_DISABLE, RULE_ENABLE},
      {"online editing", editing, RULE_ENABLE, RULE_DISABLE, RULE_ENABLE},
      {"action pending", pending, RULE_ENABLE, RULE_DISABLE, RULE_ENABLE},
      {"simulated controller", simulated, RULE_ENABLE, RULE_DISABLE, RULE_DISABLE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g_fShellCommandRule(33169, c.state), c.serial) << c.name;
    EXPECT_EQ(g_fShellCommandRule(32892, c.state), c.offline) << c.name;
    for (int modem : {33088, 33090, 33106}) EXPECT_EQ(g_fShellCommandRule(modem, c.state), c.modem) << c.name;
  }
  for (int id : {33169, 33088, 33090, 33106}) EXPECT_FALSE(g_fIsPendingFeatureCommand(id)) << id;
}

TEST(FrameCommandRules, NetworkAndUsbLinkCommandsNeedANetworkModelOrNoProject) {
  tagFrameState network = Idle(true), monitoring = Idle(true);
  // cardSupport stands here for a model with a network port, the same flag that opens the card
  // commands above. With no project open there is no model to rule the link out, so the commands
  // are enabled.
  network.cardSupport = true;
  monitoring.cardSupport = true;
  monitoring.monitoring = true;
  const struct {
    const char* name;
    tagFrameState state;
    int rule;
  } cases[] = {
      {"no project", Idle(false), RULE_ENABLE},
      {"project, model without a network port", Idle(true), RULE_DISABLE},
      {"project, model with a network port", network, RULE_ENABLE},
      {"monitoring", monitoring, RULE_ENABLE},
  };
  for (const auto& c : cases)
    for (int id : {33166, 33175}) EXPECT_EQ(g_fShellCommandRule(id, c.state), c.rule) << c.name << " " << id;
  for (int id : {33166, 33175}) EXPECT_FALSE(g_fIsPendingFeatureCommand(id)) << id;
}

TEST(FrameCommandRules, TransfersWaitForTheFrameToBeFree) {
  // Monitoring and online editing interact for the download: a monitored project refuses it, but
  // with online editing on as well it is allowed. Download and model change need a project; upload
  // does not, yet any one of the three busy flags stops it. The information and update commands
  // are enabled with all three busy flags set.
  const struct {
    int id;
    bool project, monitoring, onlineEditing, pending;
    int rule;
  } cases[] = {
      {ID_PLC_DOWNLOAD, false, false, false, false, RULE_DISABLE},
      {ID_PLC_DOWNLOAD, true, false, false, false, RULE_ENABLE},
      {ID_PLC_DOWNLOAD, true, true, false, false, RULE_DISABLE},
      {ID_PLC_DOWNLOAD, true, true, true, false, RULE_ENABLE},  // the online-edit download
      {ID_PLC_DOWNLOAD, true, false, false, true, RULE_DISABLE},
      {ID_PLC_UPLOAD, false, false, false, false, RULE_ENABLE},
      {ID_PLC_UPLOAD, false, false, true, false, RULE_DISABLE},
      {ID_PLC_UPLOAD, false, true, false, false, RULE_DISABLE},
      {ID_PLC_UPLOAD, true, false, false, true, RULE_DISABLE},
      {ID_DOWNLOAD_PASSWORD, false, false, false, false, RULE_ENABLE},
      {ID_MONITOR_PASSWORD, true, true, false, false, RULE_DISABLE},
      {ID_PLC_INFO, false, true, true, true, RULE_ENABLE},
      {ID_CHECK_UPDATE_ONLINE, false, true, true, true, RULE_ENABLE},
      {ID_FIRMWARE_UPDATE, false, true, true, true, RULE_ENABLE},
      {ID_CHANGE_PLC_TYPE, false, false, false, false, RULE_DISABLE},
      {ID_CHANGE_PLC_TYPE, true, false, false, false, RULE_ENABLE},
      {ID_CHANGE_PLC_TYPE, true, true, false, false, RULE_DISABLE},
      {ID_CHANGE_PLC_TYPE, true, false, true, false, RULE_DISABLE},
      {ID_CHANGE_PLC_TYPE, true, false, false, true, RULE_DISABLE},
  };
  for (const auto& c : cases) {
    tagFrameState s = Idle(c.project);
    s.monitoring = c.monitoring;
    s.onlineEditing = c.onlineEditing;
    s.actionPending = c.pending;
    EXPECT_EQ(g_fShellCommandRule(c.id, s), c.rule) << c.id << " " << c.project << c.monitoring << c.onlineEditing
                                                    << c.pending;
    EXPECT_FALSE(g_fIsPendingFeatureCommand(c.id)) << c.id;
  }
}

// Monitoring does not hold Save All back, unlike ID_SAVE_PROJECT in the first test.
TEST(FrameCommandRules, SaveAllNeedsAnOpenProject) {
  tagFrameState monitoring = Idle(true);
  monitoring.monitoring = true;
  const struct {
    tagFrameState state;
    int rule;
  } cases[] = {{Idle(false), RULE_DISABLE}, {Idle(true), RULE_ENABLE}, {monitoring, RULE_ENABLE}};
  for (const auto& c : cases) EXPECT_EQ(g_fShellCommandRule(ID_SAVE_ALL, c.state), c.rule);
}

// Monitor stays enabled and is ticked while monitoring runs, and the two ticks follow their own
// flags: monitoring alone leaves Online Edit unticked, and the reverse. Online Edit also depends
// on the view: kinds 0, 1 and 2 allow it, the table (3) and no window do not. A closed project
// disables Monitor but not Online Edit.
TEST(FrameCommandRules, MonitorAndOnlineEditFollowTheProjectTheActiveViewAndPendingActions) {
  const struct {
    const char* state;
    void (*change)(tagFrameState&);
    int monitor, monitorTick, onlineEdit, onlineEditTick;
  } cases[] = {
      {"ladder active", [](tagFrameState&) {}, 1, 0, 1, 0},
      {"no project", [](tagFrameState& s) { s.projectOpen = false; }, 0, 0, 1, 0},
      {"action pending", [](tagFrameState& s) { s.actionPending = true; }, 0, 0, 0, 0},
      {"monitoring", [](tagFrameState& s) { s.monitoring = true; }, 1, 1, 1, 0},
      {"online editing", [](tagFrameState& s) { s.onlineEditing = true; }, 1, 0, 1, 1},
      {"IL active", [](tagFrameState& s) { s.activeViewKind = 0; }, 1, 0, 1, 0},
      {"SFC active", [](tagFrameState& s) { s.activeViewKind = 2; }, 1, 0, 1, 0},
      {"table active", [](tagFrameState& s) { s.activeViewKind = 3; }, 1, 0, 0, 0},
      {"no window", [](tagFrameState& s) { s.hasActiveChild = false; s.activeViewKind = 9; }, 1, 0, 0, 0},
  };
  for (const auto& c : cases) {
    tagFrameState s = LadderActive();
    c.change(s);
    EXPECT_EQ(g_fShellCommandRule(ID_MONITOR, s), c.monitor) << c.state;
    EXPECT_EQ(g_fShellCommandCheck(ID_MONITOR, s), c.monitorTick) << c.state;
    EXPECT_EQ(g_fShellCommandRule(ID_ONLINE_EDIT, s), c.onlineEdit) << c.state;
    EXPECT_EQ(g_fShellCommandCheck(ID_ONLINE_EDIT, s), c.onlineEditTick) << c.state;
  }
  EXPECT_FALSE(g_fIsPendingFeatureCommand(ID_MONITOR));
  EXPECT_FALSE(g_fIsPendingFeatureCommand(ID_ONLINE_EDIT));
}
