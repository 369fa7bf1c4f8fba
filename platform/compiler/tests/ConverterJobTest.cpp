// The conversion job: reads one unit, writes the converted unit beside the
// project's files, reports on the conversion page and tells the message
// window how it ended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/LadderToIL.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "platform/compiler/tests/LadderSketch.h"
#include "platform/compiler/tests/VerifierTestSupport.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"

namespace {

// Runs conversion jobs between instruction lines, ladder and chart on units saved in a temporary
// folder. A test saves a unit, Run creates and executes the job and delivers its queued message,
// and the test then reads the converted file or the conversion page. A result of 0 means converted
// and 1 means refused; a refusal leaves no converted file behind. Tests that run two jobs must
// empty m_finished in between, because Run expects it to be empty until the queue is processed.
std::string Bytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Holds the project, its folder and the message window that a job needs, so that each test starts
// with its own set.
class ConverterJobTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_project.Loaded());
    // The error centre is shared by the whole process, so it is emptied before and after a test;
    // lines left by another test would upset the message counts.
    CErrorCenter::Destroy();
    m_project.Center().SetProjectPath(m_folder.str());
    // Records just the first message parameter, which carries the result of the job.
    m_window.Bind(EVT_WINDOW_MESSAGE, [this](CWindowMessageEvent& e) { m_finished.push_back(e.GetWParam()); },
                  WM_CONVERT_FINISHED);
  }
  void TearDown() override { CErrorCenter::Destroy(); }

  // The id 7 must match the one in Converted(), which looks for the output under that number. The
  // name "Main" is what the expected messages quote. The type is 0 for instruction lines, 1 for
  // ladder and 2 for a chart.
  tagProjFileEntry Unit(const std::string& file, int type) {
    tagProjFileEntry entry;
    entry.nId = 7;
    entry.nFileType = type;
    entry.nProgType = 0;
    entry.strName = "Main";
    entry.strPath = (m_folder / file).string();
    return entry;
  }
  tagProjFileEntry SaveLadder(const std::vector<std::string>& rows) {
    std::filesystem::create_directories(m_folder / "Program");
    CLDData ladder = sketch::Ladder(rows);
    // One local variable goes into the file, so that tests can see whether the locals reach the
    // converted unit.
    ladder.GetLVTList()->AddElemToEnd(1);
    EXPECT_TRUE(ladder.SaveFile((m_folder / "Program/Main.LD").string()));
    return Unit("Program/Main.LD", 1);
  }
  tagProjFileEntry SaveIL(const std::vector<const char*>& lines, int way = 0) {
    std::filesystem::create_directories(m_folder / "Program");
    CILData il;
    for (const char* line : lines) il.AddNewLine(line);
    il.SetAddressWay(way, nullptr, false);
    il.GetLVTList()->AddElemToEnd(2);
    EXPECT_TRUE(il.SaveFile((m_folder / "Program/Main.IL").string()));
    return Unit("Program/Main.IL", 0);
  }
  // Runs the job the way the frame does: the list is gone once Execute returns.
  int Run(const tagProjFileEntry& unit, EnumConvertType type) {
    // The block ends the life of the file list before Execute runs, so a job that kept a reference
    // to the list instead of its contents would read freed memory.
    ICompileExecuter* job;
    {
      const std::vector<tagProjFileEntry> files{unit};
      job = ICompilerCreater().CreateConverter(files, &m_window, type, &m_project.Center());
    }
    EXPECT_NE(job, nullptr);
    // -1 stands apart from the job's own results 0 and 1: no job was made, Execute failed, or the
    // number of finished messages was not exactly one.
    if (!job || !job->Execute()) return -1;
    EXPECT_TRUE(m_finished.empty());  // queued, not sent
    m_window.ProcessPendingEvents();
    return m_finished.size() == 1 ? m_finished.front() : -1;
  }
  std::vector<tagErrorMessage> Messages() {
    std::vector<tagErrorMessage> lines;
    tagErrorMessage m;
    // The error centre returns false past the last line, which ends the loop without asking for a
    // count.
    for (int i = 0; CErrorCenter::GetMessageA(i, PAGE_CONVERSION, m); ++i) lines.push_back(m);
    return lines;
  }
  wxString Converted() const { return g_fConvertedUnitPath(m_folder.str(), 7); }

  // Expected texts are in English, so the language is fixed for the whole fixture; the test of the
  // Chinese wording switches it for one run.
  ScopedLanguage m_english{LANGID_ENGLISH_US};
  SeriesProject m_project{"HX5E"};
  TempFolder m_folder;
  wxEvtHandler m_window;
  std::vector<int> m_finished;
};

