// The find sheet's requests on a table.
#include "app/find/FindRequestRules.h"
#include "tables/tests/GVTFixture.h"

// Fixture for find requests. A request acts from the cursor cell, so tests place the cursor first
// and then check where it ends up and which messages appeared.
class TableFindTest : public GVTFixture {
 protected:
  // The defaults search downward, ignore case and accept a match inside a longer text.
  tagTableFindOptions Options(const wxString& find, const wxString& replace = wxString(),
                              bool down = true, bool matchCase = false, bool wholeWord = false) {
    tagTableFindOptions o;
    o.find = find;
    o.replace = replace;
    o.down = down;
    o.matchCase = matchCase;
    o.wholeWord = wholeWord;
    return o;
  }
  std::pair<int, int> Cursor() const { return {grid_.cursorRow, grid_.cursorColumn}; }
};

TEST_F(TableFindTest, TheHeaderRowNumbersAndHiddenColumnAreNeverSearched) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}});
  Type(1, GVT_COL_NAME, "1abc");  // the hidden cell now holds "2"
  // Each text is found just in a place the search has to skip, so each request ends with the
  // message instead of moving the cursor.
  for (const char* text : {"Variable", " 2 ", "2"}) {
    grid_.SetCursor(1, 1);
    view_.HandleFindRequest(FIND_REQUEST_FIND_NEXT, Options(text, "", true, false, true));
  }
  EXPECT_EQ(Shown(), Texts(3, "Find completed"));
}

TEST_F(TableFindTest, FindMovesInRowOrderAndWrapsAtEitherEnd) {
  Load({{"pump", "D0", "main pump"}, {"fan", "D1", ""}, {"valve", "D2", "pump valve"}});
  grid_.SetCursor(1, 1);
  // The search begins after the cursor cell, so "pump" in (1, 1) is passed over and "main pump" in
  // the same row is the first hit.
  view_.HandleFindRequest(FIND_REQUEST_FIND_NEXT, Options("PUMP"));
  EXPECT_EQ(Cursor(), std::make_pair(1, 3));
  view_.HandleFindRequest(FIND_REQUEST_FIND_NEXT, Options("PUMP"));
  EXPECT_EQ(Cursor(), std::make_pair(3, 3));
  // Nothing follows (3, 3), so the search wraps to the top and reaches the cell it first started
  // from.
  view_.HandleFindRequest(FIND_REQUEST_FIND_NEXT, Options("PUMP"));
  EXPECT_EQ(Cursor(), std::make_pair(1, 1));
  // Upward from the first data row: on from the table's last cell.
  grid_.SetCursor(1, 1);
  // Going upward from (1, 1), the last row is entered from its right end: "pump valve" in column 3
  // is met before "valve" in column 1.
  view_.HandleFindRequest(FIND_REQUEST_FIND_NEXT, Options("valve", "", false));
  EXPECT_EQ(Cursor(), std::make_pair(3, 3));
  EXPECT_TRUE(Shown().empty());
}

TEST_F(TableFindTest, ReplaceAllCountsCellsAndTheCursorReturns) {
  Load({{"ab", "D0", "ab ab AB"}, {"x", "D1", "xab"}, {"y", "D2", "none"}});
  grid_.SetCursor(2, 2);
  // The replacement contains the search text, so searching it again would never finish.
  view_.HandleFindRequest(FIND_REQUEST_REPLACE_ALL, Options("ab", "abab", true, true));
  // Every occurrence of the same case, the search going on after each
  // replacement; the other case stays.
  EXPECT_EQ(Names(), (Texts{"abab", "x", "y"}));
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"abab abab AB", "xabab", "none"}));
  EXPECT_EQ(ListNames(), Names());
  // The count is of cells, not occurrences: four were replaced, but two of them share the comment
  // in row 1.
  EXPECT_EQ(Shown(), (Texts{"Replace completed, total 3 items replaced"}));
  EXPECT_EQ(Cursor(), std::make_pair(2, 2));
  // Each replaced cell is its own undo step.
  EXPECT_EQ(view_.GetHistory().GetUndoCount(), 3u);
  view_.Undo();
  view_.Undo();
  view_.Undo();
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"ab ab AB", "xab", "none"}));
  // Whole cells only, any case.
  view_.HandleFindRequest(FIND_REQUEST_REPLACE_ALL, Options("AB", "cd", true, false, true));
  // "ab" in the name column matches "AB" as a whole cell. "ab ab AB" and "xab" merely contain it
  // and are left alone.
  EXPECT_EQ(Names(), (Texts{"cd", "x", "y"}));
  EXPECT_EQ(Shown().back(), "Replace completed, total 1 items replaced");
  // Nothing is replaced while monitoring.
  view_.SetMonitorState(true);
  // "x" is a name in row 2, so a replacement would show if monitoring did not prevent it.
  view_.HandleFindRequest(FIND_REQUEST_REPLACE_ALL, Options("x", "z"));
  EXPECT_EQ(Names(), (Texts{"cd", "x", "y"}));
}

TEST_F(TableFindTest, ReplaceFirstFindsThenReplacesTheMatchUnderTheCursor) {
  Load({{"a", "D0", "old"}, {"b", "D1", "old"}});
  grid_.SetCursor(1, 1);
  // The cursor cell holds "a", which is no match, so the first request just moves to the match in
  // (1, 3).
  view_.HandleFindRequest(FIND_REQUEST_REPLACE, Options("old", "new"));
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"old", "old"}));
  EXPECT_EQ(Cursor(), std::make_pair(1, 3));
  // The cursor now stands on a match: it is replaced and the search moves on to the next one, in
  // (2, 3).
  view_.HandleFindRequest(FIND_REQUEST_REPLACE, Options("old", "new"));
  EXPECT_EQ(grid_.Column(GVT_COL_COMMENT), (Texts{"new", "old"}));
  EXPECT_EQ(Cursor(), std::make_pair(2, 3));
  EXPECT_EQ(list_.GetAt(0)->GetComment(), "new");
}

TEST_F(TableFindTest, GoToLineSelectsAndMarksTheRowOrRefusesOutOfRange) {
  Load({{"a", "D0", ""}, {"b", "D1", ""}, {"c", "D2", ""}});
  view_.HandleFindRequest(FIND_REQUEST_GOTO_LINE, Options("2"));
  EXPECT_EQ(Cursor(), std::make_pair(2, 1));
  EXPECT_EQ(grid_.rowMarks, (std::set<int>{2}));
  // Row 0 is the header and row 4 is past the three data rows; the other texts are no positive
  // number.
  for (const char* text : {"0", "-1", "abc", "4", ""})
    view_.HandleFindRequest(FIND_REQUEST_GOTO_LINE, Options(text));
  EXPECT_EQ(Shown(), Texts(5, "exceeds the valid line no. range "));
  // A refused line leaves the cursor where the last valid request put it.
  EXPECT_EQ(Cursor(), std::make_pair(2, 1));
}
