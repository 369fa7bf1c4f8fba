// Keeps a link's thread busy with work of its own for a while, so that what
// is queued behind it waits (tests of the link's scheduling).
#pragma once
#include <chrono>
#include <thread>

#include "platform/link/ControllerLink.h"
#include "platform/link/LinkTypes.h"

inline void g_fHoldLinkThread(CControllerLink& link, int ms) {
  const auto release = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  link.Run(
      [release](CProgramPortChannel&) {
        std::this_thread::sleep_until(release);
        return long{RESULT_OK};
      },
      false, {}, JOB_TRANSFER);
}
