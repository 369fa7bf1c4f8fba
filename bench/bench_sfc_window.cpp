// The chart window driven as the user drives it: a chart of 50 and of 1,000
// steps is built through the view's commands (steps, transitions, branches),
// a 500-element block is pasted, a row is inserted and deleted at the top,
// and then everything is undone. Each command goes in as the menu event the
// frame passes on, through the view and the document, and is timed until
// the window has painted its next frame and handled its idle-time updates.
// Prints every figure beside its aim.
// Run under a display from the program folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_sfc_window [rounds [large steps]]
// A smaller large chart keeps an instruction-count run (callgrind) short.
#include <time.h>
#include <wx/app.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/common/Clipboard.h"
#include "app/common/CommandIds.h"
#include "bench/BenchFrameProject.h"
#include "bench/BenchTiming.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCCanvas.h"
#include "editors/sfc/view/SFCEditCommands.h"
#include "editors/sfc/view/SFCView.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kCommandAimMs = 50.0;
constexpr double kRatioAim = 1.2;
constexpr int kBlockElements = 500;
// The yardstick chart is twice as high as the window, so that most of its
// commands paint a full window as those on the large chart do; a 10-step
// chart filled half the window and painted fewer elements per frame.
constexpr int kSmallSteps = 50;

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A block of steps and transitions, two columns wide.
std::vector<uint8_t> BlockClip() {
  CSFCElemList block;
  for (int i = 0; i < kBlockElements; ++i) {
    const tagSFCCoordinate cell{i / 2, i % 2};
    const wxString text = wxString::Format("S%d", 500 + i);
    block.push_back(CSFCElemBase::CreateElem(i % 4 < 2 ? SFC_ELEM_STEP : SFC_ELEM_TRANSITION, &cell,
                                             i % 4 < 2 ? &text : nullptr));
  }
  return block.ToClipBytes();
}

// Milliseconds of each command kind, every run of it.
using tagFigures = std::map<std::string, std::vector<double>>;
}  // namespace

class CChartWindowBenchApp : public wxApp {
 public:
  bool OnInit() override {
    g_fInstallCommandIdAssertFilter();
    m_rounds = argc > 1 ? std::max(1, std::atoi(argv[1].utf8_str())) : 3;
    m_largeSteps = argc > 2 ? std::max(10, std::atoi(argv[2].utf8_str())) : 1000;
    m_ok = Run();
    return true;
  }
  int OnRun() override { return m_ok ? 0 : 1; }

 private:
  bool Run() {
    wxEventLoopActivator active(&m_loop);
    bool ok = m_project.Open("vv-bench-sfcwin", "HX5", 2);
    if (!ok) std::fprintf(stderr, "bench_sfc_window: cannot make the benchmark project\n");
    // Jumps and resets are not inserted here; no dialog is wanted.
    CResourceCenter::m_pSimpleDatas->Write("bShowRetJumpDlg", false);
    m_frame = m_project.frame;
    m_frame->SetSize(1280, 1000);
    m_frame->Show();
    Settle();
    tagFigures small, large;
    for (int round = 0; ok && round < m_rounds; ++round) ok = Measure(kSmallSteps, small) && Measure(m_largeSteps, large);
    if (ok) Report(small, large);
    m_project.Close();
    return ok;
  }

  void Settle() {
    for (int i = 0; i < 5; ++i) {
      ProcessPendingEvents();
      Yield(true);
    }
  }

  // Waits for the paint that follows an input given when `paints` frames
  // had been painted (the view may paint at once, while scrolling).
  void Frame(int paints) {
    ProcessPendingEvents();
    const auto start = Clock::now();
    while (m_canvas && m_paints == paints && g_fBenchMilliseconds(start) < 200) m_loop.DispatchTimeout(20);
    if (m_paints == paints) ++m_unpainted;
    ProcessPendingEvents();
    ProcessIdle();
  }

  void Frame() { Frame(m_paints); }

  double Command(int id) {
    const int paints = m_paints;
    const double start = ThreadMilliseconds();
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
    Frame(paints);
    return ThreadMilliseconds() - start;
  }

