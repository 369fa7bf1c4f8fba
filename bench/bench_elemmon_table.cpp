// The element monitor table on 10,000 rows: opening and filling its grid,
// and one monitoring tick (the visible rows registered with the monitor
// buffer, then their values shown) for that table and for a 20-row one.
// Only visible rows are watched, so both ticks should cost the same: the
// window shows fewer than 20 rows, so both tables watch the same count.
// Run under a display: xvfb-run -a build/bin/bench_elemmon_table
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <memory>

#include "app/services/AppServices.h"
#include "app/tests/workspace/WorkspaceFakes.h"
#include "platform/datamodel/SoftAddr.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "tables/ElemMonWindow.h"

namespace {
using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void Report(const char* what, double ms, double aimMs) {
  std::printf("%-44s %9.3f ms   (aim < %.1f ms)%s\n", what, ms, aimMs, ms < aimMs ? "" : "   MISSED");
}

void Paint(wxFrame* frame) {
  frame->Refresh();
  frame->Update();
  wxTheApp->ProcessPendingEvents();
}

class NoSender : public IElemCommandSender {
 public:
  void Send(EnumElemCommand, std::unique_ptr<CSoftAddrMap>, std::unique_ptr<CSoftAddrMap>) override {}
};

void FillRows(CElemMonArray& rows, int count) {
  for (int i = 0; i < count; ++i) rows.AddElem(wxString::Format("D%d", i % 8000), 4);
}

// Mean of many ticks, each registering the visible rows and showing values.
double TickMilliseconds(CElemMonSheet& sheet, CMonitElemBuffer& buffer) {
  constexpr int kTicks = 500;
  const auto start = Clock::now();
  for (int i = 0; i < kTicks; ++i) {
    sheet.SetWatchListChanged(true);
    sheet.WatchVisibleRows(&buffer);
    sheet.ReadMonitBuf(&buffer);
  }
  return Milliseconds(start) / kTicks;
}
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp());
  if (!wxEntryStart(argc, argv)) {
    std::fprintf(stderr, "no display (run under xvfb-run)\n");
    return 1;
  }
  CAppServices app;
  if (!app.CreateModelQueryers("HX5E.so")) {
    std::fprintf(stderr, "the HX5E model library was not found\n");
    return 1;
  }
  FakeDocumentHost host;
  host.services = &app;
  NoSender sender;
  CElemMonWindow::Hooks hooks;
  hooks.context = [&app] {
    tagElemBatchContext context;
    context.model.hardware = app.GetHardwareQueryer();
    context.model.instructions = app.GetInstructionQueryer();
    return context;
  };
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("Element monitor table (HX5E)\n");

  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 450));
  frame->Show();
  CElemMonArray longRows, shortRows;
  auto start = Clock::now();
  FillRows(longRows, 10000);
  auto* longTable = new CElemMonWindow(frame, longRows, sender, hooks);
  longTable->SetSize(frame->GetClientSize());
  Paint(frame);
  Report("open and fill 10,000 rows", Milliseconds(start), 500);

  CMonitElemBuffer buffer;
  longTable->GetSheet().SetMonitorMode(true);
  const double longTick = TickMilliseconds(longTable->GetSheet(), buffer);
  longTable->Destroy();

  FillRows(shortRows, 20);
  auto* shortTable = new CElemMonWindow(frame, shortRows, sender, hooks);
  shortTable->SetSize(frame->GetClientSize());
  Paint(frame);
  shortTable->GetSheet().SetMonitorMode(true);
  const double shortTick = TickMilliseconds(shortTable->GetSheet(), buffer);
  int top = 0, bottom = -1;
  shortTable->GetVisibleRows(&top, &bottom);
  std::printf("rows on screen: %d\n", bottom - top + 1);
  Report("one monitoring tick, 10,000 rows", longTick, 2);
  Report("one monitoring tick, 20 rows", shortTick, 2);
  std::printf("%-44s %9.2f      (aim < 1.2)%s\n", "long tick / short tick", longTick / shortTick,
              longTick / shortTick < 1.2 ? "" : "   MISSED");
  frame->Destroy();
  wxEntryCleanup();
  return 0;
}
