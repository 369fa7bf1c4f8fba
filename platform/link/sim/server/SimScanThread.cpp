/*
 * Steps the controller from a background thread, passing the microseconds since the previous pass,
 * until the destructor sets m_stop and joins.
 */
#include "platform/link/sim/server/SimScanThread.h"

#include <chrono>

#include "platform/link/sim/engine/SimController.h"

// m_thread is declared last, so m_stop and both references are ready before Loop reads them.
CSimScanThread::CSimScanThread(CSimController& controller, std::mutex& controllerLock)
    : m_controller(controller), m_lock(controllerLock), m_thread([this] { Loop(); }) {}

CSimScanThread::~CSimScanThread() {
  m_stop = true;
  m_thread.join();
}

void CSimScanThread::Loop() {
  auto last = std::chrono::steady_clock::now();
  while (!m_stop) {
    // The pause between scans is the servers' turn.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(now - last).count();
    // Taken before the lock, so time spent waiting for it counts in the next step.
    last = now;
    std::lock_guard<std::mutex> guard(m_lock);
    m_controller.Step(static_cast<uint32_t>(elapsed));
  }
}
