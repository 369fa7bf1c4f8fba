// Step-ladder lines drawn as a chart: every branch form comes back as the
// chart it was written from, and what a chart cannot show is refused.
#include <gtest/gtest.h>

#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/ILToChart.h"
#include "platform/compiler/tests/ChartSketch.h"
#include "platform/compiler/tests/VerifierTestSupport.h"

namespace {

// Each element as "row,col type text".
std::vector<std::string> ChartCells(const CSFCData& chart) {
  std::vector<std::string> cells;
  // The cells are listed in the order of the chart's map, so two charts compare equal only when
  // position, type, text and order all agree.
  for (const auto& [key, e] : *chart.GetSFCMap()) {
    std::string text = std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + " ";
    // Lines have to be taken out first: the type of any other element is used as an index into the
    // kinds table, which has no entry for a line.
    if (e->GetType() == SFC_ELEM_LINE) {
      const auto* line = static_cast<const CSFCLine*>(e.get());
      text += "line ";
      // The letters are added in the fixed order u, d, l, r, p. Expected texts must keep it: a
      // branch start is "udr", and "urd" would never match.
      if (line->IsUpConnect()) text += "u";
      if (line->IsDownConnect()) text += "d";
      if (line->IsLeftConnect()) text += "l";
      if (line->IsRightConnect()) text += "r";
      if (line->IsParallel()) text += "p";
    } else {
      const char* kinds[] = {"initial", "step", "block", "trans", "jump", "reset"};
      text += kinds[e->GetType()];
      if (!e->GetSoftAddr(false, nullptr).empty()) text += " " + e->GetSoftAddr(false, nullptr).ToStdString();
    }
    cells.push_back(text);
  }
  return cells;
}

std::vector<wxString> StepLadder(const CSFCData& chart) {
  std::vector<wxString> lines;
  // Only the line texts are kept; whatever else the conversion returns is dropped, so a chart that
  // converts badly shows up as a difference in the lines.
  for (const tagChartILLine& line : g_fChartToIL(chart, {}).lines) lines.push_back(line.strText);
  return lines;
}

// The project is loaded anew for each test, and a failed load stops the test before the verifier
// is used. Draw returns the faults, and an empty list means that the chart was filled.
class ILToChartTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_series.Loaded()); }
  std::vector<tagConversionFault> Draw(const std::vector<wxString>& lines, CSFCData& chart) {
    return g_fILToChart(lines, m_series.Verifier(), false, chart);
  }
  SeriesProject m_series{"HX5E"};
};

TEST_F(ILToChartTest, EveryBranchFormComesBackAsTheChartItWasWrittenFrom) {
  struct Case {
    const char* name;
    void (*draw)(chartsketch::Chart&);
    bool drawnByTheRule = true;  // else only the step ladder comes back, laid out anew
  };
  const std::vector<Case> cases = {
      {"single sequence with actions and a jump",
       [](chartsketch::Chart& c) {
         c.Block(0, 0, "LAD0", {"LD:X7 OUT:Y7"});
         c.Step(1, 0, "S0", {"LD:X5 OUT:Y0"}).Trans(2, 0).Step(3, 0, "S20", {"LD:X6 OUT:Y1"});
         c.Trans(4, 0, {"LDI:X1 [TRANS]"}).Jump(5, 0, "S0");
       }},
      {"selection branch and merge", chartsketch::SelectionBranchAndMerge},
      {"parallel branch of unequal length and merge", chartsketch::ParallelBranchAndMerge},
      {"selection branch ending in a jump and a reset",
       [](chartsketch::Chart& c) {
         c.Step(0, 0, "S1").Trans(1, 0).Step(2, 0, "S30");
         c.Line(3, 0, "udr").Line(3, 1, "dl");
         c.Trans(4, 0, {"LD:X1 [TRANS]"}).Trans(4, 1, {"LD:X2 [TRANS]"});
         c.Jump(5, 0, "S1").Reset(5, 1, "S30");
       }},
      {"a branch drawn with a gap",
       [](chartsketch::Chart& c) {
         // The branch spans columns 0 and 2, with a plain "lr" line bridging column 1. The step
         // ladder does not record that gap, so the redrawn chart may use other columns, and only
         // the lines are compared.
         c.Step(0, 0, "S1").Trans(1, 0).Step(2, 0, "S30");
         c.Line(3, 0, "udr").Line(3, 1, "lr").Line(3, 2, "dl");
         c.Trans(4, 0, {"LD:X1 [TRANS]"}).Trans(4, 2, {"LD:X2 [TRANS]"});
         c.Jump(5, 0, "S1").Reset(5, 2, "S30");
       },
       false},
  };
  for (const Case& c : cases) {
    chartsketch::Chart chart;
    c.draw(chart);
    CSFCData drawn;
    // The sketch is turned into lines and the lines into a second chart. Comparing cells checks
    // the layout, while comparing the lines of both charts checks that the program is unchanged
    // even where the layout differs.
    const std::vector<tagConversionFault> faults = Draw(StepLadder(chart.Data()), drawn);
    ASSERT_TRUE(faults.empty()) << c.name << ": " << faults[0].strCode << " " << faults[0].params[0];
    if (c.drawnByTheRule) {
      EXPECT_EQ(ChartCells(drawn), ChartCells(chart.Data())) << c.name;
    }
    EXPECT_EQ(StepLadder(drawn), StepLadder(chart.Data())) << c.name;
  }
}

