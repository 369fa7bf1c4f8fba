/*
 * Carries the worker's statuses to the window's thread and brings the answers back. SendStatus
 * queues a call and blocks on a future, while PostStatus queues an event and returns. Both work on
 * a shared state that queued calls keep alive after the bridge is gone, and Detach releases a
 * blocked sender with -1.
 */
#include "online/firmware/dialog/FirmwareStatusBridge.h"

#include <wx/event.h>
#include <wx/thread.h>

#include <future>
#include <mutex>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

struct CFirmwareStatusBridge::Shared {
  std::mutex lock;
  wxEvtHandler* window = nullptr;
  Handler handler;
  bool detached = false;
  std::shared_ptr<std::promise<int>> waiting;  // the send whose answer is outstanding

  // Gives the waiting send its answer once; false when it already has one.
  bool Answer(const std::shared_ptr<std::promise<int>>& promise, int result) {
    std::lock_guard<std::mutex> hold(lock);
    // Detach may have answered while the handler ran; setting a promise twice would throw.
    if (waiting != promise) return false;
    waiting.reset();
    promise->set_value(result);
    return true;
  }
};

CFirmwareStatusBridge::CFirmwareStatusBridge(wxEvtHandler* window, Handler handler)
    : m_shared(std::make_shared<Shared>()) {
  m_shared->window = window;
  m_shared->handler = std::move(handler);
}

CFirmwareStatusBridge::~CFirmwareStatusBridge() { Detach(); }

int CFirmwareStatusBridge::SendStatus(const tagFirmwareStatus& status) {
  // The main thread would wait forever for a call queued to itself, so it runs the handler
  // directly.
  if (wxIsMainThread()) {
    Handler handler;
    {
      std::lock_guard<std::mutex> hold(m_shared->lock);
      if (m_shared->detached) return -1;
      // Copied under the lock but called without it, so the handler may call Detach without a
      // deadlock.
      handler = m_shared->handler;
    }
    return handler(status);
  }
  auto promise = std::make_shared<std::promise<int>>();
  std::future<int> answer = promise->get_future();
  {
    std::lock_guard<std::mutex> hold(m_shared->lock);
    if (m_shared->detached) return -1;
    // There is one slot, so only one send may be outstanding at a time.
    m_shared->waiting = promise;
    std::shared_ptr<Shared> shared = m_shared;
    m_shared->window->CallAfter([shared, promise, status] {
      Handler handler;
      {
        std::lock_guard<std::mutex> hold(shared->lock);
        if (shared->detached) return;
        handler = shared->handler;
      }
      shared->Answer(promise, handler(status));
    });
  }
  return answer.get();
}

void CFirmwareStatusBridge::PostStatus(const tagFirmwareStatus& status) {
  std::lock_guard<std::mutex> hold(m_shared->lock);
  if (m_shared->detached) return;
  auto* event = new CWindowMessageEvent(WM_FIRMWARE_STATUS, status.nCode, 0);
  // Cloned so that the two threads share no string buffer.
  event->SetString(status.strUrl.Clone());
  wxQueueEvent(m_shared->window, event);
}

void CFirmwareStatusBridge::Detach() {
  // Queuing happens under the same lock, so the window is not touched through the bridge once this
  // returns.
  std::lock_guard<std::mutex> hold(m_shared->lock);
  m_shared->detached = true;
  if (m_shared->waiting) {
    m_shared->waiting->set_value(-1);
    m_shared->waiting.reset();
  }
}
