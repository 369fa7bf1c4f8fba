// A chart written as the step ladder it compiles to: the lines, in order,
// for every branch form, and the place each line comes from.
#include <gtest/gtest.h>

#include "platform/compiler/ChartToIL.h"
#include "platform/compiler/tests/ChartSketch.h"

namespace {

// Compiles small charts drawn cell by cell and compares the step ladder text with a list written
// out by hand. ChartLines puts the faults, each marked "fault ", ahead of the lines, so a chart
// that raises one fails the comparison and shows its code. Each chart starts empty, is drawn in
// full and is then compiled once.
std::vector<std::string> ChartLines(chartsketch::Chart& chart) {
  const tagChartToIL read = g_fChartToIL(chart.Data(), {});
  std::vector<std::string> lines;
  for (const tagChartFault& fault : read.faults) lines.push_back("fault " + fault.strCode.ToStdString());
  for (const tagChartILLine& line : read.lines) lines.push_back(line.strText.ToStdString());
  return lines;
}

using ChartILText = std::vector<std::string>;

TEST(ChartToIL, ASingleSequenceStartsInItsInitialStepAndMovesOnEachTransition) {
  chartsketch::Chart chart;
  chart.Block(0, 0, "LAD0", {"LD:X7 OUT:Y7"})
      .Step(1, 0, "S0", {"LD:X5 OUT:Y0"})
      .Trans(2, 0, {"LD:X0 [TRANS]"})
      .Step(3, 0, "S20", {"LD:X6 OUT:Y1"})
      .Trans(4, 0, {"LDI:X1 [TRANS]"})
      .Jump(5, 0, "S0");
  // Going forward to S20 is a SET, while the jump back to S0 is an OUT. The rows of the block
  // above S0 stand between SET S0 and STL S0.
  EXPECT_EQ(ChartLines(chart), (ChartILText{"LD SM0", "EU", "SET S0", "LD X7", "OUT Y7", "STL S0", "LD X5", "OUT Y0",
                                      "LD X0", "SET S20", "STL S20", "LD X6", "OUT Y1", "LDI X1", "OUT S0", "RET"}));
}


TEST(ChartToIL, EveryBranchFormBecomesItsStepLadder) {
  struct Case {
    const char* name;
    void (*draw)(chartsketch::Chart&);
    ChartILText expected;
  };
  // The parallel merge is written under S22 alone: AND S21 makes it wait for the other branch, and
  // RST S21 ends that step, which has no transition of its own.
  const std::vector<Case> cases = {
      {"selection branch and merge", chartsketch::SelectionBranchAndMerge,
       {"LD SM0", "EU", "SET S0", "STL S0", "LD X0", "SET S20", "STL S20", "LD X1", "SET S21", "LD X2", "SET S22",
        "STL S21", "LD X3", "SET S23", "STL S22", "LD X4", "SET S23", "STL S23", "LD X5", "OUT S0", "RET"}},
      {"parallel branch and merge waiting for both steps", chartsketch::ParallelBranchAndMerge,
       {"LD SM0", "EU", "SET S0", "STL S0", "LD SM0", "OUT Y0", "LD X0", "SET S20", "SET S21", "STL S20", "LD SM0",
        "OUT Y1", "LD X1", "SET S22", "STL S21", "LD SM0", "OUT Y2", "STL S22", "LD X2", "AND S21", "OUT S0",
        "RST S21", "RET"}},
      {"reset of a step and a ladder block below the sequence",
       [](chartsketch::Chart& c) {
         // The reset ends the branch with RST S30 and sets no further step. The block lies below
         // the sequence, so its rows follow the RET.
         c.Step(0, 0, "S1").Trans(1, 0).Step(2, 0, "S30").Trans(3, 0, {"LD:X1 ANI:X2 [TRANS]"}).Reset(4, 0, "S30");
         c.Block(6, 0, "LAD0", {"LD:X3 OUT:Y3"});
       },
       {"LD SM0", "EU", "SET S1", "STL S1", "LD X0", "SET S30", "STL S30", "LD X1", "ANI X2", "RST S30", "RET",
        "LD X3", "OUT Y3"}},
  };
  for (const Case& c : cases) {
    chartsketch::Chart chart;
    c.draw(chart);
    EXPECT_EQ(ChartLines(chart), c.expected) << c.name;
  }
}

}  // namespace
