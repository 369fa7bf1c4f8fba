// The element monitor table on 10,000 rows: opening its view and filling
// its grid, and one monitoring tick (the document registers the visible
// rows with the monitor buffer, shows their values, the grid is painted)
// for that table and for a 20-row one.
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
#include "tables/mon/ElemMonDoc.h"
#include "tables/mon/ElemMonTableView.h"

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

void FillRows(CElemMonArray& rows, int count) {
  for (int i = 0; i < count; ++i) rows.AddElem(wxString::Format("D%d", i % 8000), 4);
}

// A table's document and view with `count` rows, its grid in `frame`.
CElemMonTableView* OpenTable(wxFrame* frame, int count) {
  auto* doc = new CElemMonDoc;
  FillRows(*doc->GetData().GetElemMonArray(), count);
  auto* view = new CElemMonTableView;
  view->SetDocument(doc);
  wxWindow* window = view->CreateTableWindow(frame);
  window->SetSize(frame->GetClientSize());
  return view;
}

// The document goes with its last view.
void CloseTable(CElemMonTableView* view) {
  view->GetWindow()->Destroy();
  delete view;
}

// Mean of many ticks as the monitoring timers run them: the watch list
// registered again (as after a scroll), the values shown, the grid painted.
double TickMilliseconds(wxFrame* frame, CElemMonTableView* view, CMonitElemBuffer& buffer) {
  constexpr int kTicks = 1000;
  auto* doc = static_cast<CElemMonDoc*>(view->GetDocument());
  const auto start = Clock::now();
  for (int i = 0; i < kTicks; ++i) {
    doc->SetWatchListDirty(true);
    doc->FillWatchBuffer(&buffer);
    doc->ReadWatchBuffer(&buffer);
    view->GetWindow()->Refresh();
    Paint(frame);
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
  host.monitoring = true;
  CElemMonWindow::Hooks hooks;
  hooks.context = [&app] {
    tagElemBatchContext context;
    context.model.hardware = app.GetHardwareQueryer();
    context.model.instructions = app.GetInstructionQueryer();
    return context;
  };
  g_fSetElemMonTableHooks(hooks);
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  std::printf("Element monitor table (HX5E)\n");

  auto* frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 450));
  frame->Show();
  auto start = Clock::now();
  CElemMonTableView* longTable = OpenTable(frame, 10000);
  Paint(frame);
  Report("open and fill 10,000 rows", Milliseconds(start), 500);

  CMonitElemBuffer buffer;
  const double longTick = TickMilliseconds(frame, longTable, buffer);
  CloseTable(longTable);

  CElemMonTableView* shortTable = OpenTable(frame, 20);
  Paint(frame);
  const double shortTick = TickMilliseconds(frame, shortTable, buffer);
  int top = 0, bottom = -1;
  shortTable->GetWindow()->GetVisibleRows(&top, &bottom);
  std::printf("rows on screen: %d\n", bottom - top + 1);
  Report("one monitoring tick, 10,000 rows", longTick, 2);
  Report("one monitoring tick, 20 rows", shortTick, 2);
  std::printf("%-44s %9.2f      (aim < 1.2)%s\n", "long tick / short tick", longTick / shortTick,
              longTick / shortTick < 1.2 ? "" : "   MISSED");
  CloseTable(shortTable);
  frame->Destroy();
  wxEntryCleanup();
  return 0;
}
