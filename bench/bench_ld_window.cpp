// The ladder window on 10 and on 10,000 networks, driven as the user drives
// it: each action goes in as the event a key press or command sends (to the
// canvas, the entry box or the main frame), through the view and the
// document, and is timed until the window has painted its next frame and
// handled its idle-time updates. Also times opening and saving the unit and
// the memory the open unit takes. Prints every figure beside its aim.
// Run under a display from the program folder:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bin/bench_ld_window [rounds]
#include <malloc.h>
#include <time.h>
#include <wx/app.h>
#include <wx/docview.h>
#include <wx/evtloop.h>
#include <wx/filename.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LDBenchProgram.h"
#include "bench/BenchFrameProject.h"
#include "bench/BenchTiming.h"
#include "app/common/CommandIds.h"
#include "app/services/AppServices.h"
#include "app/startup/DocTemplates.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/entry/LDManualInputDlg.h"
#include "editors/ld/view/LDCanvas.h"
#include "editors/ld/view/LDCommandIds.h"
#include "editors/ld/view/LDView.h"
#include "mainframe/MainFrame.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kSaveCommand = 57603;
constexpr double kFrameAimMs = 16.0;
constexpr double kRatioAim = 1.2;
constexpr double kFileAimMs = 250.0;
constexpr double kMemoryAimKB = 4.0;

double ThreadMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Bytes the heap has handed out and not taken back.
double HeapKilobytes() { return mallinfo2().uordblks / 1024.0; }

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The figures of one program length: milliseconds per action and round.
struct tagFigures {
  std::map<std::string, std::vector<double>> times;
  double memoryKBPerNetwork = 0;
};
}  // namespace

class CLadderWindowBenchApp : public wxApp {
 public:
  bool OnInit() override {
    g_fInstallCommandIdAssertFilter();  // as the program: its command ids pass 0x7FFF
    m_rounds = argc > 1 ? std::max(1, std::atoi(argv[1].utf8_str())) : 9;
    m_ok = Run();
    return true;
  }
  int OnRun() override { return m_ok ? 0 : 1; }

 private:
  bool Run() {
    wxEventLoopActivator active(&m_loop);
    bool ok = m_project.Open("vv-bench-ldwin", "HX5", 0) && m_services.GetFilePathById(1, &m_unitPath);
    if (!ok) std::fprintf(stderr, "bench_ld_window: cannot make the benchmark project\n");
    m_frame = m_project.frame;
    m_frame->SetSize(1280, 1000);
    m_frame->Show();
    Settle();
    tagFigures small, large;
    // Interleaved, so that the machine's other work falls on both alike.
    for (int round = 0; ok && round < m_rounds; ++round) ok = Measure(10, small) && Measure(10000, large);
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

  // Pending events, the paint of what was invalidated (the toolkit paints
  // on its frame clock: the loop waits for it, asleep), and one idle pass
  // (the menus' and toolbars' update handlers).
  void Frame() {
    const int paints = m_paints;
    ProcessPendingEvents();
    for (const auto start = Clock::now(); m_canvas && m_paints == paints && g_fBenchMilliseconds(start) < 200;)
      m_loop.DispatchTimeout(20);
    ProcessPendingEvents();
    ProcessIdle();
  }

  // The user-interface thread's time from the input to the painted frame:
  // what keeps the window busy (waiting for the frame clock is not work).
  double Timed(const std::function<void()>& action) {
    const int paints = m_paints;
    const double start = ThreadMilliseconds();
    action();
    Frame();
    const double ms = ThreadMilliseconds() - start;
    if (m_paints == paints) m_unpainted.insert(m_current);
    return ms;
  }

  void Key(int code, bool ctrl = false) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = code;
    event.SetControlDown(ctrl);
    event.SetEventObject(m_canvas);
    m_canvas->ProcessWindowEvent(event);
  }

