/*
 * Runs CTextFinder on a loaded editor and checks matches, replacements and the layout of the lines
 * touched. The finder keeps the state of a search round between calls, so the order of calls on
 * one finder matters, and the caret or selection decides where a search goes on. Selected reads
 * the result back as a line number with the matched text.
 */
#include <gtest/gtest.h>

#include "editors/text/ILView.h"
#include "editors/text/TextFinder.h"
#include "editors/text/tests/ILEditorFixture.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

namespace {

class TextFind : public ILEditorFixture {
 protected:
  tagFindOptions Options(const char* find, const char* replace = "", bool down = true) {
    tagFindOptions o;
    o.strFind = find;
    o.strReplace = replace;
    o.bDown = down;
    return o;
  }
  // The line of the selection and the selected text.
  std::pair<int, wxString> Selected() {
    return {editor->LineFromPosition(editor->GetSelectionStart()), editor->GetSelectedText()};
  }
};

TEST_F(TextFind, DownwardFromTheMiddleWrapsOnceAndEndsAtTheRoundsFirstMatch) {
  Load("LD\t\t X1\nLD\t\t X0\nld x1\nLD\t\t X0\nAND\t\t X1\n");
  MoveTo(3);
  CTextFinder finder(editor);
  const tagFindOptions o = Options("X1");
  const std::pair<int, wxString> expected[] = {{4, "X1"}, {0, "X1"}, {2, "x1"}};
  for (const auto& match : expected) {
    ASSERT_TRUE(finder.FindNext(o));
    EXPECT_EQ(Selected(), match);
  }
  // The round ends silently before the first match comes again.
  EXPECT_FALSE(finder.FindNext(o));
  EXPECT_EQ(Selected(), (std::pair<int, wxString>{2, "x1"}));
  // The next request starts a new round; the line left is laid out.
  ASSERT_TRUE(finder.FindNext(o));
  EXPECT_EQ(Selected(), (std::pair<int, wxString>{4, "X1"}));
  EXPECT_EQ(Line(2), "LD\t\t X1");
}

TEST_F(TextFind, NothingFoundLeavesTheSelection) {
  Load("LD\t\t X0\nLD\t\t X2\n");
  MoveTo(1, 3);
  CTextFinder finder(editor);
  EXPECT_FALSE(finder.FindNext(Options("Y7")));
  EXPECT_EQ(editor->GetCurrentPos(), editor->PositionFromLine(1) + 3);
  // A failed search leaves no round open, so the next request starts afresh.
  EXPECT_TRUE(finder.IsFirstSearch());
}

TEST_F(TextFind, ReplaceAllReplacesEachOccurrenceOnceAsOneUndoStep) {
  const wxString original = "LD\t\t X1\nld x1 // X1 here\nAND\t\t X1\n";
  Load(original);
  MoveTo(1);
  CTextFinder finder(editor);
  // Four matches: one on each line and one more in the comment. X10 itself contains X1, so
  // searching replaced text again would give a higher count and longer names.
  EXPECT_EQ(finder.ReplaceAll(Options("X1", "X10")), 4);
  EXPECT_EQ(editor->GetText(),
            "LD\t\t X10\nLD\t\t X10                        // X10 here\nAND\t\t X10\n");
  // A single undo must also take back the layout of the second line, not just the replacements.
  editor->UndoChecked();
  EXPECT_EQ(editor->GetText(), original);
  EXPECT_EQ(finder.ReplaceAll(Options("Y5", "Y6")), 0);
}

TEST_F(TextFind, ReplacingUpwardWalksBackOverTheMatches) {
  Load("LD\t\t X1\nAND\t\t X1\nOR\t\t X1");
  editor->DocumentEnd();
  editor->NoteCaretLine();
  CTextFinder finder(editor);
  const tagFindOptions o = Options("X1", "Y2", false);
  finder.ReplaceSelected(o);
  EXPECT_EQ(editor->GetText(), "LD\t\t X1\nAND\t\t X1\nOR\t\t Y2");
  EXPECT_EQ(Selected(), (std::pair<int, wxString>{1, "X1"}));
  finder.ReplaceSelected(o);
  EXPECT_EQ(editor->GetText(), "LD\t\t X1\nAND\t\t Y2\nOR\t\t Y2");
  EXPECT_EQ(Selected(), (std::pair<int, wxString>{0, "X1"}));
}

TEST_F(TextFind, ReplacementOnTheFirstLineIsLaidOut) {
  Load("ld x1\nLD\t\t X0\n");
  CTextFinder finder(editor);
  // No other match exists to move to, yet the changed line is still laid out, which turns the
  // typed x2 into X2.
  finder.ReplaceSelected(Options("x1", "x2"));
  EXPECT_EQ(Line(0), "LD\t\t X2");
}

}  // namespace
