// Faults the simulated controller can be told to make, to test that the
// computer side notices them and recovers. Counters count answers (or
// requests) from the moment they are set; each fault fires once, then
// clears itself.
#pragma once
#include <atomic>

#include "platform/link/sim/server/SimBootLoaderFaults.h"

struct tagFaultPlan {
  std::atomic<int> nDropAnswer{0};       // swallow the n-th answer (1 = the next one)
  std::atomic<int> nCorruptAnswer{0};    // send the n-th answer with a wrong checksum
  std::atomic<int> nDelayMs{0};          // hold every answer this long
  std::atomic<bool> bRefusePassword{false};  // every password proof counts as wrong
  std::atomic<int> nReportType{-1};      // type id the information record reports (-1: own)
  std::atomic<int> nShortenAnswer{0};    // send the n-th answer one payload byte short, checksum right
  std::atomic<int> nCorruptRequest{0};   // take the n-th request as arrived damaged: dropped unanswered
  CSimBootLoaderFaults bootLoader;       // the firmware update protocol's answers (scripts, not counters)
};
