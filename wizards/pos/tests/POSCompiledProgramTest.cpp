// The generated positioning subprogram is a real program: the compiler takes
// it, and the controller loads its parameter block before the motion
// instruction (which the simulated controller does not carry out).
#include "platform/compiler/tests/CompileProjectFixture.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/link/sim/engine/SimExecutor.h"
#include "platform/link/sim/engine/tests/SimTestSupport.h"
#include "wizards/pos/POSProgram.h"

namespace {

// Generates the two-segment program in the given language and returns its text line by line. The
// language is a global setting, so it is set before generating and put back to English afterwards.
std::vector<std::string> GeneratedLines(int language) {
  g_fSetInterfaceLanguage(language);
  tagPOSConfigData config;
  config.m_nDStart = 2000;
  config.m_nMStart = 2000;
  config.m_wPulseMode = 1;
  config.m_wActionMode = 0;
  config.m_nXPulsePort = 0;
  config.m_nYPulsePort = 1;
  config.m_nXDirPort = 2;
  config.m_nYDirPort = 3;
  config.m_strSubName = "POS_EXE";
  // The run test reads this segment's speeds, acceleration time and end point back from D2004 to
  // D2013. 70000 and -500 make the high word of a double word matter too.
  config.m_mapStep[1] = new tagPOSStepData{0, 1, 0, 100, 70000, 250, 0, 0, 1000, -500, 0, 0, 0, 0};
  config.m_mapStep[2] = new tagPOSStepData{0, 3, 1, 200, 0, 0, 0, 0, 2000, 500, 1500, 0, 1700, 300};
  auto* out = new tagGuideOutputData;
  g_fGeneratePOSProgram(out, &config);
  std::vector<std::string> lines;
  for (tagBaseData* line : out->m_mapChildProgram.at("POS_EXE")->m_lstLine) {
    wxString text = line->m_strText;
    // A stored line may hold several program lines. Its closing line break is removed first, or
    // the split would add an empty piece; the 0 turns off wxSplit's escape character, so
    // backslashes stay as they are.
    if (text.EndsWith("\n")) text.RemoveLast();
    for (const wxString& piece : wxSplit(text, '\n', 0)) lines.push_back(piece.utf8_string());
  }
  // The collected pieces are copies, so they outlive the output freed here.
  g_fFreeGuideOutput(out);
  g_fSetInterfaceLanguage(1033);
  return lines;
}

using POSCompiledProgram = SimControllerTest;

TEST_F(POSCompiledProgram, CompilesOnTheSeriesWithMotionInstructions) {
  for (const char* series : {"HX5E", "HX5S"}) {
    // The generator runs under each language, so text that breaks the compiler in just one of them
    // is caught.
    for (int language : {1033, 2052}) {
      CompileProject project(series);
      project.AddIL("MAIN", 0, 0, {"LD SM0", "CALL POS_EXE"});
      project.AddIL("POS_EXE", 1, 257, GeneratedLines(language));
      const auto finished = project.Compile(CMP_OPTION_PROJECT);
      ASSERT_TRUE(finished);
      EXPECT_EQ(finished->lParam, 0)
          << series << " " << language << ": "
          << (project.Errors().empty() ? "" : project.Errors()[0].strText.utf8_string());
    }
  }
}

TEST_F(POSCompiledProgram, OneScanLoadsTheFirstBlockThenStopsAtTheMotionInstruction) {
  CompileProject project("HX5E");
  project.AddIL("MAIN", 0, 0, {"LD SM0", "CALL POS_EXE"});
  project.AddIL("POS_EXE", 1, 257, GeneratedLines(1033));
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  ASSERT_EQ(finished->lParam, 0);
  std::vector<uint8_t> plain;
  CUCodeCrypt crypt;
  // The compiled image is encrypted, and the simulated controller is given the decrypted code.
  ASSERT_TRUE(crypt.DecryptToMemory(project.Release(kImageCode), &plain)) << crypt.GetErrorText();
  ASSERT_EQ(plc.DownloadFile(SIM_FILE_UCD, plain), SIM_OK);
  ASSERT_EQ(plc.Run(), SIM_OK);
  plc.Step(100000);

  // D2002: configuration code, D2003: mode word, then double words low word first.
  const std::vector<std::pair<const char*, uint16_t>> block{
      {"D2002", 1},      {"D2003", 0},     {"D2004", 100}, {"D2005", 0},
      {"D2006", 4464},   {"D2007", 1},     // 70000 = 0x0001'1170
      {"D2008", 250},    {"D2009", 0},     {"D2010", 1000}, {"D2011", 0},
      {"D2012", 0xFE0C}, {"D2013", 0xFFFF}};  // -500
  for (const auto& [address, value] : block) EXPECT_EQ(Word(address), value) << address;
  // This error is the expected end of the run: the scan got past the block to the motion
  // instruction, so the values above were written before it.
  EXPECT_EQ(ExecutionError(), kSimErrIllegalInstruction);
  EXPECT_FALSE(plc.IsRunning());
}

}  // namespace
