// A conversion that fails on every line, reported in the output window: an
// IL main program of N refused lines, View > Ladder on it, the converter's
// lines delivered, the output window's conversion page filled and painted.
// Timed from the command to the painted page, for 1,500, 6,400 and 10,000
// lines. Run under a display: xvfb-run -a build/bin/bench_conversion_report.
#include <wx/app.h>
#include <wx/listbox.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "app/common/CommandIds.h"
#include "app/output/OutputBar.h"
#include "app/services/AppServices.h"
#include "bench/BenchFrameProject.h"
#include "editors/text/ILDoc.h"
#include "editors/text/ILTextCtrl.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kAimMs = 1000.0;  // for 10,000 wrong lines
int g_exitCode = 1;  // the application is gone when wxEntry returns
}  // namespace

class CConversionBenchApp : public wxApp {
 public:
  bool OnInit() override {
    g_fInstallCommandIdAssertFilter();
    const bool ok = Run();
    TearDown();
    g_exitCode = ok ? 0 : 1;
    return false;
  }

 private:
  bool Run() {
    if (!m_project.Open("vv-bench-conversion", "HX5", 1)) return Fail("cannot make the benchmark project");
    m_frame = m_project.frame;
    m_frame->SetSize(1400, 1000);
    m_frame->Show();
    bool within = true;
    for (int lines : {1500, 6400, 10000}) {
      double ms = 0;
      int shown = 0;
      if (!Convert(lines, &ms, &shown)) return false;
      const bool aimed = lines == 10000;
      std::printf("%5d wrong lines: reported and painted in %8.1f ms, %d lines on the page%s\n", lines, ms,
                  shown, aimed ? (ms < kAimMs ? " (aim: under 1000 ms: met)" : " (aim: under 1000 ms: NOT met)") : "");
      std::fflush(stdout);
      if (aimed) within = ms < kAimMs;
    }
    return within;
  }

  // One failing conversion of an IL main program of `lines` refused lines.
  bool Convert(int lines, double* ms, int* shown) {
    auto* doc = dynamic_cast<CILDoc*>(m_services.OpenProjectFile(1));
    if (!doc || !doc->GetEditor()) return Fail("the main program did not open as an IL program");
    wxString text;
    for (int i = 0; i < lines; ++i) text << "LD\t\t Q" << i << '\n';
    doc->GetEditor()->SetText(text);
    if (!doc->Save()) return Fail("the program was not saved");
    for (int i = 0; i < 5; ++i) wxTheApp->Yield(true);
    const auto start = Clock::now();
    wxCommandEvent command(wxEVT_MENU, ID_VIEW_LD);
    m_frame->ProcessWindowEvent(command);
    wxTheApp->ProcessPendingEvents();
    m_frame->Update();
    *ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    COutputBar* bar = m_frame->GetOutputBar();
    wxListBox* list = bar ? bar->GetList(PAGE_CONVERSION) : nullptr;
    *shown = list ? static_cast<int>(list->GetCount()) : 0;
    if (*shown < lines) return Fail("the conversion page lacks lines");
    return true;
  }

  void TearDown() {
    m_project.Close();
    m_frame = nullptr;
    CErrorCenter::Destroy();
  }

  bool Fail(const std::string& why) {
    std::fprintf(stderr, "bench_conversion_report: %s\n", why.c_str());
    return false;
  }

  CBenchFrameProject m_project;
  CAppServices& m_services = m_project.services;
  CMainFrame* m_frame = nullptr;
};

wxIMPLEMENT_APP_NO_MAIN(CConversionBenchApp);

int main(int argc, char** argv) {
  wxEntry(argc, argv);
  return g_exitCode;
}
