// The generated subprograms are real programs: the compiler takes them on
// every series, and the controller loads the envelope table before PLS
// (which the simulated controller does not carry out).
#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/sim/engine/SimExecutor.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"
#include "wizards/common/testing/GeneratedPrograms.h"
#include "wizards/pto/PTOProgram.h"

namespace {

std::map<std::string, std::vector<std::string>> Generated(int language) {
  g_fSetInterfaceLanguage(language);
  tagPTOConfigData config;
  config.m_lstStep = {{50000, 20000}, {10000, 5000}};
  config.m_strSetName = "PLS_SET_Y0";
  config.m_strExeName = "PLS_EXE_Y0";
  auto* out = new tagGuideOutputData;
  g_fGeneratePTOProgram(out, &config);
  auto programs = GeneratedILLines(*out);
  g_fFreeGuideOutput(out);
  g_fSetInterfaceLanguage(1033);
  return programs;
}

void AddProgram(CompileProject& project, int language) {
  project.AddIL("MAIN", 0, 0, {"LD SM0", "CALL PLS_SET_Y0", "LD SM0", "CALL PLS_EXE_Y0"});
  int number = 0;
  for (const auto& [name, lines] : Generated(language)) project.AddIL(name, 1, number++, lines);
}

using PTOCompiledProgram = SimControllerTest;

TEST_F(PTOCompiledProgram, CompilesOnEverySeriesInBothLanguages) {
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

TEST_F(PTOCompiledProgram, OneScanWritesTheTableThenStopsAtPls) {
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

  // Double words low word first: 100000 = 0x0001'86A0.
  const std::vector<std::pair<const char*, uint16_t>> table{
      {"D3000", 50000}, {"D3001", 0},    {"D3002", 20000}, {"D3003", 0}, {"D3004", 10000},
      {"D3005", 0},     {"D3006", 5000}, {"D3007", 0},     {"D3008", 0x86A0}, {"D3009", 1},
      {"D3010", 500},   {"D3011", 1000}, {"D3012", 1000}};
  for (const auto& [address, value] : table) EXPECT_EQ(Word(address), value) << address;
  EXPECT_EQ(ExecutionError(), kSimErrIllegalInstruction);
  EXPECT_FALSE(plc.IsRunning());
}

}  // namespace
