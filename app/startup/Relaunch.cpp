/*
 * Starts a program directly from an argument list whose first element is both the executable's
 * path and its argument zero.
 */
#include "app/startup/Relaunch.h"

#include <spawn.h>
#include <sys/types.h>

#include <string>

extern char** environ;

std::vector<wxString> g_fBuildRelaunchArguments(const wxString& programPath,
                                                const wxString& projectPath) {
  std::vector<wxString> args{programPath};
  if (!projectPath.empty()) args.push_back(projectPath);
  return args;
}

bool g_fRelaunchProgram(const std::vector<wxString>& arguments) {
  if (arguments.empty() || arguments.front().empty()) return false;
  std::vector<std::string> storage;
  storage.reserve(arguments.size());
  for (const wxString& a : arguments) storage.push_back(a.utf8_string());
  std::vector<char*> argv;
  // The pointers refer to the strings in storage, which must therefore be complete before this
  // loop and outlive the spawn call.
  for (std::string& s : storage) argv.push_back(s.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  // Zero means that the process was started; it is not waited for.
  return posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0;
}