TEST_F(ConverterJobTest, LadderUnitBecomesInstructionLinesWithItsCommentsAndLocals) {
  const tagProjFileEntry unit = SaveLadder({"#motor", "LD:X0 OUT:Y0+", "ORI:Y0", "#lamp", "LD:X1 [MOV K5 D0]"});
  const std::string before = Bytes(unit.strPath.ToStdString());
  ASSERT_EQ(Run(unit, CONVERT_TO_IL), 0);
  EXPECT_TRUE(Messages().empty());
  CILData il;
  ASSERT_TRUE(il.OpenFile(Converted()));
  // ORI Y0 comes before OUT Y0 although it is drawn in the row below: the plus on the coil joins
  // the rows ahead of it, so the parallel contact belongs to the condition.
  EXPECT_EQ(il.GetText(), "// motor\nLD X0\nORI Y0\nOUT Y0\n// lamp\nLD X1\nMOV K5 D0");
  CLVTList locals;
  locals.AddElemToEnd(1);
  EXPECT_TRUE(*il.GetLVTList() == locals);
  EXPECT_EQ(Bytes(unit.strPath.ToStdString()), before);  // the unit itself is untouched
}

TEST_F(ConverterJobTest, InstructionLinesBecomeOneNetworkPerRung) {
  const tagProjFileEntry unit = SaveIL({"// motor", "LD X0", "ORI Y0", "OUT Y0", "LD X1", "MPS", "AND X2",
                                        "OUT Y1", "MPP", "MOV K5 D0"});
  ASSERT_EQ(Run(unit, CONVERT_TO_LD), 0);
  CLDData ladder;
  ASSERT_TRUE(ladder.OpenFile(Converted()));
  // MPS and MPP become a branch: X2 with its coil and the MOV below it both start behind X1. The
  // dot leaves the first cell of the second row empty.
  CLDData expected = sketch::Ladder({"#motor", "LD:X0 OUT:Y0+", "ORI:Y0", "LD:X1 AND:X2+ OUT:Y1", ". [MOV K5 D0]"});
  expected.GetLVTList()->AddElemToEnd(2);
  EXPECT_TRUE(ladder.SameProgram(expected));
  // Rows count from zero and the comment takes row 0, so the first network starts at row 1, covers
  // two rows, and the second starts at row 3.
  EXPECT_EQ(ladder.GetNetworks(), (std::vector<int>{1, 3}));
}

TEST_F(ConverterJobTest, CommentsSurviveTheWayToLadderAndBack) {
  const tagProjFileEntry il = SaveIL({"// pump", "LD X0 // start", "OUT Y0 // motor on"});
  ASSERT_EQ(Run(il, CONVERT_TO_LD), 0);
  // Both runs write to the same output path because the unit id is the same, so the first result
  // is moved away and becomes the input of the second run.
  std::filesystem::rename(Converted().ToStdString(), (m_folder / "Program/Main.LD"));
  m_finished.clear();
  ASSERT_EQ(Run(Unit("Program/Main.LD", 1), CONVERT_TO_IL), 0);
  CILData back;
  ASSERT_TRUE(back.OpenFile(Converted()));
  EXPECT_EQ(back.GetText(), "// pump\nLD X0 // start\nOUT Y0 // motor on");
}

TEST_F(ConverterJobTest, SymbolsOfTheUnitsOwnLocalVariablesAreReadAndKept) {
  std::filesystem::create_directories(m_folder / "Program");
  CILData il;
  il.AddNewLine("LD #start");
  il.AddNewLine("OUT Y0");
  il.SetAddressWay(1, nullptr, false);
  CLVTItem* start = il.GetLVTList()->AddElemAt(0);
  start->SetValueName("start");
  start->SetAddress("LM0");
  ASSERT_TRUE(il.SaveFile((m_folder / "Program/Main.IL").string()));
  CLVTList active;
  // The data centre points at an empty list that does not know "start". The job must therefore
  // resolve #start from the unit's own locals and leave this pointer as it found it.
  m_project.Center().SetLVTList(&active);

  ASSERT_EQ(Run(Unit("Program/Main.IL", 0), CONVERT_TO_LD), 0);
  EXPECT_EQ(m_project.Center().GetLVTList(), &active);
  CLDData ladder;
  ASSERT_TRUE(ladder.OpenFile(Converted()));
  EXPECT_EQ(ladder.GetAddressWay(), 1);
  EXPECT_EQ(ladder.GetElemByCoor(0, 0)->GetWholeInstruction(), "LD #start");
}

