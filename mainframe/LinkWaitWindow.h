// How the window waits for a controller's answer: the call's job runs on
// the link's thread while this thread goes on handling events (painting,
// timers, posted answers) with the wait cursor, every window but the
// progress window refusing input, and the progress window shown once the
// wait is long enough to notice.
#pragma once
#include <functional>

#include "platform/link/ControllerLink.h"

class wxWindow;

class CLinkWaitWindow : public ILinkWaiter {
 public:
  explicit CLinkWaitWindow(wxWindow* owner) : m_owner(owner) {}
  void WaitUntil(const std::function<bool()>& done) override;

 private:
  wxWindow* m_owner;
};

// Installs a waiter for its lifetime (the frame's).
class CScopedLinkWaiter {
 public:
  explicit CScopedLinkWaiter(wxWindow* owner) : m_waiter(owner) { g_fSetLinkWaiter(&m_waiter); }
  ~CScopedLinkWaiter() { g_fSetLinkWaiter(nullptr); }
  CScopedLinkWaiter(const CScopedLinkWaiter&) = delete;
  CScopedLinkWaiter& operator=(const CScopedLinkWaiter&) = delete;

 private:
  CLinkWaitWindow m_waiter;
};
