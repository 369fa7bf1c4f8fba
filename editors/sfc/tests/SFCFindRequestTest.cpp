/*
 * Sends find, replace and go-to requests to the chart view's search and checks the cursor, the
 * cells and the warnings. Requests start from the cursor and move it, so a test's result depends
 * on where the cursor was left by the request before.
 */
#include "app/find/FindRequestRules.h"
#include "editors/sfc/tests/SFCLogicFixture.h"
#include "editors/sfc/view/SFCViewSearch.h"

namespace {
struct SFCFindRequestTest : SFCLogicFixture {
  SFCFindRequestTest() {
    Add({Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0"), Make(SFC_ELEM_STEP, 2, 0, "S20"), Make(SFC_ELEM_STEP, 4, 1, "S21"),
         Make(SFC_ELEM_JUMP, 6, 0, "S20")});
    logic.SetCursorCell(0, 0);
  }
  void Request(int request, const wxString& find, const wxString& replace = "", bool firstSearch = false) {
    tagLDFindOptions options;
    options.find = find;
    options.replace = replace;
    options.firstSearch = firstSearch;
    g_fHandleSFCFindRequest(logic, *doc, request, options, nullptr);
  }
};

TEST_F(SFCFindRequestTest, GoToTakesARowFromOneAndRefusesOthers) {
  const struct {
    const char* text;
    int row;  // -1: refused
  } cases[] = {{"1", 0}, {"3", 2}, {"32", 31}, {"0", -1}, {"33", -1}, {"x", -1}};
  for (const auto& c : cases) {
    script.emplace();
    // Starting at 5,1 makes both outcomes visible: an accepted row number, counted from one, also
    // resets the column to 0, while a refused one leaves the cursor alone.
    logic.SetCursorCell(5, 1);
    Request(FIND_REQUEST_GOTO_LINE, c.text);
    EXPECT_EQ(Cursor(), c.row < 0 ? std::make_pair(5, 1) : std::make_pair(c.row, 0)) << c.text;
    EXPECT_EQ(Warnings(), c.row < 0 ? std::vector<std::string>{"exceeds the valid line no. range "}
                                    : std::vector<std::string>{})
        << c.text;
  }
}

TEST_F(SFCFindRequestTest, FindNextWrapsFromTheLastMatchToTheFirst) {
  std::vector<std::pair<int, int>> visited;
  // The jump in row 6 matches as well as the step in row 2, because its target is searched too.
  for (int i = 0; i < 3; ++i) {
    Request(FIND_REQUEST_FIND_NEXT, "S20");
    visited.push_back(Cursor());
  }
  EXPECT_EQ(visited, (std::vector<std::pair<int, int>>{{2, 0}, {6, 0}, {2, 0}}));
  Request(FIND_REQUEST_FIND_NEXT, "S99");
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Find completed"}));
}

TEST_F(SFCFindRequestTest, ReplaceActsOnTheMatchUnderTheCursorOnlyOnTheFirstRequest) {
  logic.SetCursorCell(2, 0);
  // The first request replaces the step under the cursor. The second goes on to the next match,
  // the jump at 6,0, and the single undo below takes back just that replacement.
  Request(FIND_REQUEST_REPLACE, "S20", "S30", true);
  Request(FIND_REQUEST_REPLACE, "S20", "S30", false);
  EXPECT_EQ(Cells(*doc->GetSFCData()), (CellList{"0,0 0 S0", "2,0 1 S30", "4,1 1 S21", "6,0 4 S30"}));
  doc->Undo();
  EXPECT_EQ(Cells(*doc->GetSFCData())[3], "6,0 4 S20");
}

TEST_F(SFCFindRequestTest, ReplaceAllStopsAtTheFirstRefusalWithTheCursorThereAndCountsTheRest) {
  Add({Make(SFC_ELEM_JUMP, 1, 0, "S25")});
  // S25 -> S15 suits a jump; S20 -> S10 is no number for a step and stops the run.
  Request(FIND_REQUEST_REPLACE_ALL, "S2", "S1");
  EXPECT_EQ(Cells(*doc->GetSFCData()),
            (CellList{"0,0 0 S0", "1,0 4 S15", "2,0 1 S20", "4,1 1 S21", "6,0 4 S20"}));
  EXPECT_EQ(Cursor(), std::make_pair(2, 0));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"\"S1\" gives a step outside the range of this element",
                                                  "Replace completed, total 1 items replaced"}));
  script.emplace();
  Request(FIND_REQUEST_REPLACE_ALL, "nothing", "S1");
  EXPECT_TRUE(Warnings().empty());
}
}  // namespace
