/*
 * Checks the four line drawing tools: which connections they add to existing lines, which new
 * lines they create and where the cursor ends. A case lays out a small chart, sets the cursor,
 * runs one tool and compares the chart as text. Flag letters describe lines both when they are
 * built and when they are read back.
 */
#include "editors/sfc/tests/SFCLogicFixture.h"

namespace {
// A cell as "row,column type", lines with their connections (Up, Down,
// Left, Right, Parallel): "2,1 6 UR".
std::vector<std::string> LineChart(const CSFCData& chart) {
  std::vector<std::string> cells;
  for (const auto& [key, e] : *chart.GetSFCMap()) {
    std::string text = std::to_string(e->GetRow()) + "," + std::to_string(e->GetCol()) + " " +
                       std::to_string(e->GetType());
    // Elements other than lines fail this cast and are shown by cell and type alone, as in "1,0
    // 1".
    if (const auto* line = dynamic_cast<const CSFCLine*>(e.get())) {
      text += " ";
      if (line->IsUpConnect()) text += "U";
      if (line->IsDownConnect()) text += "D";
      if (line->IsLeftConnect()) text += "L";
      if (line->IsRightConnect()) text += "R";
      if (line->IsParallel()) text += "P";
    }
    cells.push_back(text);
  }
  return cells;
}

SmartPtr<CSFCElemBase> Line(int row, int col, const std::string& flags) {
  // Letters may come in any order here, but the expected texts need the order U, D, L, R, P in
  // which LineChart appends them.
  auto has = [&flags](char c) { return flags.find(c) != std::string::npos; };
  return std::make_shared<CSFCLine>(tagSFCCoordinate{row, col}, has('U'), has('D'), has('L'), has('R'), has('P'));
}

struct SFCLineToolsTest : SFCLogicFixture {};

TEST_F(SFCLineToolsTest, TheLineToolsDrawFromTheSelectedLineOrTheLineBesideTheCursor) {
  const struct {
    const char* what;
    std::vector<SmartPtr<CSFCElemBase>> chart;
    int row, col, tool;
    std::vector<std::string> after;
    // The cursor ends where drawing can go on. A vertical line from 2,0 into the empty 3,0 leaves
    // it at 4,0, while one that only adds the downward connection leaves it at 3,0. The upper
    // corner drawn from 2,1 fills 2,2 and moves the cursor up to 1,2; the lower corner filling 2,1
    // moves it down to 3,1.
    int cursorRow, cursorCol;
  } cases[] = {
      {"horizontal joins a right-pointing line to its left neighbour",
       {Line(2, 0, "R"), Line(2, 1, "R")}, 2, 1, sfccmd::kHorizontalLine,
       {"2,0 6 R", "2,1 6 LR"}, 2, 1},
      {"horizontal from a line that does not point right yet",
       {Line(2, 0, "UD")}, 2, 0, sfccmd::kHorizontalLine, {"2,0 6 UDR"}, 2, 1},
      {"horizontal into the empty cell right of a line extends it",
       {Line(2, 0, "UDR")}, 2, 1, sfccmd::kHorizontalLine, {"2,0 6 UDR", "2,1 6 L"}, 2, 1},
      {"vertical into the empty cell below a step",
       {Make(SFC_ELEM_STEP, 1, 0, "S20")}, 2, 0, sfccmd::kVerticalLine, {"1,0 1", "2,0 6 U"}, 2, 0},
      {"vertical from a line leading down into an empty cell",
       {Make(SFC_ELEM_STEP, 1, 0, "S20"), Line(2, 0, "D")}, 2, 0, sfccmd::kVerticalLine,
       {"1,0 1", "2,0 6 D", "3,0 6 U"}, 4, 0},
      {"vertical from a line joined upwards",
       {Line(2, 0, "UR")}, 2, 0, sfccmd::kVerticalLine, {"2,0 6 UDR"}, 3, 0},
      {"the upper corner goes right of the cursor for a selected line",
       {Line(2, 1, "UDP")}, 2, 1, sfccmd::kRightUpperLine, {"2,1 6 UDRP", "2,2 6 ULP"}, 1, 2},
      {"the lower corner takes the empty cursor cell beside a line",
       {Line(2, 0, "UD")}, 2, 1, sfccmd::kRightLowerLine, {"2,0 6 UDR", "2,1 6 DL"}, 3, 1},
  };
  for (const auto& c : cases) {
    CSFCElemList everything;
    for (const auto& [key, element] : *doc->GetSFCMap()) everything.push_back(element);
    if (!everything.empty()) doc->DeleteElements(everything);
    // The table is const, so its elements are copied into the list type that AddElements is given.
    CSFCElemList chart(c.chart.begin(), c.chart.end());
    doc->AddElements(chart);
    logic.SetCursorCell(c.row, c.col);
    EXPECT_TRUE(g_fSFCCommandRule(c.tool, commands.GetState(false)).enabled) << c.what;
    commands.Execute(c.tool);
    EXPECT_EQ(LineChart(*doc->GetSFCData()), c.after) << c.what;
    EXPECT_EQ(logic.GetCursorRow(), c.cursorRow) << c.what;
    EXPECT_EQ(logic.GetCursorCol(), c.cursorCol) << c.what;
  }
}

TEST_F(SFCLineToolsTest, NoLineToolWorksInTheFirstRowOrOverTwoElements) {
  // The line at 0,0 would do as a starting line, so its refusal is due to the row alone. The line
  // at 1,0 is accepted on its own and refused once 1,1 is selected with it.
  Add({Line(0, 0, "UD"), Line(1, 0, "U"), Line(1, 1, "UD")});
  const int tools[] = {sfccmd::kHorizontalLine, sfccmd::kVerticalLine, sfccmd::kRightUpperLine,
                       sfccmd::kRightLowerLine};
  logic.SetCursorCell(0, 0);
  for (int tool : tools) EXPECT_FALSE(g_fSFCCommandRule(tool, commands.GetState(false)).enabled) << tool;
  logic.SetCursorCell(1, 0);
  for (int tool : tools) EXPECT_TRUE(g_fSFCCommandRule(tool, commands.GetState(false)).enabled) << tool;
  // The rectangle runs from the upper left of 1,0 to the lower right of 1,1, so it takes in both
  // lines.
  const tagSFCRect a = g_fSFCCellToRect(logic.GetGrid(), 1, 0), b = g_fSFCCellToRect(logic.GetGrid(), 1, 1);
  logic.SetSelectionRect({a.left, a.top, b.right, b.bottom});
  for (int tool : tools) EXPECT_FALSE(g_fSFCCommandRule(tool, commands.GetState(false)).enabled) << tool;
  // A step selected: nothing to draw from.
  Add({Make(SFC_ELEM_STEP, 3, 0, "S20")});
  logic.SetCursorCell(3, 0);
  for (int tool : tools) EXPECT_FALSE(g_fSFCCommandRule(tool, commands.GetState(false)).enabled) << tool;
}
}  // namespace
