// Runs the release signing tool beside the test program, as a publisher runs it.
#pragma once
#include <sys/wait.h>

#include <cstdio>
#include <string>

#include "platform/base/ProgramPaths.h"

// The tool's exit code (-1 when it did not run to its end) and what it printed.
inline int g_fRunSigningTool(const std::string& arguments, std::string* output) {
  const std::string command = (g_fGetModulePath() + "varnix-update-sign").utf8_string() + " " + arguments + " 2>&1";
  FILE* pipe = ::popen(command.c_str(), "r");
  if (!pipe) return -1;
  char buffer[512];
  output->clear();
  while (std::fgets(buffer, sizeof buffer, pipe)) *output += buffer;
  const int status = ::pclose(pipe);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
