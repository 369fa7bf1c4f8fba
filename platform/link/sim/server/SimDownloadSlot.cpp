/*
 * Grants the download slot to one holder at a time, known only by its pointer value, with the
 * calls serialised by m_lock.
 */
#include "platform/link/sim/server/SimDownloadSlot.h"

bool CSimDownloadSlot::Take(const void* holder) {
  std::lock_guard<std::mutex> guard(m_lock);
  const auto now = std::chrono::steady_clock::now();
  // After 29 s of silence another caller is still refused; at 30 s it takes over.
  if (m_holder != nullptr && m_holder != holder && now - m_lastUse < kIdleTakeover) return false;
  m_holder = holder;
  m_lastUse = now;
  return true;
}

bool CSimDownloadSlot::Touch(const void* holder) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_holder != holder) return false;
  m_lastUse = std::chrono::steady_clock::now();
  return true;
}

void CSimDownloadSlot::Release(const void* holder) {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_holder == holder) m_holder = nullptr;
}
