// The longest time between two events the window's loop handled, for window
// tests and benchmarks; a 20 ms heartbeat keeps events coming whenever the
// loop runs, so a gap is time the loop was held.
#pragma once
#include <wx/event.h>
#include <wx/evtloop.h>
#include <wx/timer.h>

#include <algorithm>
#include <chrono>

class CEventGaps : public wxEventFilter {
 public:
  using Clock = std::chrono::steady_clock;
  CEventGaps() {
    wxEvtHandler::AddFilter(this);
    m_heartbeat.Start(20);
  }
  ~CEventGaps() override {
    m_heartbeat.Stop();
    wxEvtHandler::RemoveFilter(this);
  }
  CEventGaps(const CEventGaps&) = delete;
  CEventGaps& operator=(const CEventGaps&) = delete;

  int FilterEvent(wxEvent&) override {
    const Clock::time_point now = Clock::now();
    if (m_last != Clock::time_point{}) m_longest = std::max(m_longest, now - m_last);
    m_last = now;
    return Event_Skip;
  }
  double LongestMs() const { return std::chrono::duration<double, std::milli>(m_longest).count(); }

 private:
  Clock::time_point m_last{};
  Clock::duration m_longest{};
  wxTimer m_heartbeat;
};

// Runs a loop of the window's for a while: its timers tick, answers arrive.
inline void g_fRunEventsFor(int ms) {
  wxGUIEventLoop loop;
  wxTimer end;
  end.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { loop.ScheduleExit(); });
  end.StartOnce(ms);
  loop.Run();
}
