// The simulated controller on a 64,000-step program (the HX5E's whole
// capacity): steps per second on one core and the scan time; then its
// server under hostile computers (PlcSimServing.h); each beside its aim.
// Run from the program folder (build/bin), where the model libraries are.
#include <wx/init.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/PlcSimServing.h"
#include "platform/base/ProgramPaths.h"
#include "platform/link/sim/engine/SimController.h"
#include "platform/link/sim/engine/testing/SimImageBuilder.h"
#include "platform/query/HardwareQueryer.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/ModelCatalog.h"

namespace {

constexpr uint32_t kProgramSteps = 64000;
constexpr int kScans = 2000;
constexpr double kAimStepsPerSecond = 50e6;

// A mix of contacts, coils, moves, arithmetic and comparisons (20 steps a
// block), padded with NOP to the exact size; FEND and END take the last two.
std::vector<std::string> ProgramLines() {
  const std::vector<std::string> block = {"LD X0",         "ANI M1",       "OUT M2",
                                          "LD M2",         "MOV K5 D0",    "ADD D0 K1 D1",
                                          "LD>= D1 K3",    "OUT Y1"};
  std::vector<std::string> lines;
  uint32_t steps = 2;
  while (steps + 20 <= kProgramSteps) {
    lines.insert(lines.end(), block.begin(), block.end());
    steps += 20;
  }
  for (; steps < kProgramSteps; ++steps) lines.push_back("NOP");
  return lines;
}

}  // namespace

int main() {
  wxInitializer toolkit;
  IHardwareQueryer* hardware =
      g_fNewHardwareQueryer(CModelCatalog::Instance().Hardware(g_fGetConfigPath(), "HX5E.so"));
  if (!hardware) {
    std::printf("no HX5E model library in %s\n", g_fGetConfigPath().utf8_str().data());
    return 1;
  }
  {
    CSimController plc;
    if (!plc.Open(hardware, 12, 1, 100)) return 1;
    const std::vector<uint8_t> image = CSimImageBuilder("HX5E").Main(ProgramLines()).Build();
    if (plc.DownloadFile(SIM_FILE_UCD, image) != SIM_OK || plc.Run() != SIM_OK) {
      std::printf("the program was refused\n");
      return 1;
    }
    plc.ForceElement("X0", 1, {1});
    plc.Step(1000);  // first scan outside the timing

    uint32_t longest = 0, shortest = UINT32_MAX;
    const auto start = std::chrono::steady_clock::now();
    for (int scan = 0; scan < kScans; ++scan) {
      plc.Step(1000);
      uint32_t micros = 0;
      plc.GetScanTime(&micros);
      longest = std::max(longest, micros);
      shortest = std::min(shortest, micros);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (!plc.IsRunning()) {
      std::printf("the program stopped\n");
      return 1;
    }
    const double stepsPerSecond = static_cast<double>(kProgramSteps) * kScans / seconds;
    std::printf("program: %u steps (%zu bytes), %d scans in %.3f s\n", kProgramSteps, image.size(),
                kScans, seconds);
    std::printf("steps per second: %.1f million (aim >= %.0f million): %s\n", stepsPerSecond / 1e6,
                kAimStepsPerSecond / 1e6, stepsPerSecond >= kAimStepsPerSecond ? "met" : "NOT met");
    std::printf("scan time: %.1f us average, %u us shortest, %u us longest (aim <= %.0f us)\n",
                seconds * 1e6 / kScans, shortest, longest, kProgramSteps / kAimStepsPerSecond * 1e6);
    plc.UnforceAll();
    if (!g_fBenchServingUnderHostilePeers(plc)) return 1;
  }
  hardware->Release();
  return 0;
}
