// One monitoring tick of the chart window while the controller is monitored:
// the watch list filled (made dirty each tick, the costly case), the values
// taken from a monitor buffer the controller filled, and the redraw of the
// visible area up to the painted frame. The window shows over 200 steps
// (ten columns of twenty-odd) of a 1,000-step chart, against a chart just
// long enough to fill the same screen, so that both ticks draw and watch the
// same number of steps and their ratio shows only what grows with the
// chart's length. Thread time of the user-interface thread, median of
// interleaved rounds. Run under a display from the program folder:
// xvfb-run -a -s "-screen 0 1600x1200x24" build/bin/bench_sfc_monitor [rounds [240|1000 [0|1]]]
// Instructions of the steady ticks: valgrind --tool=callgrind with
// --toggle-collect for CSFCDoc::FillWatchBuffer, CSFCDoc::ReadWatchBuffer,
// CSFCDoc::RedrawMonitorValues and CSFCMonitorBenchApp::PaintTick, three
// rounds of one chart and mode, and --dump-before=CSFCMonitorBenchApp::Measure*:
// the last dump holds the third round. The first round's ticks also make
// the images the window keeps of the elements, once for each look.
#include <time.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/BenchFrameProject.h"
#include "app/common/CommandIds.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCView.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kTickAimMs = 2.0;
constexpr double kRatioAim = 1.2;
constexpr int kColumns = 10;
constexpr int kTicksPerRound = 50;
constexpr int kScreenfulSteps = kColumns * 24;  // one row more than the window shows
constexpr int kLongChartSteps = 1000;

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Steps on even rows, transitions between, `steps` spread over the columns.
CSFCElemList MakeChart(int steps) {
  CSFCElemList list;
  for (int i = 0; i < steps; ++i) {
    const int column = i % kColumns, row = 2 * (i / kColumns);
    const tagSFCCoordinate step{row, column}, transition{row + 1, column};
    const wxString name = i < kColumns ? wxString::Format("S%d", i) : wxString::Format("S%d", 20 + i);
    list.push_back(CSFCElemBase::CreateElem(i < kColumns ? SFC_ELEM_INITIAL_STEP : SFC_ELEM_STEP, &step, &name));
    const wxString condition = "next";
    list.push_back(CSFCElemBase::CreateElem(SFC_ELEM_TRANSITION, &transition, &condition));
  }
  return list;
}
}  // namespace

class CSFCMonitorBenchApp : public wxApp {
 public:
  bool OnInit() override {
    // An optional round count and chart length: one round of one chart is
    // what an instruction count under callgrind needs.
    if (argc > 1) m_rounds = std::max(1, static_cast<int>(std::strtol(argv[1].c_str(), nullptr, 10)));
    if (argc > 2) m_only = static_cast<int>(std::strtol(argv[2].c_str(), nullptr, 10));
    if (argc > 3) m_onlyMode = static_cast<int>(std::strtol(argv[3].c_str(), nullptr, 10));
    g_fInstallCommandIdAssertFilter();  // as the program: its command ids pass 0x7FFF
    m_ok = Run();
    return true;
  }
  int OnRun() override { return m_ok ? 0 : 1; }

