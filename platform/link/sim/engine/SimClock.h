// The controller's real-time clock: a calendar time that the scans advance,
// so a test sees it move only when it steps the controller.
#pragma once
#include <cstdint>

#include "platform/link/sim/engine/SimRecords.h"

class CSimClock {
 public:
  // Starts at the computer's local time.
  void SetToComputerTime();
  // False for a time the clock cannot hold (years 2000 to 2099, real dates).
  bool Set(const tagSimClock& clock);
  tagSimClock Get() const;
  void Advance(uint32_t microseconds);

 private:
  int64_t m_seconds = 0;  // since 2000-01-01 00:00:00
  uint32_t m_micros = 0;
};
