// Separate programs started from the Tool menu. They start through one
// launcher, which tests replace to read the argument vector instead of
// starting a process.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

// "&Check Power Supply Capacity"
constexpr int ID_CHECK_POWER_SUPPLY = 33103;

// Starts argv[0] with the arguments after it. Nothing comes back.
using ProgramLauncher = std::function<void(const std::vector<wxString>& argv)>;

// Replaces the launcher; an empty one restores the real one, which starts the
// program asynchronously from its argument vector (never through a shell) and
// reaps it when it ends.
void g_fSetProgramLauncher(ProgramLauncher launcher);

// Starts the power-budget checker: the program folder + "Dorvik", no arguments.
void g_fStartPowerBudgetChecker();