TEST_F(ConverterJobTest, ARefusedLineIsReportedWithItsPlaceAndNothingIsWritten) {
  const tagProjFileEntry unit = SaveIL({"LD X0", "OUT Y0", "NOP"});
  // A stale result under the output name shows that a refused conversion also removes what an
  // earlier one wrote.
  m_folder.Write("Temp/7.converted", "left by an earlier conversion");
  ASSERT_EQ(Run(unit, CONVERT_TO_LD), 1);
  const std::vector<tagErrorMessage> lines = Messages();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].strText, "E1225: Main, line 3: \"NOP\" has no ladder element");
  EXPECT_EQ(lines[0].strFilePath, unit.strPath);
  EXPECT_EQ(lines[0].nLocateKind, 3);
  EXPECT_EQ(lines[0].nLine, 2);
  EXPECT_FALSE(wxFileExists(Converted()));
  // The same place in Chinese.
  CErrorCenter::ClearMessage(PAGE_CONVERSION);
  m_finished.clear();
  {
    ScopedLanguage chinese(LANGID_CHINESE_PRC);
    ASSERT_EQ(Run(unit, CONVERT_TO_LD), 1);
  }
  ASSERT_EQ(Messages().size(), 1u);
  EXPECT_EQ(Messages()[0].strText, wxString::FromUTF8("E1225: Main，第 3 行：“NOP”没有对应的梯形图元件"));
}

TEST_F(ConverterJobTest, AnUnreadableLadderIsReportedAtItsCells) {
  // The first row has contacts but no output. The second is sound and gives no message. In the
  // third, INV follows an empty cell with no link from above, so nothing feeds it. Both faults are
  // reported in one run, yet the result is still 1, not the number of messages.
  const tagProjFileEntry unit = SaveLadder({"LD:X0 AND:X1", "LD:X2 OUT:Y0", ". INV OUT:Y1"});
  ASSERT_EQ(Run(unit, CONVERT_TO_IL), 1);
  const std::vector<tagErrorMessage> lines = Messages();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].strText, "E1201: Main, network 1: \"AND X1\" leads to no coil or application instruction");
  EXPECT_EQ(lines[0].nLocateKind, 0);
  EXPECT_EQ(lines[0].nLDRow, 0);
  EXPECT_EQ(lines[0].nLDCol, 1);
  EXPECT_EQ(lines[1].strText, "E1200: Main, network 3: \"INV\" is not connected to the left power rail");
  EXPECT_EQ(lines[1].nLDRow, 2);
  EXPECT_FALSE(wxFileExists(Converted()));
}

TEST_F(ConverterJobTest, UnitsThatCannotBeConvertedAreRefusedWithOneMessage) {
  struct Case {
    const char* name;
    tagProjFileEntry unit;
    EnumConvertType type;
    const char* message;
  };
  tagProjFileEntry missing = Unit("Program/Gone.LD", 1);
  const tagProjFileEntry il = SaveIL({"LD X0", "OUT Y0"});
  const std::vector<Case> cases = {
      {"no step ladder for a chart", il, CONVERT_TO_SFC,
       "E1230: \"Main\" holds no step ladder (STL ... RET), so no chart can show it"},
      {"missing file", missing, CONVERT_TO_IL, nullptr},
  };
  for (const Case& c : cases) {
    CErrorCenter::ClearMessage(PAGE_CONVERSION);
    m_finished.clear();
    EXPECT_EQ(Run(c.unit, c.type), 1) << c.name;
    const std::vector<tagErrorMessage> lines = Messages();
    ASSERT_EQ(lines.size(), 1u) << c.name;
    // A null message marks the case where the end of the text gives the reason for the read
    // failure; there only the fixed beginning is compared.
    if (c.message)
      EXPECT_EQ(lines[0].strText, c.message) << c.name;
    else
      EXPECT_TRUE(lines[0].strText.StartsWith("E1221: \"" + c.unit.strPath + "\" cannot be read: ")) << c.name;
    EXPECT_FALSE(wxFileExists(Converted())) << c.name;
  }
}