  bool Measure(int steps, tagFigures& t) {
    m_doc = dynamic_cast<CSFCDoc*>(m_project.services.OpenProjectFile(m_project.services.GetFileList()->front().nId));
    auto* view = m_doc ? dynamic_cast<CSFCView*>(m_doc->GetSFCView()) : nullptr;
    CSFCCanvas* canvas = view ? view->GetCanvas() : nullptr;
    if (!canvas) return Fail("the main unit did not open as a chart");
    if (canvas != m_canvas)
      canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
        ++m_paints;
        e.Skip();
      });
    m_canvas = canvas;
    m_visibleRows = canvas->GetClientSize().y / CSFCElemBase::GetHeight();
    Frame();
    view->GetLogic()->SetCursorCell(0, 0);
    t["initial step"].push_back(Command(sfccmd::kInitialStep));
    // A step and its transition each, a selection branch every tenth step.
    for (int s = 0; s < steps; ++s) {
      t["transition"].push_back(Command(sfccmd::kTransition));
      t["step"].push_back(Command(sfccmd::kStep));
      if (s % 10 == 9) t["selection branch"].push_back(Command(sfccmd::kSelectBranch));
    }
    const int lastRow = m_doc->GetLastRow();
    if (lastRow < 2 * steps) return Fail("the chart was not built");
    g_fClipboard().SetData(kSFCClipFormat, BlockClip());
    view->GetLogic()->SetCursorCell(view->GetLogic()->GetCursorRow() + 1, 0);
    t["paste 500 elements"].push_back(Command(sfccmd::kPaste));
    if (m_doc->GetSFCMap()->GetCount() < 2 * steps + kBlockElements)
      return Fail("the block was not pasted");
    view->GetLogic()->SetCursorCell(0, 0);
    t["insert row at the top"].push_back(Command(sfccmd::kInsertRow));
    view->GetLogic()->SetCursorCell(0, 0);
    t["delete row at the top"].push_back(Command(sfccmd::kDeleteRow));
    // As far back as the history reaches (its last thousand commands).
    int undone = 0;
    for (; m_doc->CanUndo(); ++undone) t["undo"].push_back(Command(sfccmd::kUndo));
    m_undone[steps] = undone;
    // The next round starts from an empty chart with an empty history.
    CSFCElemList rest;
    for (const auto& [key, element] : *m_doc->GetSFCMap()) rest.push_back(element);
    if (!rest.empty()) m_doc->DeleteElements(rest);
    m_doc->GetHistory().ClearAll();
    m_doc->GetHistory().MarkSaved();
    m_doc->Modify(false);
    Settle();
    return true;
  }

  void Report(const tagFigures& small, const tagFigures& large) {
    std::printf("chart window over %d rounds: commands in ms of the user-interface thread from the menu event\n"
                "to the painted frame; median (slowest)\n", m_rounds);
    const std::string largeName = wxString::Format("%d steps", m_largeSteps).utf8_string();
    const std::string smallName = wxString::Format("%d steps", kSmallSteps).utf8_string();
    std::printf("%-22s %18s %18s %6s   %s\n", "command", smallName.c_str(), largeName.c_str(), "ratio", "aim");
    bool met = true;
    for (const auto& [name, values] : large) {
      const std::vector<double>& few = small.at(name);
      const double a = Median(few), b = Median(values);
      const double slowest = *std::max_element(values.begin(), values.end());
      const bool rows = name.find("row") != std::string::npos;
      // Below a millisecond or so the ratio is noise: 1 ms over is taken as within.
      const bool ok = slowest <= kCommandAimMs && (rows || b <= a * kRatioAim || b - a <= 1.0);
      met = met && ok;
      std::printf("%-22s %8.2f (%7.2f) %8.2f (%7.2f) %6.2f   every one <= %.0f ms%s: %s\n", name.c_str(), a,
                  *std::max_element(few.begin(), few.end()), b, slowest, a > 0 ? b / a : 0.0, kCommandAimMs,
                  rows ? "" : ", ratio <= 1.2 (or +1 ms)", ok ? "met" : "NOT met");
    }
    for (const auto& [steps, undone] : m_undone)
      std::printf("%d steps: %d commands undone (the history holds %u)\n", steps, undone, CSFCDoc::kHistoryCapacity);
    std::printf("the window shows %d chart rows; the yardstick chart has %d\n", m_visibleRows, 2 * kSmallSteps + 1);
    if (m_unpainted) std::printf("note: %d commands painted nothing\n", m_unpainted);
    std::printf("all aims %s\n", met ? "met" : "NOT met");
  }

  bool Fail(const std::string& why) {
    std::fprintf(stderr, "bench_sfc_window: %s\n", why.c_str());
    return false;
  }

  wxGUIEventLoop m_loop;
  int m_rounds = 3;
  int m_largeSteps = 1000;
  bool m_ok = false;
  CBenchFrameProject m_project;
  CMainFrame* m_frame = nullptr;
  CSFCDoc* m_doc = nullptr;
  CSFCCanvas* m_canvas = nullptr;
  int m_paints = 0;
  int m_unpainted = 0;
  int m_visibleRows = 0;
  std::map<int, int> m_undone;  // by chart steps, of the last round
};

wxIMPLEMENT_APP_NO_MAIN(CChartWindowBenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