  // The first letter opens the entry box; the rest is typed there and
  // Enter (timed) places the line.
  double TypeLine(const wxString& line) {
    wxKeyEvent ch(wxEVT_CHAR);
    ch.m_keyCode = line[0].GetValue();
    ch.m_uniChar = line[0].GetValue();
    ch.SetEventObject(m_canvas);
    m_canvas->ProcessWindowEvent(ch);
    Frame();
    CLDManualInputDlg* entry = m_view->GetEntry();
    if (!entry || !entry->IsOpen()) {
      m_failed = "the entry box did not open";
      return 0;
    }
    entry->GetEdit()->ChangeValue(line);
    entry->GetEdit()->SetInsertionPointEnd();
    bool placed = false;
    const double ms = Timed([&] { placed = entry->Confirm(); });
    if (!placed) m_failed = "the entry box refused " + line.ToStdString();
    return ms;
  }

  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    event.SetEventObject(m_frame);
    m_frame->ProcessWindowEvent(event);
  }

  bool Attach(wxDocument* doc) {
    m_doc = dynamic_cast<CLDDoc*>(doc);
    m_view = m_doc ? dynamic_cast<CLDView*>(m_doc->GetLDView()) : nullptr;
    m_canvas = m_view ? m_view->GetCanvas() : nullptr;
    if (!m_canvas) return false;
    m_canvas->Bind(wxEVT_PAINT, [this](wxPaintEvent& e) {
      ++m_paints;
      e.Skip();
    });
    return true;
  }

  bool Measure(int networks, tagFigures& figures) {
    auto& t = figures.times;
    const auto timed = [&](const std::string& name, const std::function<void()>& action) {
      m_current = name;
      t[name].push_back(Timed(action));
    };
    {
      CLDData program;
      BuildBenchLadder(program, networks);
      if (!program.SaveFile(m_unitPath)) return Fail("cannot write the unit");
    }
    // Open: double-click in the project tree; the document loads and the
    // window shows its first frame.
    const double before = HeapKilobytes();
    auto start = Clock::now();
    wxDocument* opened = m_services.OpenProjectFile(1);
    if (!Attach(opened)) return Fail("the main unit did not open as a ladder");
    Frame();
    t["open: to the first frame"].push_back(g_fBenchMilliseconds(start));
    figures.memoryKBPerNetwork = (HeapKilobytes() - before) / networks;
    timed("open: a frame after", [this] { m_canvas->Refresh(false); });

    // A blank row in the middle of the program for the new rung.
    const int row = 2 * (networks / 2);
    m_doc->SetCursorCell(row, 0, true);
    Command(ldcmd::kInsertRow);
    m_doc->SetCursorCell(row, 0, true);
    Frame();
    m_current = "insert a contact (Enter)";
    t[m_current].push_back(TypeLine("LD X7"));
    m_current = "insert a coil (Enter)";
    t[m_current].push_back(TypeLine("OUT Y7"));
    timed("undo (Ctrl+Z)", [this] { Command(ldcmd::kUndo); });
    timed("Ctrl+End", [this] { Key(WXK_END, true); });
    double slowest = 0;
    m_current = "Page Up (slowest of 20)";
    for (int i = 0; i < 20; ++i) slowest = std::max(slowest, Timed([this] { Key(WXK_PAGEUP); }));
    t[m_current].push_back(slowest);
    timed("Ctrl+Home", [this] { Key(WXK_HOME, true); });

    // Save: the file written, then the first frame (network numbers shown).
    start = Clock::now();
    Command(kSaveCommand);
    Frame();
    t["save: to the first frame"].push_back(g_fBenchMilliseconds(start));
    timed("save: a frame after", [this] { m_canvas->Refresh(false); });
    if (m_doc->HasUnsavedChanges()) return Fail("the save did not take");
    // An edit, and the undo back to the saved state.
    m_doc->SetCursorCell(row, 1, true);
    Frame();
    TypeLine("AND X6");
    timed("undo to the saved state", [this] { Command(ldcmd::kUndo); });
    if (m_doc->HasUnsavedChanges()) return Fail("the undo did not reach the saved state");

    if (!m_failed.empty()) return Fail(m_failed);
    m_doc->MarkSaved();
    m_project.manager->CloseDocument(m_doc, true);
    m_doc = nullptr;
    m_view = nullptr;
    m_canvas = nullptr;
    Settle();
    return true;
  }

  // The aims are judged on the medians: the best round alone favours
  // whichever program had the luckiest one.
  void Report(const tagFigures& small, const tagFigures& large) {
    std::printf("ladder window over %d rounds: actions in ms of the user-interface thread from the input\n"
                "to the painted frame, open and save in ms of wall time; median (best round)\n",
                m_rounds);
    std::printf("%-26s %16s %16s %6s   %s\n", "action", "10 networks", "10,000", "ratio", "aim");
    bool met = true;
    for (const auto& [name, values] : large.times) {
      const std::vector<double>& smallValues = small.times.at(name);
      const double a = Median(smallValues);
      const double b = Median(values);
      const bool file = name == "open: to the first frame" || name == "save: to the first frame";
      const double limit = file ? kFileAimMs : kFrameAimMs;
      // Below a millisecond or so the ratio is noise: 1 ms over is taken as within.
      const bool ok = b <= limit && (file || b <= a * kRatioAim || b - a <= 1.0);
      met = met && ok;
      std::printf("%-26s %7.2f (%6.2f) %7.2f (%6.2f) %6.2f   <= %.0f ms%s: %s\n", name.c_str(), a,
                  *std::min_element(smallValues.begin(), smallValues.end()), b,
                  *std::min_element(values.begin(), values.end()), a > 0 ? b / a : 0.0, limit,
                  file ? "" : ", ratio <= 1.2 (or +1 ms)", ok ? "met" : "NOT met");
    }
    std::printf("%-26s %16.2f %16.2f %6s   <= %.1f KB a network: %s\n", "heap of the open unit (KB/n.)",
                small.memoryKBPerNetwork, large.memoryKBPerNetwork, "", kMemoryAimKB,
                large.memoryKBPerNetwork <= kMemoryAimKB ? "met" : "NOT met");
    for (const std::string& name : m_unpainted) std::printf("note: %s painted nothing\n", name.c_str());
    std::printf("all aims %s\n", met && large.memoryKBPerNetwork <= kMemoryAimKB ? "met" : "NOT met");
  }

  bool Fail(const std::string& why) {
    std::fprintf(stderr, "bench_ld_window: %s\n", why.c_str());
    return false;
  }

  wxGUIEventLoop m_loop;
  int m_rounds = 9;
  bool m_ok = false;
  wxString m_unitPath;
  CBenchFrameProject m_project;
  CAppServices& m_services = m_project.services;
  CMainFrame* m_frame = nullptr;
  CLDDoc* m_doc = nullptr;
  CLDView* m_view = nullptr;
  CLDCanvas* m_canvas = nullptr;
  int m_paints = 0;
  std::set<std::string> m_unpainted;
  std::string m_current;
  std::string m_failed;
};

wxIMPLEMENT_APP_NO_MAIN(CLadderWindowBenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
