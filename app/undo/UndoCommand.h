// One undo framework for every editor: a command knows how to perform and
// revert one edit, a composite runs several as one, and a history keeps the
// done and undone commands of one document with a count of edits since the
// last save.
#pragma once
#include <list>
#include <memory>

namespace UNDO {

class Command {
 public:
  virtual ~Command() = default;
  virtual bool Execute() = 0;
  virtual bool Unexecute() = 0;
};

// Runs its commands in insertion order and reverts them in reverse. An empty
// composite does nothing and fails, so it is never recorded. A failure stops
// the run and takes back what already ran in it, so the document is never
// left with half a composite that the history does not know about.
class MultiCommand : public Command {
 public:
  MultiCommand() = default;
  ~MultiCommand() override { Clear(); }
  MultiCommand(const MultiCommand&) = delete;
  MultiCommand& operator=(const MultiCommand&) = delete;

  // Takes ownership.
  bool Add(Command* command);
  bool Execute() override;
  bool Unexecute() override;
  void Clear();
  std::size_t GetCount() const { return m_commands.size(); }

 private:
  std::list<std::unique_ptr<Command>> m_commands;
};

enum EnumLastAction { LAST_NONE = 0, LAST_UNDO = 1, LAST_REDO = 2, LAST_DO = 3 };

// The owner counts as changed while its own modified flag is set, the edit
// counter is not 0 or the save point is no longer valid; after a save it sets
// the counter to 0 and the save point valid again.
class CommandHistory {
 public:
  using CommandList = std::list<std::unique_ptr<Command>>;

  explicit CommandHistory(unsigned int capacity);
  CommandHistory(const CommandHistory&) = delete;
  CommandHistory& operator=(const CommandHistory&) = delete;

  // Clears the redo list and runs the command; records it when it succeeded.
  // A failed command is neither recorded nor deleted: the caller keeps it.
  bool Do(Command* command);
  // A command that cannot be reverted stays the newest undo entry and the
  // edit counter keeps its value.
  void Undo();
  void Redo();
  // Records a command that the editor has already performed (takes ownership).
  void Push(Command* command);

  static void ClearList(CommandList& list) { list.clear(); }
  void ClearUndo() { ClearList(m_undo); }
  void ClearRedo() { ClearList(m_redo); }
  void ClearAll() {
    ClearUndo();
    ClearRedo();
  }

  bool CanUndo() const { return !m_undo.empty(); }
  bool CanRedo() const { return !m_redo.empty(); }
  std::size_t GetUndoCount() const { return m_undo.size(); }
  std::size_t GetRedoCount() const { return m_redo.size(); }
  // The owner marks the saved state.
  void MarkSaved() {
    m_nEditCount = 0;
    m_bSavePointValid = true;
  }
  bool IsAtSavePoint() const { return m_nEditCount == 0 && m_bSavePointValid; }

  CommandList m_undo;
  CommandList m_redo;
  unsigned int m_nCapacity;
  int m_nEditCount = 0;
  int m_nLastAction = LAST_NONE;
  bool m_bSavePointValid = true;
};

}  // namespace UNDO
