// The generated subprograms are real programs: the compiler takes them on
// every series, and the controller fills the PID area before PID (which
// the simulated controller does not carry out).
#include "wizards/common/testing/CompiledPrograms.h"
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

const std::vector<std::string> kCalls{"PID_SET", "PID_EXE"};

using PIDCompiledProgram = WizardCompiledProgram;

TEST_F(PIDCompiledProgram, CompilesOnEverySeriesInBothLanguages) {
  ExpectCompilesEverywhere(kCalls, Generated);
}

TEST_F(PIDCompiledProgram, OneScanFillsTheAreaThenStopsAtPid) {
  RunOneScan(kCalls, Generated(1033));

  const std::vector<std::pair<const char*, uint16_t>> area{
      {"D20", 0xFFFB}, {"D0", 100},  {"D1", 33},   {"D2", 10},     {"D3", 200},
      {"D4", 30},      {"D5", 40},   {"D6", 50},   {"D15", 0},     {"D16", 0},
      {"D17", 1000},   {"D18", 0xFC18}};  // -5 and -1000 as 16-bit words
  for (const auto& [address, value] : area) EXPECT_EQ(Word(address), value) << address;
  EXPECT_EQ(ExecutionError(), kSimErrIllegalInstruction);
  EXPECT_FALSE(plc.IsRunning());
}

}  // namespace
