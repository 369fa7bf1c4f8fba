// The monitoring cycle against the simulated controller over loopback TCP:
// a ladder view showing 200 monitored elements and 100 rows in the element
// monitor pane, refreshed by the frame's own timers for a while (seconds as
// the first argument; 10 by default). Prints the achieved read period
// against the 50 ms timer, the bytes per read cycle and the CPU used (the
// user-interface thread alone, and the whole process, which also serves and
// steps the simulated controller). Run under a display from the program
// folder: xvfb-run -a build/bin/bench_monitor [seconds].
// Then the same monitoring against a controller that takes 0.1 s and 0.5 s
// to answer: how long a force takes from the click to its result line, how
// long a waiting command (PLC information) takes, what is left queued when
// monitoring stops, and the longest time the window's loop was held.
#include <sys/resource.h>
#include <time.h>
#include <wx/app.h>
#include <wx/file.h>
#include <wx/filename.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/common/CommandIds.h"
#include "app/testing/EventGaps.h"
#include "app/services/AppServices.h"
#include "bench/BenchFrameProject.h"
#include "editors/ld/LDDoc.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/base/EventIds.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/link/ControllerLink.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/link/sim/server/PlcSimServer.h"
#include "platform/link/sim/server/SimControllerTarget.h"
#include "platform/link/tests/ElementMaps.h"
#include "platform/link/tests/TcpLinkSetup.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/ModelCatalog.h"

namespace {
using Clock = std::chrono::steady_clock;
// Twenty rows of ten make the 200 ladder elements. The contacts use M0 to M198 and skip every
// number ending in 9, because that column holds the row's Y coil.
constexpr int kLadderRows = 20;
constexpr int kElementsPerRow = 10;  // 9 contacts and a coil
constexpr int kPaneRows = 100;
// Used only for the printed verdict; changing it does not change the frame's timer.
constexpr double kTimerPeriodMs = 50.0;

// The compiled program and the controller's are taken to agree: the bench
// measures the cycle, not the program check.
class Agreed : public ICodeChecksums, public IControllerProgramCheck, public ICompiledFilesAge {
 public:
  // Both sums are 1, the value ProgramValidate reports for the controller, so the two sides
  // compare equal.
  bool GetChecksums(const wxString&, uint16_t sums[2]) override {
    sums[0] = sums[1] = 1;
    return true;
  }
  long ProgramValidate(uint16_t* checksum) override {
    *checksum = 1;
    return 1;
  }
  bool IsAnyFileTired(const std::vector<tagProjFileEntry>&, const wxString&, bool) override { return false; }
};

// Counts the calling thread only, so the two readings that are subtracted must come from the same
// thread; SetUp and Finish both run on the user-interface thread.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec + t.tv_nsec / 1e9;
}

// User plus system time summed over all threads, the scan stepper included.
double ProcessCpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_utime.tv_usec / 1e6 + u.ru_stime.tv_sec + u.ru_stime.tv_usec / 1e6;
}

// Gives the instruction for one ladder cell: row 2 yields "LD M20" in column 0 and "AND M23" in
// column 3, and row 10 yields "OUT Y12" in column 9.
std::string Row(int row, int column) {
  const int m = row * kElementsPerRow + column;
  if (column == kElementsPerRow - 1) {
    char octal[8];
    std::snprintf(octal, sizeof octal, "%o", row);  // Y numbers are octal
    return std::string("OUT Y") + octal;
  }
  return (column == 0 ? "LD M" : "AND M") + std::to_string(m);
}
}  // namespace

class CMonitorBenchApp : public wxApp {
 public:
  bool OnInit() override {
    g_fInstallCommandIdAssertFilter();  // as the program: its command ids pass 0x7FFF
    // An argument that is no number reads as 0 and is raised to the one-second minimum.
    m_seconds = argc > 1 ? std::max(1.0, std::atof(argv[1].utf8_str())) : 10.0;
    if (!SetUp()) {
      TearDown();  // OnExit runs only after a successful start
      return false;
    }
    return true;
  }
  int OnExit() override {
    TearDown();
    return wxApp::OnExit();
  }

