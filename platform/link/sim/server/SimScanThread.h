// The controller scanning on its own clock beside the servers: one scan at
// a time under the servers' controller lock, released between scans, so a
// computer's request waits at most one scan, which the controller's
// watchdog ends within its watchdog time.
#pragma once
#include <atomic>
#include <mutex>
#include <thread>

class CSimController;

class CSimScanThread {
 public:
  CSimScanThread(CSimController& controller, std::mutex& controllerLock);
  ~CSimScanThread();  // stops scanning
  CSimScanThread(const CSimScanThread&) = delete;
  CSimScanThread& operator=(const CSimScanThread&) = delete;

 private:
  void Loop();
  CSimController& m_controller;
  std::mutex& m_lock;
  std::atomic<bool> m_stop{false};
  std::thread m_thread;
};
