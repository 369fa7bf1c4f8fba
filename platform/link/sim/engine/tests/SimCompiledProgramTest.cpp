// A project compiled by the program's own compiler runs in the controller as
// its instruction lines say.
#include "platform/compiler/CompilerPaths.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/image/ZRDFile.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"

namespace {

using SimCompiledProgram = SimControllerTest;

// Compiles the project, downloads the deciphered copy of its code file (as
// the download sends it) and starts the controller.
void DownloadAndRun(CSimController& plc, CompileProject& project) {
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->lParam, 0) << (project.Errors().empty() ? "" : project.Errors()[0].strText);
  std::vector<uint8_t> plain;
  CUCodeCrypt crypt;
  ASSERT_TRUE(crypt.DecryptToMemory(project.Release(kImageCode), &plain)) << crypt.GetErrorText();
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, plain), SIM_OK);
  ASSERT_EQ(plc.Run(), SIM_OK);
}

TEST_F(SimCompiledProgram, ACompiledProjectRunsAsWritten) {
  CompileProject project("HX5E");
  project.AddIL("MAIN", 0, 0, {"LD X0", "TON T20 K3", "LD T20", "OUT Y0", "LD X1", "CALL Count",
                               "LD>= C0 K2", "OUT Y17"});
  project.AddIL("Count", 1, 257, {"LD X2", "CTU C0 K9", "LD X3", "RST C0"});
  DownloadAndRun(plc, project);
  if (HasFatalFailure()) return;

  // The program check: the controller's checksum is the computer's first one.
  uint16_t local[2] = {0, 0};
  ASSERT_EQ(CZRDFile::GetFileCRCValue(project.Release(kImageCode), local), 1);
  uint16_t reported = 0;
  ASSERT_EQ(plc.GetProgramChecksum(&reported), SIM_OK);
  EXPECT_EQ(reported, local[0]);

  Force("X0", true);
  Force("X1", true);
  for (int scan = 0; scan < 3; ++scan) plc.Step(100000);
  EXPECT_FALSE(Bit("Y0"));
  plc.Step(100000);
  EXPECT_TRUE(Bit("Y0"));

  // Y17 of the program is the output 15; two counts in the subprogram set it.
  for (bool input : {true, false, true}) {
    Force("X2", input);
    plc.Step(100000);
  }
  EXPECT_EQ(Word("C0"), 2);
  EXPECT_TRUE(Bit("Y15"));
  Force("X3", true);
  plc.Step(100000);
  EXPECT_EQ(Word("C0"), 0);
  EXPECT_FALSE(Bit("Y15"));
  EXPECT_TRUE(plc.IsRunning());
}

// A chart downloads and runs: it starts in its initial step, a transition's
// input moves the active step along, a parallel branch activates both its
// steps and its merge waits for both.
TEST_F(SimCompiledProgram, ACompiledChartMovesItsActiveStepAsTransitionsFire) {
  CompileProject project("HX5E");
  chartsketch::Chart chart;
  chartsketch::ParallelBranchAndMerge(chart);
  project.AddSFC("MAIN", 0, 0, chart.Data());
  DownloadAndRun(plc, project);
  if (HasFatalFailure()) return;

  auto active = [this] {
    std::string on;
    for (const char* step : {"S0", "S20", "S21", "S22"})
      if (Bit(step)) on += std::string(on.empty() ? "" : " ") + step;
    return on;
  };
  plc.Step(100000);
  EXPECT_EQ(active(), "S0");
  EXPECT_TRUE(Bit("Y0"));
  Force("X0", true);
  plc.Step(100000);
  EXPECT_EQ(active(), "S20 S21");
  plc.Step(100000);
  EXPECT_FALSE(Bit("Y0"));  // a step left stops its actions
  EXPECT_TRUE(Bit("Y1"));
  EXPECT_TRUE(Bit("Y2"));
  Force("X0", false);
  Force("X2", true);  // the merge waits: S22 is not active yet
  plc.Step(100000);
  EXPECT_EQ(active(), "S20 S21");
  Force("X2", false);
  Force("X1", true);
  plc.Step(100000);
  EXPECT_EQ(active(), "S21 S22");
  Force("X1", false);
  Force("X2", true);
  plc.Step(100000);
  EXPECT_EQ(active(), "S0");
  plc.Step(100000);
  EXPECT_EQ(active(), "S0");
  EXPECT_TRUE(plc.IsRunning());
}

}  // namespace
