/*
 * Finds instruction definitions by name without scanning: BuildIndex maps UTF-8 names to positions
 * in the definitions vector, and the finders turn a position back into a pointer into it, so the
 * vector must not change after indexing.
 */
#include "platform/query/InstructionSetData.h"

namespace {
std::string Key(const wxString& text) { return text.utf8_string(); }
}  // namespace

void CInstructionSetData::BuildIndex() {
  m_byElemName.clear();
  m_firstByName.clear();
  for (size_t i = 0; i < definitions.size(); ++i) {
    m_byElemName.emplace(Key(definitions[i].strElemName), i);
    // With the mnemonic LD at positions 0 and 3, LD keeps finding 0.
    m_firstByName.emplace(Key(definitions[i].strName), i);  // keeps the first
  }
}

const tagInstructionDef* CInstructionSetData::FindByElemName(const wxString& elemName) const {
  const auto found = m_byElemName.find(Key(elemName));
  return found == m_byElemName.end() ? nullptr : &definitions[found->second];
}

const tagInstructionDef* CInstructionSetData::FindFirstByName(const wxString& name) const {
  const auto found = m_firstByName.find(Key(name));
  return found == m_firstByName.end() ? nullptr : &definitions[found->second];
}
