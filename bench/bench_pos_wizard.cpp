// The positioning wizard's work on its largest path (256 segments):
// generating the subprogram, writing the unit and its cross reference, and
// reading the unit back into the configuration. Best of 20 rounds, printed
// beside the aims. Run from the program folder (build/bin).
#include <wx/init.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>

#include "app/crossref/ILCrossRef.h"
#include "app/wizardhost/BuildInstruction.h"
#include "app/wizardhost/ReadIL.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "wizards/pos/POSProgram.h"

namespace {
// Keeps fractions: 1500 microseconds give 1.5.
double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}
}  // namespace

int main() {
  wxInitializer toolkit;
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_pos_wizard";
  std::filesystem::create_directories(folder);
  const wxString unitPath = wxString::FromUTF8((folder / "POS_EXE.IL").string());
  const wxString crossRefPath = wxString::FromUTF8((folder / "CrossRefTbl.CRS").string());

  tagPOSConfigData config;
  config.m_nDStart = 2000;
  config.m_nMStart = 2000;
  config.m_nXDirPort = 2;
  config.m_nYPulsePort = 1;
  config.m_nYDirPort = 3;
  config.m_strSubName = "POS_EXE";
  // Keys start at 1. The remainders vary the kinds of segment and the products keep the values
  // distinct: k = 5 gives 3 and 1 near the front and 500, 250, 400, 200, 450, 225 at the end.
  for (int k = 1; k <= kPOSMaxSegments; ++k)
    config.m_mapStep[k] = new tagPOSStepData{0, 1 + k % 3, k % 2, 100, 5000, 200, 0, 0,
                                             k * 100, k * 50, k * 80, k * 40, k * 90, k * 45};

  // Start above any real time, so the first round replaces them.
  double generate = 1e9, write = 1e9, read = 1e9;
  size_t lineCount = 0;
  for (int round = 0; round < 20; ++round) {
    auto t0 = std::chrono::steady_clock::now();
    auto* out = new tagGuideOutputData;
    g_fGeneratePOSProgram(out, &config);
    auto t1 = std::chrono::steady_clock::now();
    CILData unit;
    // The key is the subprogram name set in the configuration; at() throws if it is absent. One
    // generated text may split into several unit lines.
    for (tagBaseData* line : out->m_mapChildProgram.at("POS_EXE")->m_lstLine)
      for (const wxString& text : CBuildInstruction::SplitGeneratedText(line->m_strText))
        unit.AddNewLine(text);
    // Freed only after the loop has read its lines; the time counts towards the write figure.
    g_fFreeGuideOutput(out);
    CCrossRefData crossRef;
    // Saving to disk is part of the write figure, and the reader below needs this file.
    if (!unit.SaveFile(unitPath)) return 1;
    g_fAddILToCrossRef(&unit, "POS_EXE.IL", &crossRef, nullptr, nullptr);
    if (!crossRef.SaveFile(crossRefPath)) return 1;
    auto t2 = std::chrono::steady_clock::now();
    CReadIL reader;
    if (!reader.ReadProgram(unitPath, "POS_EXE")) return 1;
    // Holds the number of segments, not lines; printing it shows whether the whole path came back.
    lineCount = reader.TakeConfig()->m_mapStep.size();
    auto t3 = std::chrono::steady_clock::now();
    // Each stage keeps its own minimum, so the three figures may come from different rounds.
    generate = std::min(generate, Ms(t1 - t0));
    write = std::min(write, Ms(t2 - t1));
    read = std::min(read, Ms(t3 - t2));
  }
  std::filesystem::remove_all(folder);
  std::printf("256-segment positioning subprogram (%zu segments read back), best of 20:\n",
              lineCount);
  std::printf("  generate           %7.2f ms   aim < 50 ms\n", generate);
  std::printf("  write unit + xref  %7.2f ms   aim < 50 ms\n", write);
  std::printf("  read back          %7.2f ms   aim < 50 ms\n", read);
  // The exit status is 0 only when all three aims are met.
  return generate < 50 && write < 50 && read < 50 ? 0 : 1;
}
