// Test support: the texts of the message boxes shown so far, as the user read them.
#pragma once
#include <vector>

#include "app/common/ScriptedUserInteraction.h"

inline std::vector<wxString> g_fShownTexts(const ScriptedUserInteraction& ui) {
  std::vector<wxString> texts;
  for (const auto& m : ui.Messages()) texts.push_back(m.text);
  return texts;
}
