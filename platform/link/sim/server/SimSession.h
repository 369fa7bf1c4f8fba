// One computer link's session on the controller: the passwords that link
// has proven count for its own calls only, and end with it.
#pragma once
#include <mutex>

#include "platform/link/sim/server/SimTarget.h"

class CSimSession {
 public:
  CSimSession(ISimTarget& target, std::mutex& lock);
  ~CSimSession();
  CSimSession(const CSimSession&) = delete;
  CSimSession& operator=(const CSimSession&) = delete;

 private:
  friend class CSimSessionHold;
  ISimTarget& m_target;
  std::mutex& m_lock;
  int m_id;
};

// Holds the controller for calls made for one link: locked, and acting for
// that link's session until the hold ends (then for the in-process caller
// again, so that nothing left behind counts for a later caller).
class CSimSessionHold {
 public:
  explicit CSimSessionHold(const CSimSession& session);
  ~CSimSessionHold();
  CSimSessionHold(const CSimSessionHold&) = delete;
  CSimSessionHold& operator=(const CSimSessionHold&) = delete;

 private:
  ISimTarget& m_target;
  std::lock_guard<std::mutex> m_guard;
};
