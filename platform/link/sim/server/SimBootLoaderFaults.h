// Faults of the simulated controller's boot loader (the firmware update
// protocol): for each step a script of how its next answers go wrong, and
// what the identification reports in place of the truth.
#pragma once
#include <array>
#include <atomic>
#include <functional>
#include <mutex>
#include <string>

enum EnumSimBootStep {
  SIM_BOOT_PROBE,   // the serial probe and the return frames
  SIM_BOOT_INFO,    // identification
  SIM_BOOT_ENTER,   // the boot loader's answers to boot requests (the first, which restarts into it, has none)
  SIM_BOOT_HEADER,
  SIM_BOOT_PIECE,
  SIM_BOOT_VERIFY,
  SIM_BOOT_DIGEST,
  kSimBootStepCount,
};

class CSimBootLoaderFaults {
 public:
  // One letter per request of the step, in order: 'A' answered right, 'S'
  // not answered, 'I' answered with a wrong check word, 'R' refused (0x15;
  // a verification answered as failed). "*" after a letter repeats it for
  // good; once the script is used up every answer is right. A request that
  // is not answered right leaves the controller as it was.
  void SetScript(EnumSimBootStep step, std::string letters) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_scripts[step] = std::move(letters);
  }
  // The letter for the step's next answer; calls the watcher with it.
  char Next(EnumSimBootStep step) {
    std::function<void(EnumSimBootStep, char)> watcher;
    char letter = 'A';
    {
      std::lock_guard<std::mutex> guard(m_lock);
      std::string& script = m_scripts[step];
      if (!script.empty()) {
        letter = script[0];
        if (script.size() < 2 || script[1] != '*') script.erase(0, 1);
      }
      watcher = m_watcher;
    }
    if (watcher) watcher(step, letter);
    return letter;
  }
  // Called on the server's thread before each answer leaves (a test asks
  // the computer to stop while a piece is being refused).
  void SetWatcher(std::function<void(EnumSimBootStep, char)> watcher) {
    std::lock_guard<std::mutex> guard(m_lock);
    m_watcher = std::move(watcher);
  }

  std::atomic<int> nReportState{-1};      // the state the identification reports (-1: the truth)
  std::atomic<int> nReportModelBits{-1};  // the model bits it reports (-1: the truth)

 private:
  std::mutex m_lock;
  std::array<std::string, kSimBootStepCount> m_scripts;
  std::function<void(EnumSimBootStep, char)> m_watcher;
};