TEST_F(ILToChartTest, OnlyTheFirstScanNetworkOfInitialStepsIsTakenForTheChartsOwn) {
  struct Case {
    const char* name;
    std::vector<wxString> prefix;
    std::vector<std::string> cells;
  };
  // Just the exact sequence LD SM0, EU, SET S0 is absorbed. With SM01, or without EU, the same
  // lines stay as ladder block LAD0 in row 0, and the initial step and all that follows move down
  // one row.
  const std::vector<Case> cases = {
      {"first-scan network", {"LD SM0", "EU", "SET S0"}, {"0,0 initial S0", "1,0 trans", "2,0 jump S0"}},
      {"another special bit", {"LD SM01", "EU", "SET S0"}, {"0,0 block LAD0", "1,0 initial S0", "2,0 trans", "3,0 jump S0"}},
      {"without the edge", {"LD SM0", "SET S0"}, {"0,0 block LAD0", "1,0 initial S0", "2,0 trans", "3,0 jump S0"}},
  };
  for (const Case& c : cases) {
    std::vector<wxString> lines = c.prefix;
    for (const char* line : {"STL S0", "LD X0", "OUT S0", "RET"}) lines.push_back(line);
    CSFCData chart;
    ASSERT_TRUE(Draw(lines, chart).empty()) << c.name;
    EXPECT_EQ(ChartCells(chart), c.cells) << c.name;
  }
}

TEST_F(ILToChartTest, MovesBackToAStepAlreadyDrawnBecomeJumps) {
  CSFCData chart;
  // S20 branches to S21 and S22, and both of these set S20 again. S20 already has its cell at 2,0,
  // so each move back ends its column in a jump at row 7 instead of drawing the step twice.
  ASSERT_TRUE(Draw({"STL S0", "LD X0", "SET S20", "STL S20", "LD X1", "SET S21", "LD X2", "SET S22", "STL S21",
                    "LD X3", "SET S20", "STL S22", "LD X4", "SET S20", "RET"},
                   chart)
                  .empty());
  EXPECT_EQ(ChartCells(chart), (std::vector<std::string>{"0,0 initial S0", "1,0 trans", "2,0 step S20", "3,0 line udr",
                                                         "3,1 line dl", "4,0 trans", "4,1 trans", "5,0 step S21",
                                                         "5,1 step S22", "6,0 trans", "6,1 trans", "7,0 jump S20",
                                                         "7,1 jump S20"}));
}

TEST_F(ILToChartTest, BlankAndCommentLinesAroundTheStepLadderMakeNoLadderBlock) {
  CSFCData chart;
  // Were the blank or comment lines kept as ladder code, a block would take row 0 and push the
  // initial step down to row 1.
  ASSERT_TRUE(Draw({"", "// start", "STL S0", "LD X0", "OUT S0", "RET", "", "// end", ""}, chart).empty());
  EXPECT_EQ(ChartCells(chart), (std::vector<std::string>{"0,0 initial S0", "1,0 trans", "2,0 jump S0"}));
}

TEST_F(ILToChartTest, ProgramsTheChartCannotShowAreRefusedAtTheirLine) {
  struct Case {
    const char* name;
    std::vector<wxString> lines;
    const char* code;
    // Zero-based index of the refused line, or -1 when the fault belongs to the program as a
    // whole. For the step nothing leads on from, 3 is the line of its own STL S20.
    int line;
  };
  const std::vector<Case> cases = {
      {"no step ladder at all", {"LD X0", "OUT Y0"}, "E1230", -1},
      {"a step move sharing its network with a coil", {"STL S0", "LD X0", "OUT Y0", "SET S20", "STL S20", "LD X1", "OUT S0", "RET"},
       "E1231", 3},
      {"a step nothing leads on from", {"STL S0", "LD X0", "SET S20", "STL S20", "LD X1", "OUT Y1", "RET"}, "E1231", 3},
      {"a move to a step the program does not hold", {"STL S0", "LD X0", "SET S21", "RET"}, "E1231", 2},
      {"a step written twice", {"STL S0", "LD X0", "SET S0", "STL S0", "RET"}, "E1231", 3},
      {"a line that is no instruction", {"STL S0", "LD X0", "SET S20", "STL S20", "FOO", "RET"}, "E1229", 4},
  };
  for (const Case& c : cases) {
    chartsketch::Chart before;
    // The target already holds a small chart, so a refused conversion that cleared or partly
    // overwrote it would be noticed in the comparison at the end.
    before.Step(0, 0, "S5").Trans(1, 0).Jump(2, 0, "S5");
    const std::vector<std::string> cells = ChartCells(before.Data());
    const std::vector<tagConversionFault> faults = Draw(c.lines, before.Data());
    ASSERT_FALSE(faults.empty()) << c.name;
    // Only the first fault is compared; further faults for the same program are allowed.
    EXPECT_EQ(faults[0].strCode, c.code) << c.name;
    EXPECT_EQ(faults[0].nLine, c.line) << c.name;
    EXPECT_EQ(ChartCells(before.Data()), cells) << c.name;
  }
}

}  // namespace
