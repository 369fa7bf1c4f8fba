// The generated subprograms are real programs: the compiler takes them on
// every series, and the controller fills the PID area before PID (which
// the simulated controller does not carry out).
#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/sim/engine/SimExecutor.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"
#include "wizards/common/testing/GeneratedPrograms.h"
#include "wizards/pid/PIDProgram.h"

namespace {

std::map<std::string, std::vector<std::string>> Generated(int language) {
  g_fSetInterfaceLanguage(language);
  tagPIDConfigData c;
  c.m_nTargetAddr = 20;
  c.m_nSampleAddr = 21;
  c.m_nOutAddr = 22;
  c.m_nTargetValue = -5;
  c.m_nSampleTime = 100;
  c.m_nDirection = 1;
  c.m_nOutputLimit = 1;
  c.m_nOutputUpper = 1000;
  c.m_nOutputLower = -1000;
  c.m_nFilter = 10;
  c.m_nPropGain = 200;
  c.m_nIntegral = 30;
  c.m_nDiffGain = 40;
  c.m_nDiffTime = 50;
  c.m_strSetName = "PID_SET";
  c.m_strExeName = "PID_EXE";
  auto* out = new tagGuideOutputData;
  g_fGeneratePIDProgram(out, &c);
  auto programs = GeneratedILLines(*out);
  g_fFreeGuideOutput(out);
  g_fSetInterfaceLanguage(1033);
  return programs;
}

void AddProgram(CompileProject& project, int language) {
  project.AddIL("MAIN", 0, 0, {"LD SM0", "CALL PID_SET", "LD SM0", "CALL PID_EXE"});
  int number = 0;
  for (const auto& [name, lines] : Generated(language)) project.AddIL(name, 1, number++, lines);
}

using PIDCompiledProgram = SimControllerTest;

TEST_F(PIDCompiledProgram, CompilesOnEverySeriesInBothLanguages) {
  for (const char* series : {"HX5", "HX5E", "HX5S"}) {
    for (int language : {1033, 2052}) {
      CompileProject project(series);
      AddProgram(project, language);
      const auto finished = project.Compile(CMP_OPTION_PROJECT);
      ASSERT_TRUE(finished);
      EXPECT_EQ(finished->lParam, 0)
          << series << " " << language << ": "
          << (project.Errors().empty() ? "" : project.Errors()[0].strText.utf8_string());
    }
  }
}

TEST_F(PIDCompiledProgram, OneScanFillsTheAreaThenStopsAtPid) {
  CompileProject project("HX5E");
  AddProgram(project, 1033);
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->lParam, 0);
  std::vector<uint8_t> plain;
  CUCodeCrypt crypt;
  ASSERT_TRUE(crypt.DecryptToMemory(project.Release(kImageCode), &plain)) << crypt.GetErrorText();
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, plain), SIM_OK);
  ASSERT_EQ(plc.Run(), SIM_OK);
  plc.Step(100000);

  const std::vector<std::pair<const char*, uint16_t>> area{
      {"D20", 0xFFFB}, {"D0", 100},  {"D1", 33},   {"D2", 10},     {"D3", 200},
      {"D4", 30},      {"D5", 40},   {"D6", 50},   {"D15", 0},     {"D16", 0},
      {"D17", 1000},   {"D18", 0xFC18}};  // -5 and -1000 as 16-bit words
  for (const auto& [address, value] : area) EXPECT_EQ(Word(address), value) << address;
  EXPECT_EQ(ExecutionError(), kSimErrIllegalInstruction);
  EXPECT_FALSE(plc.IsRunning());
}

}  // namespace
