// Find, replace and go-to requests of the find sheet on a ladder view, and
// the help keyword of the element under the cursor.
#include "app/find/FindRequestRules.h"
#include "editors/ld/view/LDHelpKeyword.h"
#include "editors/ld/view/LDViewSearch.h"
#include "editors/ld/view/tests/LDViewLogicFixture.h"

namespace {
// Two rows with two elements each. "X" occurs in (0, 0) and (1, 0), and "1" in (0, 1) and (1, 0);
// the expected stops and counts below follow from this.
struct LDSearch : LDViewLogicTest {
  LDSearch() {
    // EXPECT and not ASSERT, because an ASSERT macro returns from the function it stands in, which
    // a constructor does not allow.
    EXPECT_TRUE(Place("LD X0", 0, 0));
    EXPECT_TRUE(Place("MOV D0 D1", 0, 1));
    EXPECT_TRUE(Place("LDI X1", 1, 0));
    EXPECT_TRUE(Place("OUT Y0", 1, 1));
    logic().SetCursorCell(0, 0, false);
  }
  // Sends one request as the find sheet would. By default it continues an earlier search
  // downwards, and matching is case-sensitive.
  void Request(int request, const wxString& find, bool first = false, bool down = true,
               const wxString& replace = "") {
    tagLDFindOptions options;
    options.find = find;
    options.replace = replace;
    options.down = down;
    options.matchCase = true;
    options.firstSearch = first;
    g_fHandleLDFindRequest(logic(), doc, request, options, nullptr);
  }
};

TEST_F(LDSearch, FindStepsThroughMatchesAndWrapsOnceBeforeGivingUp) {
  Request(FIND_REQUEST_FIND_NEXT, "X", true);
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));  // a first search starts at the cursor
  Request(FIND_REQUEST_FIND_NEXT, "X");
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
  Request(FIND_REQUEST_FIND_NEXT, "X");
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));  // wrapped to the start
  Request(FIND_REQUEST_FIND_NEXT, "X", false, false);
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));  // upwards wraps to the end
  EXPECT_TRUE(Warnings().empty());

  // Nothing matches even after the wrap, so the search ends with a message and the cursor stays on
  // the last hit.
  Request(FIND_REQUEST_FIND_NEXT, "Q");
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Find completed"});
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
}

TEST_F(LDSearch, TheFirstReplaceOnlyFindsAndTheNextReplacesAndMovesOn) {
  logic().SetCursorCell(0, 1, false);
  Request(FIND_REQUEST_REPLACE, "X1", true, true, "X5");
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 MOV D0 D1", "1,0 LDI X1", "1,1 OUT Y0"}));
  Request(FIND_REQUEST_REPLACE, "X1", false, true, "X5");
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 MOV D0 D1", "1,0 LDI X5", "1,1 OUT Y0"}));
  // After replacing, the request looks for the next match. X1 was the only one and is now X5, so
  // that search ends with the message.
  EXPECT_EQ(Warnings(), std::vector<std::string>{"Find completed"});  // no other X1
}

TEST_F(LDSearch, ReplaceAllReportsItsCountEvenWhenNothingChanged) {
  Request(FIND_REQUEST_REPLACE_ALL, "1", false, true, "3");
  Request(FIND_REQUEST_REPLACE_ALL, "Q", false, true, "3");
  // "1" is found in D1 of the box and in X1 of the contact, which makes two items. The second
  // request finds nothing and still reports a count of 0.
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 MOV D0 D3", "1,0 LDI X3", "1,1 OUT Y0"}));
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Replace completed, total 2 items replaced",
                                                  "Replace completed, total 0 items replaced"}));
}

TEST_F(LDSearch, GoToTakesLinesFromOneToTheLastRow) {
  // Rows count from 0 and lines from 1, so the last valid line is the last row + 1. Zero, a
  // negative number, text and one line too many are refused, one warning each.
  const int lastLine = doc.GetModel()->GetLastRow() + 1;
  for (const wxString& line : {wxString("0"), wxString("-3"), wxString("abc"),
                               wxString::Format("%d", lastLine + 1)})
    Request(FIND_REQUEST_GOTO_LINE, line);
  EXPECT_EQ(Warnings(), std::vector<std::string>(4, "exceeds the valid line no. range "));
  EXPECT_EQ(Cursor(), std::make_pair(0, 0));
  // Starting in column 5 shows that going to a line also returns the cursor to column 0.
  logic().SetCursorCell(0, 5, false);
  Request(FIND_REQUEST_GOTO_LINE, "2");
  EXPECT_EQ(Cursor(), std::make_pair(1, 0));
  Request(FIND_REQUEST_GOTO_LINE, wxString::Format("%d", lastLine));
  EXPECT_EQ(Cursor(), std::make_pair(lastLine - 1, 0));
}

TEST_F(LDSearch, HelpNamesTheInstructionUnderTheCursorButNotALine) {
  EXPECT_EQ(g_fLDHelpKeyword(doc.GetModel()->GetElemByCoor(0, 1).get()), "MOV");
  EXPECT_EQ(g_fLDHelpKeyword(doc.GetModel()->GetElemByCoor(1, 0).get()), "LDI");
  EXPECT_EQ(g_fLDHelpKeyword(nullptr), "");
  CLDElement line(CLDElement::ELEM_HLINE);
  // A piece of line has no instruction to look up, so it yields the same empty keyword as no
  // element at all.
  EXPECT_EQ(g_fLDHelpKeyword(&line), "");
}
}  // namespace
