// Test support: a child program whose standard output (and error) the test
// reads line by line; ended with SIGTERM when it goes.
#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

class ChildProgram {
 public:
  explicit ChildProgram(std::vector<std::string> argv) {
    int out[2];
    if (pipe(out) != 0) return;
    m_pid = fork();
    if (m_pid == 0) {
      dup2(out[1], 1);
      dup2(out[1], 2);
      close(out[0]);
      std::vector<char*> args;
      for (std::string& a : argv) args.push_back(a.data());
      args.push_back(nullptr);
      execvp(args[0], args.data());
      _exit(127);
    }
    close(out[1]);
    m_out = fdopen(out[0], "r");
  }
  ~ChildProgram() {
    if (m_pid > 0) {
      kill(m_pid, SIGTERM);
      waitpid(m_pid, nullptr, 0);
    }
    if (m_out) fclose(m_out);
  }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;
  // The next line that contains `text`; false at the end of the output.
  bool WaitFor(const char* text, std::string* line = nullptr) {
    char buffer[512];
    while (m_out && fgets(buffer, sizeof buffer, m_out)) {
      if (std::string(buffer).find(text) != std::string::npos) {
        if (line) *line = buffer;
        return true;
      }
    }
    return false;
  }

 private:
  pid_t m_pid = -1;
  FILE* m_out = nullptr;
};
