// The generated subprograms are real programs: the compiler takes them on
// every series, and the controller loads the envelope table before PLS
// (which the simulated controller does not carry out).
#include "wizards/common/testing/CompiledPrograms.h"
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

const std::vector<std::string> kCalls{"PLS_SET_Y0", "PLS_EXE_Y0"};

using PTOCompiledProgram = WizardCompiledProgram;

TEST_F(PTOCompiledProgram, CompilesOnEverySeriesInBothLanguages) {
  ExpectCompilesEverywhere(kCalls, Generated);
}

TEST_F(PTOCompiledProgram, OneScanWritesTheTableThenStopsAtPls) {
  RunOneScan(kCalls, Generated(1033));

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
