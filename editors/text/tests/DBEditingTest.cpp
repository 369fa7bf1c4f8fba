/*
 * Tests what the data block editor does to its text while a user types, pastes, deletes, undoes
 * and replaces. A row is checked when the caret leaves it or an edit command ends: a valid row is
 * rewritten into its normal layout, an invalid one keeps its text and gets an error mark. Most
 * tests load text, act through the control and then compare text, marks or styles. Moving the
 * caret with MoveTo matters, because it also tells the control that the caret line changed.
 */
#include <gtest/gtest.h>
#include <wx/clipbrd.h>

#include "editors/text/TextFinder.h"
#include "editors/text/tests/DBEditorFixture.h"

namespace {

using DBEditing = DBEditorFixture;

TEST_F(DBEditing, LeftLinesAreRewrittenOrMarkedAndCorrectingClearsTheMark) {
  Load("d100 1,2,3\nD100 abc\n\n");
  MoveTo(1);
  EXPECT_EQ(Line(0), "D100    1, 2, 3");
  MoveTo(2);
  EXPECT_EQ(Line(1), "D100 abc");
  EXPECT_TRUE(Marked(1));
  EXPECT_TRUE(editor->MarkerGet(1) & kErrorMask);
  EXPECT_EQ(StyleAtLineStart(1), 2);
  EXPECT_EQ(StyleAtLineStart(0), 0);
  // Corrected and left: the mark and the colour go.
  editor->SetTargetStart(editor->PositionFromLine(1) + 5);
  editor->SetTargetEnd(editor->GetLineEndPosition(1));
  editor->ReplaceTarget("7");
  MoveTo(1);
  MoveTo(2);
  EXPECT_EQ(Line(1), "D100    7");
  EXPECT_FALSE(Marked(1));
  EXPECT_NE(StyleAtLineStart(1), 2);
}

TEST_F(DBEditing, CommentsAreColouredFromTheirStart) {
  Load("D0      1                   // speeds\n");
  EXPECT_EQ(editor->GetStyleAt(0), 0);
  editor->Colourise(0, -1);
  // The comment's first slash is at position 28 and its last letter at 36: 9 characters of code
  // and 19 spaces come before it.
  EXPECT_EQ(editor->GetStyleAt(28), 1);
  EXPECT_EQ(editor->GetStyleAt(36), 1);
  EXPECT_EQ(editor->StyleGetForeground(1), wxColour(0, 100, 0));
}

TEST_F(DBEditing, EnterAfterALineAndOneUndoTakeBackBreakAndRewrite) {
  Load("d0 1,2");
  editor->SetFocus();
  editor->SetEmptySelection(editor->GetLineEndPosition(0));
  PressDBKey(editor, WXK_RETURN);
  editor->NoteCaretLine();
  EXPECT_EQ(editor->GetText(), "D0      1, 2\n");
  editor->UndoChecked();
  EXPECT_EQ(editor->GetText(), "d0 1,2");
}

TEST_F(DBEditing, PasteIsOneUndoStepAndRedoMarksWithoutRewriting) {
  Load("\n");
  Copy("d1 1\nD2 x\nd3 3 //c\n");
  editor->PasteChecked();
  // The second line break at the end is the one loaded before the paste. The invalid row D2 stays
  // as pasted while its neighbours are rewritten.
  EXPECT_EQ(editor->GetText(), "D1      1\nD2 x\nD3      3                   //c\n\n");
  EXPECT_TRUE(Marked(1));
  editor->UndoChecked();
  EXPECT_EQ(editor->GetText(), "\n");
  EXPECT_FALSE(Marked(1));
  // Redo brings back the text already in its normal layout, so only the mark has to be set again.
  editor->RedoChecked();
  EXPECT_EQ(editor->GetText(), "D1      1\nD2 x\nD3      3                   //c\n\n");
  EXPECT_TRUE(Marked(1));
}

TEST_F(DBEditing, PastedLineEndsAndLongLinesFollowTheEditRules) {
  Load("");
  {
    // Straight to the clipboard: the control's own copy would translate the line ends.
    wxClipboardLocker lock;
    wxTheClipboard->SetData(new wxTextDataObject("a\r\nb\rc"));
  }
  editor->PasteChecked();
  // The pair \r\n becomes one line feed, while a lone \r stays in the line as a character.
  EXPECT_EQ(editor->GetText(), "a\nb\rc");

  Load("");
  // 2500 characters are cut at 1000 and 2000, which leaves 500 for the third line.
  const wxString longLine(2500, '7');
  Copy(longLine);
  editor->PasteChecked();
  ASSERT_EQ(editor->GetLineCount(), 3);
  for (int line = 0; line < 3; ++line) EXPECT_LE(Line(line).length(), 1000u);
  EXPECT_EQ(Line(2).length(), 500u);
}

TEST_F(DBEditing, TypingNeverMakesALineLongerThan1000Characters) {
  const wxString chinese = wxString::FromUTF8("数");
  const struct {
    int column;
    wxString typed;
    const char* expectedTail;  // text of line 1, "" when nothing moved down
  } cases[] = {
      {999, "x", ""},
      {1000, "x", "x"},
      {1000, chinese, "数"},
  };
  for (const auto& c : cases) {
    Load(wxString(c.column, 'a'));
    editor->SetEmptySelection(editor->GetLength());
    Type(c.typed);
    EXPECT_LE(Line(0).length(), 1000u) << c.column;
    EXPECT_EQ(editor->GetLineCount() > 1 ? Line(1) : wxString(), wxString::FromUTF8(c.expectedTail)) << c.column;
  }
}

TEST_F(DBEditing, BackspaceAndDeleteNeverSplitAChineseCharacter) {
  Load(wxString::FromUTF8("ab数据"));
  editor->SetEmptySelection(editor->GetLength());
  editor->DeleteBack();
  EXPECT_EQ(editor->GetText(), wxString::FromUTF8("ab数"));
  // Positions count bytes, so 2 is just after "ab". Clearing there has to remove all three bytes
  // of the next character.
  editor->SetEmptySelection(2);
  editor->CmdKeyExecute(wxSTC_CMD_CLEAR);
  EXPECT_EQ(editor->GetText(), "ab");
}

TEST_F(DBEditing, EnterInOverwriteModeAppendsOnlyOnTheLastLine) {
  Load("D0      1\nD1      2");
  editor->SetOvertype(true);
  editor->SetEmptySelection(2);
  // On a line that is not the last, Enter changes no text and just moves the caret to the start of
  // the next line.
  PressDBKey(editor, WXK_RETURN);
  EXPECT_EQ(editor->GetText(), "D0      1\nD1      2");
  EXPECT_EQ(editor->GetCurrentPos(), editor->PositionFromLine(1));
  editor->SetEmptySelection(editor->PositionFromLine(1) + 2);
  PressDBKey(editor, WXK_RETURN);
  // On the last line the break is added at the end although the caret is at column 2, so "D1" is
  // not split.
  EXPECT_EQ(editor->GetText(), "D0      1\nD1      2\n");
  EXPECT_EQ(editor->GetCurrentLine(), 2);
}

TEST_F(DBEditing, KeyReleasedOnAnEmptyOrTabLineClearsItsMark) {
  for (const char* text : {"", "\t"}) {
    Load(wxString("D0 x\n") + text);
    // The mark is set by hand. Shift changes no text, so it is the key event that has to clear the
    // mark.
    editor->SetErrorMark(1, kLineMarked);
    MoveTo(1);
    PressDBKey(editor, WXK_SHIFT);
    EXPECT_FALSE(Marked(1)) << "'" << text << "'";
  }
}

TEST_F(DBEditing, WhileMonitoringNothingIsMarkedOrRewritten) {
  // Set before loading, so no caret move in this test happens outside monitoring.
  host.monitoring = true;
  Load("d0 1\nD0 x\n");
  MoveTo(1);
  MoveTo(2);
  EXPECT_EQ(editor->GetText(), "d0 1\nD0 x\n");
  EXPECT_FALSE(Marked(1));
}

TEST_F(DBEditing, FindStartsAtTheOccurrenceUnderTheCaretAndReplaceAllChecksTheRows) {
  Load("D0      1, 2\nD1      5");
  // The match begins one character before the caret and still has to be the one selected.
  editor->SetEmptySelection(editor->PositionFromLine(1) + 1);  // inside "D1"
  CTextFinder finder(editor);
  tagFindOptions find;
  find.strFind = "D1";
  ASSERT_TRUE(finder.FindNext(find));
  EXPECT_EQ(editor->LineFromPosition(editor->GetSelectionStart()), 1);
  EXPECT_EQ(editor->GetSelectedText(), "D1");
  tagFindOptions replace;
  replace.strFind = "1, 2";
  replace.strReplace = "1,x";
  EXPECT_EQ(finder.ReplaceAll(replace), 1);
  // "1,x" makes row 0 invalid, so it keeps that exact spelling and the next ReplaceAll can find
  // it. "7,8" is valid again, so the row is rewritten with a space and loses its mark.
  EXPECT_TRUE(Marked(0));
  replace.strFind = "1,x";
  replace.strReplace = "7,8";
  EXPECT_EQ(finder.ReplaceAll(replace), 1);
  EXPECT_EQ(Line(0), "D0      7, 8");
  EXPECT_FALSE(Marked(0));
}

TEST_F(DBEditing, ErrorTipShowsOneLinePerMessage) {
  EXPECT_EQ(editor->GetLineErrorText("D100 abc").utf8_string(), 
            "\"abc\" is not a valid value (a whole number: decimal, K, H, 2#, 8# or 16#)\n");
}

}  // namespace