TEST_F(ConverterJobTest, AChartBecomesItsStepLadderAsInstructionLinesOrLadder) {
  std::filesystem::create_directories(m_folder / "Program");
  chartsketch::Chart chart;
  chart.Step(0, 0, "S0", {"LD:X5 OUT:Y0"}).Trans(1, 0, {"LD:X0 [TRANS]"}).Jump(2, 0, "S0");
  ASSERT_TRUE(chart.Data().SaveFile((m_folder / "Program/Main.SFC").string()));
  const tagProjFileEntry unit = Unit("Program/Main.SFC", 2);
  // The first three lines set the initial step once, on the rising edge of SM0. TRANS has no line
  // of its own: it becomes the move to the target, here OUT S0 because a jump leads back to that
  // step.
  const std::vector<wxString> expected{"LD SM0", "EU", "SET S0", "STL S0", "LD X5", "OUT Y0", "LD X0", "OUT S0", "RET"};

  ASSERT_EQ(Run(unit, CONVERT_TO_IL), 0);
  CILData il;
  ASSERT_TRUE(il.OpenFile(Converted()));
  std::vector<wxString> lines;
  wxString text;
  for (int i = 0; il.GetLineText(i, text); ++i) lines.push_back(text);
  EXPECT_EQ(lines, expected);

  m_finished.clear();
  ASSERT_EQ(Run(unit, CONVERT_TO_LD), 0);
  CLDData ladder;
  ASSERT_TRUE(ladder.OpenFile(Converted()));
  lines.clear();
  // The ladder is turned back into instruction lines so that both conversions can be held against
  // the same expected list.
  for (const tagILLine& line : g_fLadderToIL(ladder).lines) lines.push_back(line.strText);
  EXPECT_EQ(lines, expected);
  EXPECT_TRUE(Messages().empty());
}

TEST_F(ConverterJobTest, AStepLadderDrawnAsLadderBecomesAChart) {
  const tagProjFileEntry unit = SaveLadder({"LD:SM0 EU [SET S0]", "STL:S0 LD:X0 [SET S20]", "STL:S20 LD:X1 OUT:S0", "[RET]"});
  ASSERT_EQ(Run(unit, CONVERT_TO_SFC), 0) << (Messages().empty() ? "" : Messages()[0].strText);
  CSFCData chart;
  ASSERT_TRUE(chart.OpenFile(Converted()));
  std::vector<wxString> lines;
  for (const tagChartILLine& line : g_fChartToIL(chart, {}).lines) lines.push_back(line.strText);
  // The way on to the next step is written with SET S20 and the jump back with OUT S0, so the
  // chart has kept the two kinds of move apart.
  EXPECT_EQ(lines, (std::vector<wxString>{"LD SM0", "EU", "SET S0", "STL S0", "LD X0", "SET S20", "STL S20", "LD X1",
                                          "OUT S0", "RET"}));
  EXPECT_EQ(chart.GetLVTList()->GetSize(), 1);  // the unit's locals go with it
}

TEST_F(ConverterJobTest, AChartThatCannotCompileIsNotConvertedAndNamesTheElement) {
  std::filesystem::create_directories(m_folder / "Program");
  chartsketch::Chart chart;
  // The transition ends in a coil where TRANS is required. It sits at row 1, column 0 counted from
  // zero, which the message shows as row 2, column 1.
  chart.Step(0, 0, "S0").Trans(1, 0, {"LD:X0 OUT:Y0"}).Jump(2, 0, "S0");
  ASSERT_TRUE(chart.Data().SaveFile((m_folder / "Program/Main.SFC").string()));
  EXPECT_EQ(Run(Unit("Program/Main.SFC", 2), CONVERT_TO_IL), 1);
  const std::vector<tagErrorMessage> lines = Messages();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].strText, "E1280: Main, row 2, column 1: the transition has no TRANS");
  EXPECT_EQ(lines[0].nLocateKind, 1);
  EXPECT_EQ(std::make_pair(lines[0].nSFCRow, lines[0].nSFCCol), std::make_pair(1, 0));
  EXPECT_FALSE(wxFileExists(Converted()));
}

TEST_F(ConverterJobTest, AProtectedUnitIsRefused) {
  const tagProjFileEntry unit = SaveIL({"LD X0", "OUT Y0"});
  // The saved file is encrypted in place and 1 means success; without this check a failed
  // encryption would make the refusal below misleading.
  ASSERT_EQ(CCrypter::EncryptFile(unit.strPath, "pump-42", PROGRAM_CIPHER_PARAM, 0), 1);
  ASSERT_EQ(Run(unit, CONVERT_TO_LD), 1);
  const std::vector<tagErrorMessage> lines = Messages();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].strText, "E1220: \"Main\" is protected by a password and cannot be converted");
  EXPECT_FALSE(wxFileExists(Converted()));
}

TEST_F(ConverterJobTest, NoJobWithoutDataCentreOrMessageWindow) {
  // This file does not exist, but that alone does not prevent a job: the missing-file case above
  // gets one and fails when it runs. The null results here come from the absent window and data
  // centre.
  const std::vector<tagProjFileEntry> files{Unit("Program/Main.IL", 0)};
  EXPECT_EQ(ICompilerCreater().CreateConverter(files, nullptr, CONVERT_TO_LD, &m_project.Center()), nullptr);
  EXPECT_EQ(ICompilerCreater().CreateConverter(files, &m_window, CONVERT_TO_LD, nullptr), nullptr);
}

}  // namespace
