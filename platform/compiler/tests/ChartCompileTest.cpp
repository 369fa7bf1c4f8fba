// Chart units in the compile: every chart the editor can draw compiles or is
// refused with a line at its element and the ladder cell inside it.
#include <gtest/gtest.h>

#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "platform/compiler/tests/CompileProjectFixture.h"

namespace {

// One drawing and the single error it must give. The text counts rows and columns from 1, the
// fields from 0: "row 2, column 1" goes with chartRow 1 and chartCol 0. locateKind is 1 for a
// fault of the chart element itself, where ldRow and ldCol are -1, and 2 for a fault in a ladder
// cell inside it.
struct tagChartRefusal {
  const char* name;
  void (*draw)(chartsketch::Chart&);
  const char* text;
  int locateKind, chartRow, chartCol, ldRow, ldCol;
};

// Compiles each drawing as the project's MAIN unit and compares the message, the file and the
// place. The first cases break the shape or the step numbers of the chart, the last ones the
// ladder inside an element.
TEST(ChartCompile, EveryChartFaultIsReportedAtItsElementAndLadderCell) {
  ScopedLanguage english(LANGID_ENGLISH_US);
  const std::vector<tagChartRefusal> cases = {
      {"a transition without TRANS",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0, {"LD:X0 OUT:Y0"}).Jump(2, 0, "S0"); },
       "E1280: MAIN, row 2, column 1: the transition has no TRANS", 1, 1, 0, -1, -1},
      {"a step nothing follows",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "S20"); },
       "E1281: MAIN, row 3, column 1: nothing follows step S20", 1, 2, 0, -1, -1},
      {"a jump to a step the chart does not hold",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0).Jump(2, 0, "S99"); },
       "E1282: MAIN, row 3, column 1: the chart has no step S99", 1, 2, 0, -1, -1},
      {"a reset of a step the chart does not hold",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0).Reset(2, 0, "S21"); },
       "E1282: MAIN, row 3, column 1: the chart has no step S21", 1, 2, 0, -1, -1},
      {"a step number used twice",
       [](chartsketch::Chart& c) {
         // S20 stands in rows 2 and 4 counted from 0. The second use is the one reported, hence
         // "row 5" in the text and chartRow 4.
         c.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "S20").Trans(3, 0).Step(4, 0, "S20").Trans(5, 0).Jump(6, 0, "S0");
       },
       "E1283: MAIN, row 5, column 1: step S20 is used twice", 1, 4, 0, -1, -1},
      {"an initial step with the number of a step",
       [](chartsketch::Chart& c) { c.Initial(0, 0, "S25").Trans(1, 0).Jump(2, 0, "S25"); },
       "E1284: MAIN, row 1, column 1: S25 is not a step of this kind (S0-S19)", 1, 0, 0, -1, -1},
      {"a step outside the model's range",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "S99999").Trans(3, 0).Jump(4, 0, "S0"); },
       "E1284: MAIN, row 3, column 1: S99999 is not a step of this kind (S20-S1023)", 1, 2, 0, -1, -1},
      {"a selection branch whose second way leads nowhere",
       [](chartsketch::Chart& c) {
         // The line in row 3 leads on to column 1, but nothing is drawn below it there. The error
         // is expected where the branch starts, at column 0, not at the loose end.
         c.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "S20").Line(3, 0, "udr").Line(3, 1, "dl");
         c.Trans(4, 0).Jump(5, 0, "S0");
       },
       "E1285: MAIN, row 4, column 1: the branch is never merged", 1, 3, 0, -1, -1},
      {"a step right below a step",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Step(1, 0, "S20").Trans(2, 0).Jump(3, 0, "S0"); },
       "E1286: MAIN, row 2, column 1: S20 cannot follow S0", 1, 1, 0, -1, -1},
      {"TRANS in a step's action",
       [](chartsketch::Chart& c) {
         // LD X1 fills ladder cell 0 and TRANS cell 1, so ldCol is 1. The chart itself is well
         // formed; only the instruction is in the wrong kind of element.
         c.Step(0, 0, "S0", {"LD:X1 [TRANS]"}).Trans(1, 0).Jump(2, 0, "S0");
       },
       "E1119: MAIN, row 1, column 1: The instruction \"TRANS\" can only be used in an SFC transition", 2, 0, 0, 0, 1},
      {"a step point in a ladder block",
       [](chartsketch::Chart& c) {
         // The block takes row 0 and moves S0 down to row 1. STL is refused although the unit is
         // MAIN, because it stands inside a ladder block.
         c.Block(0, 0, "LAD0", {"STL:S20 OUT:Y0"}).Step(1, 0, "S0").Trans(2, 0).Jump(3, 0, "S0");
       },
       "E1112: MAIN, row 1, column 1: The instruction \"STL\" is not allowed here (main program only)", 2, 0, 0, 0, 0},
      {"a new transition whose condition is still empty",
       [](chartsketch::Chart& c) { c.Step(0, 0, "S0").Trans(1, 0, {". [TRANS]"}).Jump(2, 0, "S0"); },
       "E1200: MAIN, row 2, column 1: \"TRANS\" is not connected to the left power rail", 2, 1, 0, 0, 1},
  };
  for (const tagChartRefusal& c : cases) {
    // A new project for each case, so that no unit of an earlier drawing is compiled again.
    CompileProject project;
    chartsketch::Chart chart;
    c.draw(chart);
    project.AddSFC("MAIN", 0, 0, chart.Data());
    const auto finished = project.Compile(CMP_OPTION_PROJECT);
    // ASSERT, because the next line dereferences the result. It leaves the whole test, so the
    // cases after a failing one are not run.
    ASSERT_TRUE(finished) << c.name;
    EXPECT_NE(finished->lParam, 0) << c.name;
    const std::vector<tagErrorMessage> errors = CompileProject::Errors();
    ASSERT_FALSE(errors.empty()) << c.name;
    const tagErrorMessage& e = errors[0];
    const wxString expected = wxString::FromUTF8(c.text);
    if (expected.EndsWith("*"))
      EXPECT_TRUE(e.strText.StartsWith(expected.BeforeLast('*'))) << c.name << ": " << e.strText;
    else
      EXPECT_EQ(e.strText, expected) << c.name;
    // Exactly one error: a fault must not draw further messages after it. errors.back() can be
    // used here because the list was found not to be empty above.
    EXPECT_EQ(errors.size(), 1u) << c.name << ": " << errors.back().strText;
    EXPECT_EQ(e.strFilePath, project.Files()[0].strPath) << c.name;
    EXPECT_EQ(e.nLocateKind, c.locateKind) << c.name;
    // Compared as one list, so that a failure shows all four coordinates together.
    EXPECT_EQ(std::vector<int>({e.nSFCRow, e.nSFCCol, e.nLDRow, e.nLDCol}),
              std::vector<int>({c.chartRow, c.chartCol, c.ldRow, c.ldCol}))
        << c.name;
  }
}