 private:
  // Builds things in the order they depend on each other: project and ladder, controller program,
  // server, link, monitoring, and last the baselines. Any failure returns false, and OnInit then
  // tears down whatever exists.
  bool SetUp() {
    if (!m_project.Open("vv-bench-monitor", "HX5E", 0)) return Fail("cannot make the benchmark project");
    m_frame = m_project.frame;
    m_frame->SetSize(1600, 1100);
    m_frame->Show();
    auto* doc = dynamic_cast<CLDDoc*>(m_services.OpenProjectFile(1));
    if (!doc) return Fail("the main program did not open as a ladder");
    // The same lines go into the ladder and into the controller's image, so the elements on view
    // are those the running program uses.
    std::vector<std::string> program;
    for (int r = 0; r < kLadderRows; ++r)
      for (int c = 0; c < kElementsPerRow; ++c) {
        const std::string line = Row(r, c);
        program.push_back(line);
        tagCheckResult result;
        if (!m_services.GetILVerifier()->Verify(line, &result, 0)) return Fail("refused: " + line);
        // InsertElement is given no position, so the cursor has to be on the target cell first.
        doc->SetCursorCell(r, c);
        if (!doc->InsertElement(&result, nullptr, false, false)) return Fail("not placed: " + line);
      }
    for (int i = 0; i < kPaneRows; ++i) m_frame->AddToElementMonitor(wxString::Format("D%d", i), 2);
    const wxString release = m_services.GetDataManageCenter()->GetProjectPath() + "/Release";
    wxFileName::Mkdir(release, 0700, wxPATH_MKDIR_FULL);
    // This file holds only a short text; the image the controller runs is built from `program`
    // further down.
    wxFile(release + "/PLCAPP.UCD", wxFile::write).Write("code");
    m_frame->SetProgramCheckTools({&m_agreed, &m_agreed, &m_agreed});

    m_hardware = g_fNewHardwareQueryer(CModelCatalog::Instance().Hardware(g_fGetConfigPath(), "HX5E.so"));
    if (!m_hardware || !m_plc.Open(m_hardware, 12, 1, 100)) return Fail("no HX5E model library");
    // Run is tried only once the download has been accepted.
    if (m_plc.DownloadFile(SIM_FILE_UCD, CSimImageBuilder("HX5E").Main(program).Build()) != SIM_OK ||
        m_plc.Run() != SIM_OK)
      return Fail("the simulated controller refused the program");
    tagSimServerOptions options;
    wxString error;
    if (!m_server.Start(options, &error)) return Fail(error.ToStdString());
    // The link needs the port, which is asked for after the server has started.
    m_link = g_fNewLoopbackTcpLink(m_server.GetTcpPort(), m_frame);
    m_frame->SetLink(PROTOCAL_PROGRAM_PORT, LINK_TCP_PROGRAM_PORT);
    // The controller scans every millisecond meanwhile.
    m_stepper = std::thread([this] {
      while (!m_stop) {
        {
          // The step runs under the server's controller lock, because the server reaches the same
          // controller through m_target. The sleep lies outside the lock, so the server can get
          // its turn between scans.
          std::lock_guard<std::mutex> guard(m_server.ControllerLock());
          m_plc.Step(1000);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
      }
    });

    for (int i = 0; i < 10; ++i) Yield(true);  // laid out: the visible rows are known
    wxCommandEvent monitor(wxEVT_MENU, ID_MONITOR);
    m_frame->ProcessWindowEvent(monitor);
    // The menu command is a toggle, sent again in SlowLink to stop, so only the state shows that
    // it started monitoring.
    if (!m_frame->IsMonitoring()) return Fail("monitoring did not start");

    // Records the tick, not a finished read. Skip passes the event on to the frame's own handler;
    // without it the ticks would be counted but nothing refreshed.
    m_frame->Bind(wxEVT_TIMER, [this](wxTimerEvent& e) {
      m_reads.push_back(Clock::now());
      e.Skip();
    }, TIMER_WATCH_READ);
    m_frame->Bind(wxEVT_TIMER, [this](wxTimerEvent& e) {
      ++m_shows;
      e.Skip();
    }, TIMER_WATCH_SHOW);
    // Baselines that Finish subtracts, taken last so that the work of setting up stays out of the
    // figures.
    m_link->GetTraffic(&m_sent0, &m_received0);
    m_start = Clock::now();
    m_threadCpu0 = ThreadCpuSeconds();
    m_processCpu0 = ProcessCpuSeconds();
    // SetOwner comes before Bind because it gives the timer the id that Bind filters on.
    m_end.SetOwner(this);
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Finish(); }, m_end.GetId());
    // One shot: Finish runs events itself through SlowLink, and a repeating timer could enter it
    // again.
    m_end.StartOnce(static_cast<int>(m_seconds * 1000));
    return true;
  }

  // Takes every reading before it stops monitoring, so that neither the stop nor the flush counts.
  // It then prints the normal run, repeats the monitoring with slow answers and ends the main
  // loop.
  void Finish() {
    const double wall = std::chrono::duration<double>(Clock::now() - m_start).count();
    const double threadCpu = ThreadCpuSeconds() - m_threadCpu0;
    const double processCpu = ProcessCpuSeconds() - m_processCpu0;
    std::size_t sent = 0, received = 0;
    m_link->GetTraffic(&sent, &received);
    const int watched = m_frame->GetMonitorBuffer()->GetCount();
    m_frame->StopMonitoring();
    m_link->Flush();

    // Periods lie between neighbouring ticks, so n ticks give n - 1 of them and a single tick
    // gives none.
    std::vector<double> periods;
    for (std::size_t i = 1; i < m_reads.size(); ++i)
      periods.push_back(std::chrono::duration<double, std::milli>(m_reads[i] - m_reads[i - 1]).count());
    std::sort(periods.begin(), periods.end());
    // Picks an element of the sorted list without interpolating: with 200 periods, q = 0.95 gives
    // 0.95 * 199 = 189.05, hence index 189. An empty list gives 0.
    const auto at = [&](double q) { return periods.empty() ? 0.0 : periods[static_cast<std::size_t>(q * (periods.size() - 1))]; };
    double mean = 0;
    for (double p : periods) mean += p;
    if (!periods.empty()) mean /= periods.size();
    // At least 1, so that a run without ticks does not divide by zero.
    const double cycles = std::max<double>(1, m_reads.size());
    std::printf("watched elements: %d (ladder %d placed, pane %d rows; only visible ones are read)\n", watched,
                kLadderRows * kElementsPerRow, kPaneRows);
    std::printf("run: %.1f s, %zu read ticks, %d show ticks\n", wall, m_reads.size(), m_shows);
    // "Kept" allows the median ten percent over the timer, up to 55 ms.
    std::printf("read period: mean %.1f ms, median %.1f ms, p95 %.1f ms, max %.1f ms (timer %.0f ms): %s\n",
                mean, at(0.5), at(0.95), at(1.0), kTimerPeriodMs,
                at(0.5) <= kTimerPeriodMs * 1.1 ? "kept" : "NOT kept");
    std::printf("bytes per read cycle: %.0f sent, %.0f received\n", (sent - m_sent0) / cycles,
                (received - m_received0) / cycles);
    // The process figure adds up several threads and can therefore exceed 100%.
    std::printf("CPU: user-interface thread %.1f%%, whole process %.1f%% (incl. the simulated controller)\n",
                100 * threadCpu / wall, 100 * processCpu / wall);
    for (int delay : {100, 500}) SlowLink(delay);
    ExitMainLoop();
  }

  // Monitoring on a controller answering after `delay` ms.
  void SlowLink(int delay) {
    m_faults.nDelayMs = delay;
    CEventGaps gaps;
    // The default value stands for "no result yet" and is printed as -1.
    Clock::time_point answered{};
    const auto onResult = [&](CWindowMessageEvent& e) {
      answered = Clock::now();
      e.Skip();
    };
    m_frame->Bind(EVT_WINDOW_MESSAGE, onResult, WM_ELEM_WRITE_RESULT);
    wxCommandEvent monitor(wxEVT_MENU, ID_MONITOR);
    m_frame->ProcessWindowEvent(monitor);
    // Long enough for several answers: 800 ms at a delay of 100, 2000 ms at 500.
    g_fRunEventsFor(3 * delay + 500);
    const std::size_t queuedWhileMonitoring = m_link->QueuedJobs();

    const Clock::time_point click = Clock::now();
    // Returns at once; the result comes to the frame as a message, so events must run before
    // `answered` can be set.
    CCommunicater::Force(g_fNewElementMap({g_fTestElement("M0", 1, "ON")}), m_frame, nullptr, EXECUTE_RETURN_AT_ONCE, LEVEL_QUEUED);
    // Waits 700 ms or 1500 ms, well beyond the aims of 300 ms and 1100 ms, so a late answer is
    // still measured.
    g_fRunEventsFor(2 * delay + 500);
    const double forceMs = answered == Clock::time_point{} ? -1 : Ms(answered - click);

    tagZRDInfo info;
    const Clock::time_point asked = Clock::now();
    // Returns only when the command is done, so the clock around the call gives the whole wait.
    const long infoResult = CCommunicater::GetZRDInfo(&info, EXECUTE_WAIT, LEVEL_NORMAL);
    const double infoMs = Ms(Clock::now() - asked);
    g_fRunEventsFor(300);

    m_frame->ProcessWindowEvent(monitor);  // stop
    // Read before any further events run, so it shows what stopping itself leaves in the queue.
    const std::size_t queuedAtStop = m_link->QueuedJobs();
    g_fRunEventsFor(2 * delay + 200);
    // The handler refers to locals of this call and must not outlive it. Unbind finds it only
    // through the same named object, which is why it is not written inline.
    m_frame->Unbind(EVT_WINDOW_MESSAGE, onResult, WM_ELEM_WRITE_RESULT);

    std::printf("answers after %d ms (monitoring on the 50 ms timer):\n", delay);
    std::printf("  jobs queued while monitoring: %zu (aim: at most one read, one run-state poll, one scan time)\n",
                queuedWhileMonitoring);
    std::printf("  force, click to result: %.0f ms (aim: at most %d ms, the read in flight and its own answer)\n",
                forceMs, 2 * delay + 100);
    std::printf("  PLC information while monitoring: %.0f ms, result %ld (aim: at most %d ms)\n", infoMs, infoResult,
                2 * delay + 100);
    std::printf("  jobs queued right after Stop Monitoring: %zu (aim: at most 1, the watch list's clear)\n",
                queuedAtStop);
    std::printf("  longest time the window's loop was held: %.0f ms (aim: under 100 ms)\n", gaps.LongestMs());
    // Removes the delay so that the flush in TearDown is not slowed.
    m_faults.nDelayMs = 0;
  }
  static double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

  // Also runs after a SetUp that failed halfway, hence the checks. The stepper is joined first
  // because it uses the server's lock and the controller; the controller is closed before the
  // hardware library it was opened with is released.
  void TearDown() {
    m_stop = true;
    if (m_stepper.joinable()) m_stepper.join();
    if (m_link) m_link->Flush();
    m_project.Close();
    m_frame = nullptr;
    CCommunicater::SetCurrentLink(nullptr);
    m_link.reset();
    m_server.Stop();
    m_plc.Close();
    if (m_hardware) m_hardware->Release();
  }

  bool Fail(const std::string& why) {
    std::fprintf(stderr, "bench_monitor: %s\n", why.c_str());
    return false;
  }

  double m_seconds = 10;
  CBenchFrameProject m_project;
  CAppServices& m_services = m_project.services;
  CMainFrame* m_frame = nullptr;
  Agreed m_agreed;
  IHardwareQueryer* m_hardware = nullptr;
  // Declaration order matters from here: the target is built on the controller, and the server on
  // the target and the fault plan.
  CSimController m_plc;
  CSimControllerTarget m_target{m_plc};
  tagFaultPlan m_faults;
  CPlcSimServer m_server{m_target, m_faults};
  std::shared_ptr<CControllerLink> m_link;
  // Must be joined before destruction, since destroying a running std::thread ends the program.
  std::thread m_stepper;
  // Atomic because the user-interface thread sets it while the stepper reads it.
  std::atomic<bool> m_stop{false};
  wxTimer m_end;
  std::vector<Clock::time_point> m_reads;
  int m_shows = 0;
  std::size_t m_sent0 = 0, m_received0 = 0;
  Clock::time_point m_start;
  double m_threadCpu0 = 0, m_processCpu0 = 0;
};

wxIMPLEMENT_APP_NO_MAIN(CMonitorBenchApp);

int main(int argc, char** argv) { return wxEntry(argc, argv); }
