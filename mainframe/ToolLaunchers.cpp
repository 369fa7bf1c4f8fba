/*
 * Starts helper programs through one replaceable launcher held in a function static, Execute
 * unless another was set.
 */
#include "mainframe/ToolLaunchers.h"

#include <wx/utils.h>

#include <string>

#include "platform/base/ProgramPaths.h"

namespace {
void Execute(const std::vector<wxString>& argv) {
  std::vector<std::string> texts;
  for (const wxString& arg : argv) texts.push_back(arg.utf8_string());
  // Pointers are taken only once texts is complete, because a growing vector may move its strings;
  // the closing null ends the list for wxExecute.
  std::vector<const char*> pointers;
  for (const std::string& text : texts) pointers.push_back(text.c_str());
  pointers.push_back(nullptr);
  wxExecute(pointers.data(), wxEXEC_ASYNC);
}

ProgramLauncher& Launcher() {
  static ProgramLauncher launcher = Execute;
  return launcher;
}
}  // namespace

void g_fSetProgramLauncher(ProgramLauncher launcher) {
  Launcher() = launcher ? std::move(launcher) : ProgramLauncher(Execute);
}

void g_fStartPowerBudgetChecker() { Launcher()({g_fGetModulePath() + "Dorvik"}); }
