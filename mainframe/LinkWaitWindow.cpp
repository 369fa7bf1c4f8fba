/*
 * Waits for a condition without freezing the window, by running a nested event loop that a timer
 * polls and ends. A condition that already holds returns at once, with no loop, busy cursor or
 * disabled windows. Since events go on being handled, another wait can start inside this one.
 */
#include "mainframe/LinkWaitWindow.h"

#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <chrono>
#include <memory>

#include "app/common/ResString.h"

namespace {
constexpr int IDS_WAITING_FOR_CONTROLLER = 65490;
constexpr int kPollMs = 10;
constexpr int kShowAfterMs = 300;

// A small window without caption over the owner: what is being waited for.
wxFrame* MakeProgressWindow(wxWindow* owner) {
  auto* window = new wxFrame(owner, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                             wxFRAME_TOOL_WINDOW | wxFRAME_FLOAT_ON_PARENT | wxBORDER_RAISED);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(window, wxID_ANY, CResString(IDS_WAITING_FOR_CONTROLLER)), 0, wxALL, 12);
  // The gauge must stay the last child made: WaitUntil finds it as the last entry of the child
  // list.
  auto* gauge = new wxGauge(window, wxID_ANY, 100, wxDefaultPosition, wxSize(240, -1));
  gauge->Pulse();
  sizer->Add(gauge, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  window->SetSizerAndFit(sizer);
  window->CentreOnParent();
  window->Show();
  return window;
}
}  // namespace

void CLinkWaitWindow::WaitUntil(const std::function<bool()>& done) {
  if (done()) return;
  const auto start = std::chrono::steady_clock::now();
  wxBusyCursor busy;
  // Disables the top-level windows that exist now; the progress window is made later and so stays
  // enabled.
  wxWindowDisabler disabled;
  wxFrame* progress = nullptr;
  wxGUIEventLoop loop;
  wxTimer poll;
  poll.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
    // Only the innermost wait may end its loop; an outer one ends after it.
    if (done()) {
      if (wxEventLoopBase::GetActive() == &loop) loop.ScheduleExit();
      return;
    }
    // The steady clock does not follow changes of the system time, so the delay stays true.
    if (!progress && std::chrono::steady_clock::now() - start >= std::chrono::milliseconds(kShowAfterMs))
      progress = MakeProgressWindow(m_owner);
    else if (progress)
      if (auto* gauge = wxDynamicCast(progress->GetChildren().GetLast()->GetData(), wxGauge)) gauge->Pulse();
  });
  poll.Start(kPollMs);
  loop.Run();
  // The timer's handler uses both the loop and the progress window, so it stops before either
  // goes.
  poll.Stop();
  if (progress) progress->Destroy();
}
