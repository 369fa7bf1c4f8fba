#include "app/undo/UndoCommand.h"

namespace UNDO {

bool MultiCommand::Add(Command* command) {
  m_commands.emplace_back(command);
  return true;
}

bool MultiCommand::Execute() {
  if (m_commands.empty()) return false;
  for (auto it = m_commands.begin(); it != m_commands.end(); ++it) {
    if ((*it)->Execute()) continue;
    // Take back what already ran, so a failed composite leaves no half edit.
    while (it != m_commands.begin()) (*--it)->Unexecute();
    return false;
  }
  return true;
}

bool MultiCommand::Unexecute() {
  if (m_commands.empty()) return false;
  for (auto it = m_commands.rbegin(); it != m_commands.rend(); ++it) {
    if ((*it)->Unexecute()) continue;
    // Redo what was already reverted: the composite stays wholly done.
    while (it != m_commands.rbegin()) (*--it)->Execute();
    return false;
  }
  return true;
}

void MultiCommand::Clear() { m_commands.clear(); }

CommandHistory::CommandHistory(unsigned int capacity) : m_nCapacity(capacity) {}

bool CommandHistory::Do(Command* command) {
  ClearRedo();
  if (!command->Execute()) return false;
  m_nLastAction = LAST_DO;
  Push(command);
  return true;
}

void CommandHistory::Push(Command* command) {
  if (!m_undo.empty() && m_undo.size() >= m_nCapacity) m_undo.pop_front();
  m_undo.emplace_back(command);
  // Doing something new after undoing past the save point: the saved state
  // can no longer be reached by counting.
  if (m_nLastAction != LAST_REDO && m_nEditCount < 0) m_bSavePointValid = false;
  ++m_nEditCount;
}

void CommandHistory::Undo() {
  if (m_undo.empty()) return;
  // A revert that could not complete leaves the edit in the document (a
  // composite restores itself wholly), so the command and the count stay.
  if (!m_undo.back()->Unexecute()) return;
  --m_nEditCount;
  m_nLastAction = LAST_UNDO;
  m_redo.push_back(std::move(m_undo.back()));
  m_undo.pop_back();
}

void CommandHistory::Redo() {
  if (m_redo.empty()) return;
  std::unique_ptr<Command> command = std::move(m_redo.back());
  m_redo.pop_back();
  if (!command->Execute()) return;  // dropped
  m_nLastAction = LAST_REDO;
  Push(command.release());
}

}  // namespace UNDO
