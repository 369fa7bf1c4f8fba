// Start-up time of the program with a project against the smallest toolkit
// window program: both are started in turn several times, each timed until
// it reports its window up (both then close themselves); prints both medians
// and their ratio beside the aim. A third program, a window of the main
// window's shape made of toolkit parts only, shows how much of the ratio
// the toolkit takes for such a window. Run from the program folder under a
// display (xvfb-run).
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/services/AppServices.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ResourceCenter.h"

extern char** environ;

namespace {
constexpr int kRounds = 15;
constexpr double kAim = 1.25;

// Milliseconds from starting the program until it reports its main window
// up (a line on its error output containing "main window shown"); negative
// when the run failed or never said so. Closing down is not counted.
double RunOnce(const std::string& program, const std::string& argument) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  if (!argument.empty()) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeEnds[1]);
  if (failed) {
    close(pipeEnds[0]);
    return -1;
  }
  double ms = -1;
  std::string output;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    output.append(buffer, static_cast<std::size_t>(n));
    if (ms < 0 && output.find("main window shown") != std::string::npos)
      ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
               .count();
  }
  close(pipeEnds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ms : -1;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// A new HX5 project "Bench" in `folder`, made as the File > New Project
// dialog makes it; its project file path, empty on failure.
wxString MakeProject(const wxString& folder) {
  CResourceCenter::LoadFromReg();
  ScriptedUserInteraction script;
  script.QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<CProjProperty&>(d);
    dialog.SetBaseFolder(folder);
    dialog.SetProjectName("Bench");
    dialog.SelectModel("HX5");
    dialog.SelectEditor(0);
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  CAppServices services;
  if (!services.NewProject(0, "", 0)) return wxString();
  const wxString path = services.GetProjectFilePath();
  services.CloseProject(false, true);
  return path;
}
}  // namespace

class CStartupBenchApp : public wxApp {
 public:
  bool OnInit() override {
    m_exitCode = Run() ? 0 : 1;
    return false;
  }
  int OnRun() override { return m_exitCode; }

 private:
  bool Run() {
    const wxString bin = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const std::string program = (bin + "/varnix").ToStdString();
    const std::string yardstick = (bin + "/bench_startup_window").ToStdString();
    const std::string skeleton = (bin + "/bench_startup_skeleton").ToStdString();

    // Settings and project live in a folder of their own, removed at the end.
    const wxString work = wxFileName::CreateTempFileName("vv-bench-startup");
    wxRemoveFile(work);
    wxFileName::Mkdir(work, 0700, wxPATH_MKDIR_FULL);
    wxSetEnv("VARNIX_SETTINGS_DIR", work + "/settings");
    wxSetEnv("VARNIX_EXIT_AFTER_START", "1");
    CRegistry::Reload();
    const wxString project = MakeProject(work);
    bool ok = !project.empty();
    if (!ok) std::fprintf(stderr, "cannot make the benchmark project in %s\n", (const char*)work.utf8_str());

    std::vector<double> programTimes, yardstickTimes, skeletonTimes;
    // One warm-up run of each fills the file cache.
    if (ok)
      ok = RunOnce(program, project.ToStdString()) >= 0 && RunOnce(yardstick, "") >= 0 &&
           RunOnce(skeleton, "") >= 0;
    for (int round = 0; ok && round < kRounds; ++round) {
      const double p = RunOnce(program, project.ToStdString());
      const double y = RunOnce(yardstick, "");
      const double s = RunOnce(skeleton, "");
      ok = p >= 0 && y >= 0 && s >= 0;
      programTimes.push_back(p);
      yardstickTimes.push_back(y);
      skeletonTimes.push_back(s);
    }
    wxFileName::Rmdir(work, wxPATH_RMDIR_RECURSIVE);
    if (!ok) {
      std::fprintf(stderr, "a start failed (is a display there? run under xvfb-run)\n");
      return false;
    }
    const double p = Median(programTimes), y = Median(yardstickTimes), s = Median(skeletonTimes);
    std::printf("start-up with a project:  median %.1f ms over %d runs\n", p, kRounds);
    std::printf("empty toolkit window:     median %.1f ms over %d runs\n", y, kRounds);
    std::printf("toolkit-only main window: median %.1f ms over %d runs\n", s, kRounds);
    std::printf("ratio program / window:   %.2f  (aim <= %.2f: %s)\n", p / y, kAim,
                p / y <= kAim ? "met" : "NOT met");
    std::printf("ratio skeleton / window:  %.2f  (the toolkit's own share)\n", s / y);
    return true;
  }

  int m_exitCode = 0;
};

wxIMPLEMENT_APP(CStartupBenchApp);