 private:
  bool Run() {
    wxEventLoopActivator active(&m_loop);
    if (!m_project.Open("vv-bench-sfcmon", "HX5", 2)) {
      std::fprintf(stderr, "bench_sfc_monitor: cannot make the benchmark project\n");
      return false;
    }
    m_frame = m_project.frame;
    m_frame->SetSize(1400, 1200);
    m_frame->Show();
    m_doc = dynamic_cast<CSFCDoc*>(m_project.services.OpenProjectFile(m_project.services.GetFileList()->front().nId));
    CSFCView* view = m_doc ? dynamic_cast<CSFCView*>(m_doc->GetSFCView()) : nullptr;
    m_canvas = view ? view->GetCanvas() : nullptr;
    if (!m_canvas) {
      std::fprintf(stderr, "bench_sfc_monitor: the chart window did not open\n");
      return false;
    }
    m_canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
      ++m_paints;
      e.Skip();
    });
    m_view = view;
    m_frame->SetMonitoring(true);
    m_frame->BroadcastMonitorMode(1);
    for (bool everyStep : {false, true}) {
      if (m_onlyMode >= 0 && m_onlyMode != static_cast<int>(everyStep)) continue;
      m_everyStep = everyStep;
      std::vector<double> small, large, watchList;
      int shownSmall = 0, shownLarge = 0;
      for (int round = 0; round < m_rounds; ++round) {
        if (m_only != kLongChartSteps) small.push_back(Measure(kScreenfulSteps, shownSmall, watchList));
        if (m_only != kScreenfulSteps) large.push_back(Measure(kLongChartSteps, shownLarge, watchList));
      }
      const double s = Median(small), l = Median(large);
      std::printf("%s\n", everyStep ? "every shown step changes each tick:" : "the active step of each column moves each tick:");
      std::printf("  tick, %d-step chart (%d steps shown):   %.3f ms (aim < %.1f ms)\n", kScreenfulSteps, shownSmall, s,
                  kTickAimMs);
      std::printf("  tick, %d-step chart (%d steps shown):  %.3f ms (aim < %.1f ms)\n", kLongChartSteps, shownLarge, l,
                  kTickAimMs);
      if (s > 0 && l > 0)
        std::printf("  ratio %d / %d steps: %.2f (aim <= %.2f)\n", kLongChartSteps, kScreenfulSteps, l / s, kRatioAim);
      // The rest of a tick is the paint: the chart's and its parent windows'.
      std::printf("  of a tick, the watch list (fill and read): %.3f ms\n", Median(watchList));
    }
    m_frame->SetMonitoring(false);
    m_frame->BroadcastMonitorMode(0);
    m_doc->GetHistory().MarkSaved();
    m_doc->Modify(false);
    m_project.Close();
    return true;
  }

  void Frame() {
    const int paints = m_paints;
    ProcessPendingEvents();
    for (const auto start = Clock::now();
         m_paints == paints && std::chrono::duration<double, std::milli>(Clock::now() - start).count() < 200;)
      m_loop.DispatchTimeout(20);
    ProcessPendingEvents();
  }

  // A tick's frame on its own, so that an instruction count can take the
  // steady ticks apart from the chart's set-up (--toggle-collect).
  [[gnu::noinline]] void PaintTick() { Frame(); }

  // Milliseconds of one tick on a chart of `steps` steps; the milliseconds
  // of each tick's fill and read are added to `watchList`.
  double Measure(int steps, int& shown, std::vector<double>& watchList) {
    CSFCElemList all;
    for (const auto& [key, element] : *m_doc->GetSFCMap()) all.push_back(element);
    if (!all.empty()) m_doc->DeleteElements(all);
    CSFCElemList chart = MakeChart(steps);
    m_doc->AddElements(chart);
    m_doc->GetHistory().ClearAll();
    // The new chart painted whole before the first tick, however slowly the
    // program runs (under callgrind the frame's wait runs out first).
    m_canvas->Update();
    Frame();
    CMonitElemBuffer* buffer = m_frame->GetMonitorBuffer();
    std::vector<double> ticks;
    for (int i = 0; i < kTicksPerRound; ++i) {
      m_doc->SetWatchListDirty(true);
      const double start = ThreadMilliseconds();
      m_doc->FillWatchBuffer(buffer);
      const double filled = ThreadMilliseconds();
      // The controller's answer, outside the timed work: in each column the
      // active step moves one down (the chart running), or every step
      // changes (the worst case).
      for (const auto& [key, entry] : buffer->GetWatchedElements()) {
        const long number = CSFCElemBase::GetStepNumber(entry->strElemName);
        const int index = number < kColumns ? static_cast<int>(number) : static_cast<int>(number) - 20;
        // The active row walks the screen's rows on both charts alike.
        const int row = index / kColumns, rows = kScreenfulSteps / kColumns;
        const bool on = m_everyStep ? (index + i) % 2 == 0 : row == i % rows;
        buffer->StoreWords(key, {uint16_t(on)});
      }
      const double answered = ThreadMilliseconds();
      m_doc->ReadWatchBuffer(buffer);
      const double read = ThreadMilliseconds();
      m_doc->RedrawMonitorValues();
      PaintTick();
      ticks.push_back((filled - start) + (ThreadMilliseconds() - answered));
      watchList.push_back((filled - start) + (read - answered));
    }
    shown = 0;
    for (const auto& [key, element] : m_view->GetVisibleElems()) shown += element->IsStep();
    return Median(ticks);
  }

  wxEventLoop m_loop;
  CBenchFrameProject m_project;
  CMainFrame* m_frame = nullptr;
  CSFCDoc* m_doc = nullptr;
  CSFCView* m_view = nullptr;
  CSFCCanvas* m_canvas = nullptr;
  int m_paints = 0;
  bool m_everyStep = false;
  bool m_ok = false;
  int m_rounds = 7;
  int m_only = 0;  // both charts
  int m_onlyMode = -1;  // 0: the active steps move, 1: every step changes; -1: both
};

wxIMPLEMENT_APP_NO_MAIN(CSFCMonitorBenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
