// For the wizards' tests: the IL lines of every generated subprogram, split
// at their line feeds as the program splits them.
#pragma once
#include <wx/arrstr.h>

#include <map>
#include <string>
#include <vector>

#include "platform/datamodel/wizard/WizardRecords.h"

inline std::map<std::string, std::vector<std::string>> GeneratedILLines(
    const tagGuideOutputData& out) {
  std::map<std::string, std::vector<std::string>> programs;
  for (const auto& [name, program] : out.m_mapChildProgram)
    for (tagBaseData* line : program->m_lstLine) {
      wxString text = line->m_strText;
      if (text.EndsWith("\n")) text.RemoveLast();
      for (const wxString& piece : wxSplit(text, '\n', 0))
        programs[name.utf8_string()].push_back(piece.utf8_string());
    }
  return programs;
}
