// Catches the toolkit's critical messages (GTK, GDK, GLib, ...) that it
// writes to the terminal: the window tests' main installs the log writer
// once (GLib takes one per process), and a critical then fails the running
// test. A ScopedToolkitCriticals besides collects them while it lives.
#pragma once
#include <string>
#include <vector>

void g_fInstallToolkitLogWriter();

class ScopedToolkitCriticals {
 public:
  ScopedToolkitCriticals();
  ~ScopedToolkitCriticals();
  ScopedToolkitCriticals(const ScopedToolkitCriticals&) = delete;
  ScopedToolkitCriticals& operator=(const ScopedToolkitCriticals&) = delete;

  // "domain: message" of each critical so far.
  const std::vector<std::string>& Messages() const { return m_messages; }
  void Add(std::string message) { m_messages.push_back(std::move(message)); }

 private:
  ScopedToolkitCriticals* m_previous;
  std::vector<std::string> m_messages;
};
