// A controller takes one download at a time: a download buffer holds up to
// a whole file, and every computer holding one at once would add up to
// hundreds of megabytes. The connection that began a download holds the
// slot until its file ends, it begins no other, or it leaves; one that says
// nothing for kIdleTakeover gives it up to the next that asks.
#pragma once
#include <chrono>
#include <mutex>

class CSimDownloadSlot {
 public:
  static constexpr std::chrono::seconds kIdleTakeover{30};
  // True when `holder` holds the slot now.
  bool Take(const void* holder);
  // The holder is still at work (a chunk came); false when `holder` no
  // longer holds the slot (another took it over after its silence).
  bool Touch(const void* holder);
  void Release(const void* holder);

 private:
  std::mutex m_lock;
  const void* m_holder = nullptr;
  std::chrono::steady_clock::time_point m_lastUse;
};
