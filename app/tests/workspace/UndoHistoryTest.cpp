/*
 * Checks the undo history and composite commands with small commands that write to a log, so the
 * order of runs and reverts can be read back as text. Do runs a command and records it only on
 * success; Undo and Redo then move it between two lists. Beside them the history keeps a counter
 * of the distance from the last save and a flag telling whether that saved state can still be
 * reached. Some commands are told to fail, to show what the log and the lists hold afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/undo/UndoCommand.h"

namespace {
// Appends to / removes from a shared log; may be told to fail.
class LogCommand : public UNDO::Command {
 public:
  // The log is borrowed, not owned: it must still exist whenever the command runs or is reverted.
  LogCommand(std::vector<std::string>* log, std::string name, bool failDo = false,
             bool failUndo = false)
      : m_log(log), m_name(std::move(name)), m_failDo(failDo), m_failUndo(failUndo) {}
  bool Execute() override {
    // A failing run writes nothing, so the log holds only what took effect.
    if (m_failDo) return false;
    m_log->push_back(m_name);
    return true;
  }
  bool Unexecute() override {
    if (m_failUndo) return false;
    m_log->push_back("-" + m_name);
    return true;
  }

 private:
  std::vector<std::string>* m_log;
  std::string m_name;
  bool m_failDo, m_failUndo;
};

// Counts its living objects in the caller's variable, which shows when the history deletes one.
// The destructor writes to that variable, so it must outlive the history.
struct Counted : UNDO::Command {
  explicit Counted(int* alive) : alive(alive) { ++*alive; }
  ~Counted() override { --*alive; }
  bool Execute() override { return true; }
  bool Unexecute() override { return true; }
  int* alive;
};
}  // namespace

TEST(UndoHistory, KeepsTheNewestThousandCommands) {
  int alive = 0;
  UNDO::CommandHistory history(1000);
  for (int i = 0; i < 1001; ++i) ASSERT_TRUE(history.Do(new Counted(&alive)));
  EXPECT_EQ(history.GetUndoCount(), 1000u);
  EXPECT_EQ(alive, 1000);  // the oldest was deleted
  // One undo more than there are commands: the last finds an empty list and does not count, which
  // leaves 1001 - 1000 = 1.
  for (int i = 0; i < 1001; ++i) history.Undo();
  EXPECT_EQ(history.GetRedoCount(), 1000u);
  EXPECT_EQ(history.m_nEditCount, 1001 - 1000);  // the first command can no longer be undone
}

TEST(UndoHistory, DoingSomethingNewAfterUndoingPastTheSavePointLosesIt) {
  std::vector<std::string> log;
  UNDO::CommandHistory history(1000);
  history.Do(new LogCommand(&log, "a"));
  history.Do(new LogCommand(&log, "b"));
  history.MarkSaved();
  history.Undo();
  history.Undo();
  // Two steps before the saved state, which redoing "a" and "b" would still reach, so the save
  // point stays valid.
  EXPECT_EQ(history.m_nEditCount, -2);
  EXPECT_TRUE(history.m_bSavePointValid);
  // Clears the redo list and with it the only way back to the saved state. The counter only goes
  // from -2 to -1, so it cannot show the loss; the flag does.
  history.Do(new LogCommand(&log, "c"));
  EXPECT_EQ(history.m_nEditCount, -1);
  EXPECT_FALSE(history.m_bSavePointValid);
  EXPECT_EQ(history.GetRedoCount(), 0u);
  // Whatever the counter does now, the saved state is gone until the next save.
  history.Undo();
  history.Do(new LogCommand(&log, "d"));
  history.Undo();
  EXPECT_FALSE(history.IsAtSavePoint());
  history.MarkSaved();
  EXPECT_TRUE(history.IsAtSavePoint());
}

TEST(UndoHistory, RedoingBackToTheSavePointCountsAsUnchanged) {
  std::vector<std::string> log;
  UNDO::CommandHistory history(1000);
  history.Do(new LogCommand(&log, "a"));
  history.Do(new LogCommand(&log, "b"));
  history.MarkSaved();
  history.Undo();
  history.Undo();
  history.Redo();
  history.Redo();
  EXPECT_EQ(history.m_nEditCount, 0);
  EXPECT_TRUE(history.m_bSavePointValid);
  EXPECT_TRUE(history.IsAtSavePoint());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "-b", "-a", "a", "b"}));
}

TEST(UndoHistory, UndoAndRedoOfEmptyListsChangeNothing) {
  UNDO::CommandHistory history(10);
  history.Undo();
  history.Redo();
  EXPECT_EQ(history.m_nEditCount, 0);
  // An undo or redo that found nothing to do does not count as the last action either.
  EXPECT_EQ(history.m_nLastAction, UNDO::LAST_NONE);
}

TEST(UndoHistory, AFailingCommandIsNotRecordedButTheRedoListIsCleared) {
  std::vector<std::string> log;
  UNDO::CommandHistory history(10);
  history.Do(new LogCommand(&log, "a"));
  history.Undo();
  ASSERT_EQ(history.GetRedoCount(), 1u);
  // A local object is possible only because a refused command is not taken over; the history would
  // delete one it had recorded.
  LogCommand failing(&log, "x", true);
  EXPECT_FALSE(history.Do(&failing));  // the caller still owns it
  EXPECT_EQ(history.GetRedoCount(), 0u);
  EXPECT_EQ(history.GetUndoCount(), 0u);
  EXPECT_EQ(history.m_nEditCount, 0);
}

TEST(UndoHistory, AFailedRevertOfACompositeKeepsItAndTheDocumentCountsAsModified) {
  std::vector<std::string> log;
  UNDO::CommandHistory history(10);
  auto* multi = new UNDO::MultiCommand;
  // Runs normally but refuses to be reverted. Reverting starts with the last command, so "b" is
  // already undone when "a" refuses.
  multi->Add(new LogCommand(&log, "a", false, true));
  multi->Add(new LogCommand(&log, "b"));
  history.MarkSaved();
  ASSERT_TRUE(history.Do(multi));
  history.Undo();
  // "b" was reverted and done again: the edit is still in the document.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "-b", "b"}));
  EXPECT_EQ(history.GetUndoCount(), 1u);
  EXPECT_EQ(history.GetRedoCount(), 0u);
  // The failed undo does not count, so the counter keeps the 1 from Do.
  EXPECT_EQ(history.m_nEditCount, 1);
  EXPECT_FALSE(history.IsAtSavePoint());
}

TEST(UndoComposite, AnEmptyCompositeFailsBothWaysAndIsNeverRecorded) {
  UNDO::CommandHistory history(10);
  std::vector<std::string> log;
  history.Do(new LogCommand(&log, "a"));
  history.Undo();
  UNDO::MultiCommand empty;
  EXPECT_FALSE(empty.Unexecute());
  EXPECT_FALSE(history.Do(&empty));
  EXPECT_EQ(history.GetUndoCount(), 0u);
  EXPECT_EQ(history.GetRedoCount(), 0u);  // only the redo list was cleared
}

TEST(UndoComposite, AFailureStopsTheRunAndTakesBackWhatRan) {
  std::vector<std::string> log;
  UNDO::MultiCommand multi;
  multi.Add(new LogCommand(&log, "a"));
  multi.Add(new LogCommand(&log, "b"));
  multi.Add(new LogCommand(&log, "c", true));
  multi.Add(new LogCommand(&log, "d"));
  EXPECT_FALSE(multi.Execute());
  // "c" fails without writing, so "b" and then "a" are taken back, and "d" never runs.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "-b", "-a"}));
}

TEST(UndoComposite, RunsInOrderAndRevertsInReverse) {
  std::vector<std::string> log;
  UNDO::MultiCommand multi;
  multi.Add(new LogCommand(&log, "a"));
  multi.Add(new LogCommand(&log, "b"));
  EXPECT_TRUE(multi.Execute());
  EXPECT_TRUE(multi.Unexecute());
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "-b", "-a"}));
}

TEST(UndoComposite, AFailedRevertLeavesTheCompositeWhollyDone) {
  std::vector<std::string> log;
  UNDO::MultiCommand multi;
  multi.Add(new LogCommand(&log, "a", false, true));
  multi.Add(new LogCommand(&log, "b"));
  ASSERT_TRUE(multi.Execute());
  // Leaves only the failed revert in the log: "-b", then "b" again once "a" has refused.
  log.clear();
  EXPECT_FALSE(multi.Unexecute());
  EXPECT_EQ(log, (std::vector<std::string>{"-b", "b"}));
}
