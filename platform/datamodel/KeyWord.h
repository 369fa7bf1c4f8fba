// The words a variable name must not take (instruction mnemonics and the
// reserved words of elements, operand kinds and data types), loaded from the
// program's XML setting 292: every <KEYWORD> element below the root
// <KEYWORDS>.
#pragma once
#include <wx/string.h>

#include <set>

class CKeyWord {
 public:
  // Replaces the list. False, list unchanged, for text that is no such XML.
  bool LoadXMLSettingsFromBuffer(const wxString& xml);
  // Non-zero when `text` is a keyword; letter case is ignored.
  int VeryfyKeyword(const wxString& text) const;
  int GetCount() const { return static_cast<int>(m_words.size()); }

 private:
  std::set<wxString> m_words;  // upper case
};