// Two compiles: a whole project, where a chart calls a subprogram in another unit and the code
// image must be written, and a single program with a broken chart, which must report its fault and
// write no code image.
TEST(ChartCompile, AProjectWithAChartCompilesWholeAndTheChartAloneChecks) {
  CompileProject project;
  chartsketch::Chart chart;
  // The CALL stands in the action of step S0, so the name "Lamp" has to be found among the
  // project's subprograms.
  chart.Step(0, 0, "S0", {"LD:X5 [CALL Lamp]"}).Trans(1, 0).Step(2, 0, "S20").Trans(3, 0, {"LD:X1 [TRANS]"}).Jump(4, 0, "S0");
  project.AddSFC("MAIN", 0, 0, chart.Data());
  project.AddIL("Lamp", 1, 0, {"LD X2", "OUT Y2"});
  auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  // The message is built only on failure, and the test for an empty list keeps it from indexing an
  // error that is not there.
  EXPECT_EQ(finished->lParam, 0) << (CompileProject::Errors().empty() ? "" : CompileProject::Errors()[0].strText);
  EXPECT_TRUE(wxFileExists(project.Release(kImageCode)));

  CompileProject alone;
  chartsketch::Chart broken;
  // S20 is the last element and nothing follows it, which is the E1281 fault.
  broken.Step(0, 0, "S0").Trans(1, 0, {"LD:X0 [TRANS]"}).Step(2, 0, "S20");
  alone.AddSFC("MAIN", 0, 0, broken.Data());
  finished = alone.Compile(CMP_OPTION_PROGRAM);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->wParam, 1);
  EXPECT_NE(finished->lParam, 0);
  ASSERT_EQ(CompileProject::Errors().size(), 1u);
  EXPECT_EQ(CompileProject::Errors()[0].strCode, "E1281");
  EXPECT_FALSE(wxFileExists(alone.Release(kImageCode)));
}

TEST(ChartCompile, EverySeriesTakesTheStepLadderOfABranchedChart) {
  // The same chart for each series, so a failure that names one series points to that model and
  // not to the drawing.
  for (const char* series : {"HX5", "HX5E", "HX5S"}) {
    CompileProject project(series);
    chartsketch::Chart chart;
    chartsketch::ParallelBranchAndMerge(chart);
    project.AddSFC("MAIN", 0, 0, chart.Data());
    const auto finished = project.Compile(CMP_OPTION_PROJECT);
    ASSERT_TRUE(finished) << series;
    EXPECT_EQ(finished->lParam, 0) << series << ": "
                                   << (CompileProject::Errors().empty() ? "" : CompileProject::Errors()[0].strText);
  }
}

TEST(ChartCompile, StepsAndJumpsNamedBySymbolsCompileAsTheirSteps) {
  CompileProject project;
  project.AddGlobal("Filling", "S20", "tank filling");
  chartsketch::Chart chart;
  // The symbol serves both as the text of a step and as the target of a jump, so both uses have to
  // resolve to S20.
  chart.Step(0, 0, "S0").Trans(1, 0).Step(2, 0, "Filling").Trans(3, 0, {"LD:X1 [TRANS]"}).Jump(4, 0, "Filling");
  project.AddSFC("MAIN", 0, 0, chart.Data());
  const auto finished = project.Compile(CMP_OPTION_PROJECT);
  ASSERT_TRUE(finished);
  EXPECT_EQ(finished->lParam, 0) << (CompileProject::Errors().empty() ? "" : CompileProject::Errors()[0].strText);
  std::vector<wxString> lines;
  // Converts the same chart directly to look at its lines. No hardware queryer is passed, only the
  // global table that the symbols need.
  for (const tagChartILLine& line : g_fChartToIL(chart.Data(), {nullptr, project.Center().GetGVTList()}).lines)
    lines.push_back(line.strText);
  // The transition into the following step gives SET S20, while the jump back to the same step
  // gives OUT S20. LD X0 comes from the transition that was drawn without a ladder of its own.
  EXPECT_EQ(lines, (std::vector<wxString>{"LD SM0", "EU", "SET S0", "STL S0", "LD X0", "SET S20", "STL S20", "LD X1",
                                          "OUT S20", "RET"}));
}

}  // namespace
