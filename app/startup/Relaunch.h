// Starting the program again after a language change. The new process gets
// an argument vector, never a command line for a shell, so no path can be
// read as anything but a path.
#pragma once
#include <wx/string.h>

#include <vector>

// {program, project} when a project is open, {program} when none is.
std::vector<wxString> g_fBuildRelaunchArguments(const wxString& programPath,
                                                const wxString& projectPath);
// Starts the program with those arguments; the result is not examined by
// the caller (a failed start is not reported).
bool g_fRelaunchProgram(const std::vector<wxString>& arguments);
