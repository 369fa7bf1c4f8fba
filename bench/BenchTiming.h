// What the window benchmarks share: a stopwatch, a figure printed beside
// its aim, the frame painted as the event loop would paint it, and a
// command sent to a view as the menu sends it.
#pragma once
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/window.h>

#include <chrono>
#include <cstdio>

using BenchClock = std::chrono::steady_clock;

inline double g_fBenchMilliseconds(BenchClock::time_point start) {
  return std::chrono::duration<double, std::milli>(BenchClock::now() - start).count();
}

inline void g_fBenchReport(const char* what, double ms, double aimMs) {
  std::printf("%-48s %9.2f ms   (aim < %g ms)%s\n", what, ms, aimMs, ms < aimMs ? "" : "   MISSED");
}

// Paints what changed before the user sees it.
inline void g_fBenchPaint(wxWindow* frame) {
  frame->Refresh();
  frame->Update();
  wxTheApp->ProcessPendingEvents();
}

inline void g_fBenchCommand(wxView& view, int id) {
  wxCommandEvent event(wxEVT_MENU, id);
  view.ProcessEvent(event);
}
