/*
 * Opens and closes a link's session under the shared lock, and makes it the current one for the
 * life of a hold.
 */
#include "platform/link/sim/server/SimSession.h"

CSimSession::CSimSession(ISimTarget& target, std::mutex& lock) : m_target(target), m_lock(lock) {
  std::lock_guard<std::mutex> guard(m_lock);
  m_id = m_target.OpenSession();
}

CSimSession::~CSimSession() {
  std::lock_guard<std::mutex> guard(m_lock);
  m_target.CloseSession(m_id);
}

CSimSessionHold::CSimSessionHold(const CSimSession& session)
    : m_target(session.m_target), m_guard(session.m_lock) {
  m_target.UseSession(session.m_id);
}

// This body runs before m_guard is destroyed, so the switch back still happens under the lock.
CSimSessionHold::~CSimSessionHold() { m_target.UseSession(kSimOwnSession); }
