// Start-up time of the program with a project against its yardstick, a
// window of the main window's shape made of toolkit parts only (menus,
// toolbars with the theme's icons, status bar, docked panes; none of our
// code): each is started in turn several times and timed until it reports
// its window up (then closes itself). The program runs with a new project
// and with one whose main ladder has 10,000 networks, whose unit loads once
// the window is up. Prints the medians and ratios beside the aims; exits 0
// when every start succeeded. Run from the program folder under a display
// (xvfb-run).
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

#include "LDBenchProgram.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/project/ProjProperty.h"
#include "app/services/AppServices.h"
#include "platform/base/Registry.h"
#include "platform/datamodel/ResourceCenter.h"

extern char** environ;

namespace {
constexpr int kRounds = 15;
constexpr double kAim = 1.15;           // program with a project / skeleton
constexpr double kLongProgramAim = 1.10;  // 10,000 networks / new project (noise)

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

// A new HX5 project `name` in `folder`, made as the File > New Project
// dialog makes it, its main ladder holding `networks` networks; its project
// file path, empty on failure.
wxString MakeProject(const wxString& folder, const wxString& name, int networks) {
  CResourceCenter::LoadFromReg();
  ScriptedUserInteraction script;
  script.QueueDialog([&](wxDialog& d) {
    auto& dialog = dynamic_cast<CProjProperty&>(d);
    dialog.SetBaseFolder(folder);
    dialog.SetProjectName(name);
    dialog.SelectModel("HX5");
    dialog.SelectEditor(0);
    return dialog.TryAccept() ? wxID_OK : wxID_CANCEL;
  });
  CAppServices services;
  if (!services.NewProject(0, "", 0)) return wxString();
  wxString path = services.GetProjectFilePath();
  wxString unit;
  if (networks > 0) {
    CLDData program;
    BuildBenchLadder(program, networks);
    if (!services.GetFilePathById(1, &unit) || !program.SaveFile(unit)) path.clear();
  }
  services.CloseProject(false, true);
  return path;
}
}  // namespace

class CStartupBenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
  int OnRun() override { return Run() ? 0 : 1; }

 private:
  bool Run() {
    const wxString bin = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
    const std::string program = (bin + "/varnix").ToStdString();
    const std::string skeleton = (bin + "/bench_startup_skeleton").ToStdString();

    // Settings and projects live in a folder of their own, removed at the end.
    const wxString work = wxFileName::CreateTempFileName("vv-bench-startup");
    wxRemoveFile(work);
    wxFileName::Mkdir(work, 0700, wxPATH_MKDIR_FULL);
    wxSetEnv("VARNIX_SETTINGS_DIR", work + "/settings");
    wxSetEnv("VARNIX_EXIT_AFTER_START", "1");
    CRegistry::Reload();
    const std::string project = MakeProject(work, "Bench", 0).ToStdString();
    const std::string longProject = MakeProject(work, "Long", 10000).ToStdString();
    bool ok = !project.empty() && !longProject.empty();
    if (!ok) std::fprintf(stderr, "cannot make the benchmark projects in %s\n", (const char*)work.utf8_str());

    std::vector<double> programTimes, longTimes, skeletonTimes;
    // One warm-up run of each fills the file cache.
    if (ok) ok = RunOnce(program, project) >= 0 && RunOnce(program, longProject) >= 0 && RunOnce(skeleton, "") >= 0;
    for (int round = 0; ok && round < kRounds; ++round) {
      const double p = RunOnce(program, project);
      const double l = RunOnce(program, longProject);
      const double s = RunOnce(skeleton, "");
      ok = p >= 0 && l >= 0 && s >= 0;
      programTimes.push_back(p);
      longTimes.push_back(l);
      skeletonTimes.push_back(s);
    }
    wxFileName::Rmdir(work, wxPATH_RMDIR_RECURSIVE);
    if (!ok) {
      std::fprintf(stderr, "a start failed (is a display there? run under xvfb-run)\n");
      return false;
    }
    const double p = Median(programTimes), l = Median(longTimes), s = Median(skeletonTimes);
    std::printf("start-up until the window is up, medians over %d runs (machine may be loaded)\n", kRounds);
    std::printf("toolkit-only skeleton:            %.1f ms\n", s);
    std::printf("program with a new project:       %.1f ms\n", p);
    std::printf("program, main ladder 10,000 netw.: %.1f ms\n", l);
    std::printf("ratio program / skeleton:         %.2f  (aim <= %.2f: %s)\n", p / s, kAim,
                p / s <= kAim ? "met" : "NOT met");
    std::printf("ratio 10,000 networks / new:      %.2f  (aim <= %.2f: %s)\n", l / p, kLongProgramAim,
                l / p <= kLongProgramAim ? "met" : "NOT met");
    return true;
  }
};

wxIMPLEMENT_APP(CStartupBenchApp);
