/*
 * Checks which ladder commands are enabled in which state of the view. Each test builds a state,
 * passes it with a command id to the rule function and compares the handled, enabled and check
 * results. The states grow out of one another: the locked and encrypted ones start from the
 * editing state and change only their own flags, so a different result can be traced to those
 * flags.
 */
#include <gtest/gtest.h>

#include "editors/ld/view/LDCommandIds.h"
#include "editors/ld/view/LDCommandRules.h"

namespace {
// Everything an editing command could ask for is present here, so a command disabled in this state
// is disabled for some other reason.
tagLDCommandState Editing() {
  tagLDCommandState s;
  s.canUndo = s.canRedo = s.selectionHasElements = s.clipboardHasLadder = true;
  s.cursorKind = 0;  // a normally open contact
  return s;
}
// Undo, clipboard and selection stay available, so what the lock disables is not disabled for want
// of them.
tagLDCommandState Locked() {
  tagLDCommandState s = Editing();
  s.locked = true;  // monitoring without online edit, or an action pending
  s.monitoring = true;
  return s;
}
tagLDCommandState Encrypted() {
  tagLDCommandState s = Editing();
  s.encrypted = true;
  return s;
}
}  // namespace

TEST(LDCommandRules, EnableTableForEditingLockedAndEncrypted) {
  using namespace ldcmd;
  const struct {
    int id;
    bool editing, locked, encrypted;
  } rows[] = {
      {kUndo, true, false, false},          {kRedo, true, false, false},
      {kCopy, true, true, false},           {kCut, true, false, false},
      {kPaste, true, false, false},         {kDelete, true, false, false},
      {kSelectAll, true, true, false},      {kInsertRow, true, false, false},
      {kDeleteRow, true, false, false},     {kInsertNode, true, false, false},
      {kInvertContact, true, false, false}, {kOpenContact, true, false, false},
      {kCoil, true, false, false},          {kVerticalLine, true, false, false},
      {kBlockComment, true, false, false},  {kElementComment, true, false, false},
      {kHideComments, true, true, false},   {kOptimizeDisplay, true, true, false},
      {kPrint, true, false, false},         {kPrintPreview, true, false, false},
      {kPrintSetup, true, false, true},     {kPositionSFCElement, false, false, false},
  };
  // Handled and enabled are separate answers: a disabled command of the view must still be
  // handled, as the SFC position command shows, which is handled but disabled in all three states.
  for (const auto& r : rows) {
    EXPECT_TRUE(g_fLDCommandRule(r.id, Editing()).handled) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, Editing()).enabled, r.editing) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, Locked()).enabled, r.locked) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, Encrypted()).enabled, r.encrypted) << r.id;
  }
}

TEST(LDCommandRules, ElementDependentCommandsFollowTheCursorElement) {
  using namespace ldcmd;
  tagLDCommandState s = Editing();
  const struct {
    int kind;
    bool invert, comment;
  } kinds[] = {{-1, false, false}, {0, true, true},   {3, true, false},  {5, false, true},
               {7, false, false},  {9, false, false}, {11, false, false}, {13, true, true}};
  // Inverting and commenting depend on the kind independently: 3 can only be inverted, 5 only
  // commented, 0 and 13 both, and -1, no element at the cursor, neither.
  for (const auto& k : kinds) {
    s.cursorKind = k.kind;
    EXPECT_EQ(g_fLDCommandRule(kInvertContact, s).enabled, k.invert) << k.kind;
    EXPECT_EQ(g_fLDCommandRule(kElementComment, s).enabled, k.comment) << k.kind;
  }
  s.selectionHasElements = false;
  s.clipboardHasLadder = false;
  // With neither elements selected nor a ladder on the clipboard, all four are off although the
  // state is otherwise the editing one.
  for (int id : {kCopy, kCut, kDelete, kPaste}) EXPECT_FALSE(g_fLDCommandRule(id, s).enabled) << id;
  s.canUndo = false;
  EXPECT_FALSE(g_fLDCommandRule(kUndo, s).enabled);
  // The one flag that turns the SFC position command on; it was off in every state of the table
  // above.
  s.embedded = true;
  EXPECT_TRUE(g_fLDCommandRule(kPositionSFCElement, s).enabled);
}

TEST(LDCommandRules, CommentLineItemsCarryTheirCheckMark) {
  tagLDCommandState s = Editing();
  // Exactly the item whose line count equals the setting is checked, so 2 marks the two-line item
  // and leaves hide (0) and four unmarked.
  s.commentLines = 2;
  EXPECT_EQ(g_fLDCommandRule(ldcmd::kHideComments, s).check, 0);
  EXPECT_EQ(g_fLDCommandRule(ldcmd::kTwoCommentLines, s).check, 1);
  EXPECT_EQ(g_fLDCommandRule(ldcmd::kFourCommentLines, s).check, 0);
  EXPECT_FALSE(g_fLDCommandRule(32992, s).handled);  // compile: not the view's
}

TEST(LDCommandRules, OnlineCommandsNeedMonitoringAndWhatTheCursorElementAllows) {
  using namespace ldcmd;
  // Built on the locked state, since these commands have to work while editing is locked.
  tagLDCommandState all = Locked();
  all.canWrite = all.canForce = all.canUnforce = all.hasVariableOperand = true;
  tagLDCommandState none = Locked();
  // The operand flags stay set, so the disabled results come from leaving monitoring and not from
  // a missing operand.
  tagLDCommandState offline = all;
  offline.monitoring = offline.locked = false;
  tagLDCommandState encrypted = all;
  encrypted.encrypted = true;
  // An element that can only be unforced still offers the monitor commands, because those need
  // just a variable operand.
  tagLDCommandState onlyForced = none;
  onlyForced.canUnforce = onlyForced.hasVariableOperand = true;
  const struct {
    int id;
    bool all, none, offline, encrypted, onlyForced;
  } rows[] = {
      {kWrite, true, false, false, false, false},
      {kForce, true, false, false, false, false},
      {kUnforce, true, false, false, false, true},
      {kUnforceAll, true, true, false, true, true},
      {kReadAllForced, true, true, false, true, true},
      {kAddToElementMonitor, true, false, false, true, true},
      {33074, true, false, false, true, true},
      {33081, true, false, false, true, true},
  };
  // Unforce all and read all forced ignore the cursor element, so they stay enabled in the state
  // without operands; encryption blocks only write, force and unforce.
  for (const auto& r : rows) {
    EXPECT_TRUE(g_fLDCommandRule(r.id, all).handled) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, all).enabled, r.all) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, none).enabled, r.none) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, offline).enabled, r.offline) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, encrypted).enabled, r.encrypted) << r.id;
    EXPECT_EQ(g_fLDCommandRule(r.id, onlyForced).enabled, r.onlyForced) << r.id;
  }
  // Past the eight monitoring tables the view has nothing to say.
  EXPECT_FALSE(g_fLDCommandRule(33082, all).handled);
}
