// The pulse-train and PID wizards' work: generating each wizard's output
// (the envelope with its largest table, 255 steps) and adding it as the host
// does (IL units and their cross reference written), and redrawing a
// 255-step outline. Best of 20 rounds, printed beside the aims. Run under a
// display from the program folder (build/bin).
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/crossref/ILCrossRef.h"
#include "app/wizardhost/BuildInstruction.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "wizards/pid/PIDProgram.h"
#include "wizards/pto/PTOOutline.h"
#include "wizards/pto/PTOOutlineDlg.h"
#include "wizards/pto/PTOProgram.h"

namespace {

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

// Generates with `generate`, then writes every subprogram and its cross
// reference into `folder`; the best time of 20 rounds.
template <class Generate>
double GenerateAndAdd(const std::filesystem::path& folder, Generate generate) {
  // Starting far above any real time lets the first round replace it. A failed save returns the
  // same 1e9, so a run that could not write its files misses the 50 ms aim.
  double best = 1e9;
  for (int round = 0; round < 20; ++round) {
    // The span covers generating, splitting the text, both kinds of save and freeing the output,
    // so work added anywhere in the round shows in the figure.
    const auto t0 = std::chrono::steady_clock::now();
    auto* out = new tagGuideOutputData;
    generate(out);
    // A new table each round keeps entries from piling up over the 20 rounds, which would make
    // later ones slower.
    CCrossRefData crossRef;
    for (const auto& [name, program] : out->m_mapChildProgram) {
      CILData unit;
      for (tagBaseData* line : program->m_lstLine)
        for (const wxString& text : CBuildInstruction::SplitGeneratedText(line->m_strText))
          unit.AddNewLine(text);
      const wxString file = name + ".IL";
      if (!unit.SaveFile(wxString::FromUTF8((folder / file.utf8_string()).string()))) return 1e9;
      g_fAddILToCrossRef(&unit, file, &crossRef, nullptr, nullptr);
    }
    g_fFreeGuideOutput(out);
    if (!crossRef.SaveFile(wxString::FromUTF8((folder / "CrossRefTbl.CRS").string()))) return 1e9;
    best = std::min(best, Ms(std::chrono::steady_clock::now() - t0));
  }
  return best;
}

}  // namespace

int main(int argc, char** argv) {
  // The application object must be set before the initializer runs, which otherwise makes a plain
  // console one that cannot serve bitmaps and drawing contexts.
  wxApp::SetInstance(new wxApp());
  wxInitializer init(argc, argv);
  // Exit code 2 means the toolkit did not start, apart from 1 for a missed aim.
  if (!init.IsOk()) return 2;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_pto_pid";
  std::filesystem::create_directories(folder);

  tagPTOConfigData pto;
  pto.m_strSetName = "PLS_SET_Y0";
  pto.m_strExeName = "PLS_EXE_Y0";
  // The first value swings between a low and a high band while rising by 100 a step: 1000, 51100,
  // 1200, 51300, up to 76300 at k = 253. Neighbouring steps thus always differ, and the outline
  // has a large jump at each one.
  for (int k = 0; k < kPTOMaxSteps; ++k)
    pto.m_lstStep.push_back({static_cast<uint32_t>(1000 + (k % 2) * 50000 + k * 100), 3900});
  const double ptoTime =
      GenerateAndAdd(folder, [&](tagGuideOutputData* out) { g_fGeneratePTOProgram(out, &pto); });

  tagPIDConfigData pid;
  pid.m_nTargetAddr = 20;
  pid.m_nSampleAddr = 21;
  pid.m_nOutAddr = 22;
  pid.m_nSampleTime = 1;
  pid.m_nPropGain = 1;
  pid.m_nOutputLimit = 1;
  pid.m_strSetName = "PID_SET";
  pid.m_strExeName = "PID_EXE";
  const double pidTime =
      GenerateAndAdd(folder, [&](tagGuideOutputData* out) { g_fGeneratePIDProgram(out, &pid); });
  // Both runs write to this folder, each round over the files of the one before, so it can go only
  // after the second run.
  std::filesystem::remove_all(folder);

  const wxSize sizes[] = {wxSize(360, 220), wxSize(1920, 1080)};
  double draw[2] = {1e9, 1e9};
  for (int s = 0; s < 2; ++s) {
    wxBitmap bitmap(sizes[s], 24);
    wxMemoryDC dc(bitmap);
    for (int round = 0; round < 20; ++round) {
      const auto t0 = std::chrono::steady_clock::now();
      // The outline's lines are worked out again inside the timed span, so the figure holds the
      // geometry as well as the painting.
      g_fDrawPTOOutline(dc, sizes[s], g_fPTOOutlineLines(pto.m_lstStep, 100, pto.m_nMinSpeed),
                        pto.m_nMinSpeed);
      draw[s] = std::min(draw[s], Ms(std::chrono::steady_clock::now() - t0));
    }
  }

  std::printf("Pulse-train and PID wizards, best of 20:\n");
  std::printf("  PTO 255 steps: generate + add        %7.2f ms   aim < 50 ms\n", ptoTime);
  std::printf("  PID: generate + add                  %7.2f ms   aim < 50 ms\n", pidTime);
  std::printf("  redraw 255-step outline  360 x 220   %7.2f ms   aim < 16 ms\n", draw[0]);
  std::printf("  redraw 255-step outline 1920 x 1080  %7.2f ms   aim < 16 ms\n", draw[1]);
  // The conditional applies to the whole chain: 0 needs all four figures strictly below their
  // aims, so exactly 50 ms already gives 1.
  return ptoTime < 50 && pidTime < 50 && draw[0] < 16 && draw[1] < 16 ? 0 : 1;
}
