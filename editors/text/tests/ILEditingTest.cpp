/*
 * Drives the IL text control through line checks, undo, paste, bookmarks, overwrite mode and
 * colouring. Most tests fill the fixture's editor with Load and then use MoveTo, which reports the
 * caret's new line; the line just left is then put into its normal form or marked as wrong. Tests
 * that need a view or the frame's mode build a ViewOnDocument and work on its own control instead
 * of the fixture's. Key tests send toolkit events, so they also cover the key handlers.
 */
#include <gtest/gtest.h>
#include <wx/clipbrd.h>
#include <wx/fontenum.h>

#include "editors/text/ILView.h"
#include "editors/text/logic/ILLineFormat.h"
#include "editors/text/tests/ILEditorFixture.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"

namespace {

using ILEditing = ILEditorFixture;

TEST_F(ILEditing, LineLeftByTheCaretIsRewrittenOnceIntoItsNormalForm) {
  Load("ld x0 // start\n  // note\nout y0\n\nMOV D0 Q1\n");
  MoveTo(1);
  EXPECT_EQ(Line(0), "LD\t\t X0                         // start");
  EXPECT_TRUE(editor->CanUndo());
  MoveTo(2);
  EXPECT_EQ(Line(1), "// note");
  // Leaving the line again changes nothing.
  MoveTo(0);
  const wxString before = editor->GetText();
  MoveTo(2);
  EXPECT_EQ(editor->GetText(), before);
  // A blank line gets no mark; a refused line keeps its text and is marked.
  MoveTo(3);
  MoveTo(4);
  EXPECT_FALSE(Marked(3));
  MoveTo(3);
  EXPECT_EQ(Line(4), "MOV D0 Q1");
  EXPECT_TRUE(Marked(4));
  EXPECT_FALSE(Marked(0));
}

class ILEditingWithoutProject : public ILEditorFixture {
 protected:
  // Passing false creates no project and leaves the host's services unset, so the editor finds no
  // checker.
  ILEditingWithoutProject() : ILEditorFixture(false) {}
};

TEST_F(ILEditingWithoutProject, LinesStayAsTypedWithoutAChecker) {
  Load("ld x0 // a\nout y0\n");
  MoveTo(1);
  MoveTo(2);
  EXPECT_EQ(editor->GetText(), "ld x0 // a\nout y0\n");
  EXPECT_FALSE(Marked(0));
}

// Rewriting the line here would be a new edit, and in Scintilla a new edit discards the redo
// steps. So the line is checked, found correct and left in lower case.
TEST_F(ILEditing, AfterUndoTheLineIsOnlyChecked) {
  Load("ld x0\nout y0\n");
  editor->SetEmptySelection(editor->GetLineEndPosition(0));
  Type(" ");
  editor->UndoChecked();
  EXPECT_EQ(Line(0), "ld x0");
  MoveTo(1);
  EXPECT_EQ(Line(0), "ld x0");
  EXPECT_FALSE(Marked(0));
}

// Scintilla joins successive typed characters into one undo step, so the control has to break the
// run itself. LD X0 makes three steps: LD, the space and X0.
TEST_F(ILEditing, TypingGivesOneUndoStepPerWordAndPerRunOfSpaces) {
  Load("");
  for (const char* c : {"L", "D", " ", "X", "0"}) Type(c);
  EXPECT_EQ(editor->GetText(), "LD X0");
  const char* const expected[] = {"LD ", "LD", ""};
  for (const char* text : expected) {
    ASSERT_TRUE(editor->CanUndo());
    editor->UndoChecked();
    EXPECT_EQ(editor->GetText(), text);
  }
  EXPECT_FALSE(editor->CanUndo());
}

TEST_F(ILEditing, PasteChecksEveryLineItAddsAndNoneWithoutALineBreak) {
  Load("\n");
  // The first argument is the text's length: three lines of five characters and a line break make
  // 18. The paste goes in front of the line break already there, so the result ends in two.
  editor->CopyText(18, "ld x0\nld x1\nld x2\n");
  editor->PasteChecked();
  EXPECT_EQ(editor->GetText(), "LD\t\t X0\nLD\t\t X1\nLD\t\t X2\n\n");
  // The whole paste is one undo step.
  editor->UndoChecked();
  EXPECT_EQ(editor->GetText(), "\n");

  Load("\n");
  // With no line break in the pasted text the caret never leaves the line, so it stays as typed.
  editor->CopyText(5, "ld x3");
  editor->PasteChecked();
  EXPECT_EQ(editor->GetText(), "ld x3\n");
}

// A key pressed in the editor as the toolkit delivers it.
void PressKey(wxWindow* window, int key, int modifiers) {
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = key;
  down.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
  down.m_shiftDown = (modifiers & wxMOD_SHIFT) != 0;
  down.m_altDown = (modifiers & wxMOD_ALT) != 0;
  down.SetEventObject(window);
  // The handlers have run when this returns, so callers can check the result at once. No character
  // event follows, which suits shortcuts but not typed text.
  window->ProcessWindowEvent(down);
}

TEST_F(ILEditing, PasteKeysCheckThePastedLinesAsTheMenuDoes) {
  const struct {
    int key;
    int modifiers;
  } keys[] = {{'V', wxMOD_CONTROL}, {WXK_INSERT, wxMOD_SHIFT}};
  for (const auto& k : keys) {
    Load("\n");
    editor->CopyText(12, "ld x0\nLD Q0\n");
    editor->SetFocus();
    PressKey(editor, k.key, k.modifiers);
    EXPECT_EQ(editor->GetText(), "LD\t\t X0\nLD Q0\n\n") << k.key;
    EXPECT_FALSE(Marked(0));
    EXPECT_TRUE(Marked(1)) << k.key;
    // Ctrl+Z takes the whole paste back as Edit > Undo does, and Ctrl+Y redoes it checked.
    PressKey(editor, 'Z', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetText(), "\n");
    PressKey(editor, 'Y', wxMOD_CONTROL);
    EXPECT_EQ(editor->GetText(), "LD\t\t X0\nLD Q0\n\n");
    // Scintilla's undo history covers text but not markers, so after the redo the mark must come
    // from a new check.
    EXPECT_TRUE(Marked(1)) << k.key;
  }
}

TEST_F(ILEditing, ThirtyThousandPastedLinesShowEveryWrongLineMarked) {
  ViewOnDocument shown(doc.get());
  CILTextCtrl* own = shown.view.GetEditor();
  own->SetTextQuietly("\n");
  own->EmptyUndoBuffer();
  constexpr int kLines = 30000;
  wxString text;
  // Lines with remainder 1 by 3 are wrong, such as LD Q1 for i = 1; the others are correct, such
  // as ld x2 for i = 2. The remainder by 8 keeps the digits octal, since x8 would be refused too.
  for (int i = 0; i < kLines; ++i) text << (i % 3 == 1 ? "LD Q" : "ld x") << i % 8 << "\n";
  own->CopyText(static_cast<int>(text.length()), text);
  own->SetFocus();
  PressKey(own, 'V', wxMOD_CONTROL);
  // The text before the paste was one line break, which makes two lines, and the paste adds 30000
  // more.
  ASSERT_EQ(own->GetLineCount(), kLines + 2);
  int wrong = 0, rewritten = 0;
  for (int line = 0; line < kLines; ++line) {
    const bool bad = line % 3 == 1;
    ASSERT_EQ(own->GetErrorMark(line) == kLineMarked, bad) << line;
    wrong += bad;
    rewritten += own->GetLineText(line).StartsWith("LD\t\t X");
  }
  EXPECT_EQ(wrong, kLines / 3);
  EXPECT_EQ(rewritten, kLines - kLines / 3);
  // A wrong line is red wherever the user looks, first screen or last.
  for (int line : {1, kLines - 2}) {
    own->ScrollToLine(line);
    own->Colourise(0, own->GetLineEndPosition(line + 1));
    own->StyleSkippedLinesInView();
    EXPECT_EQ(own->GetStyleAt(own->PositionFromLine(line)), ILSTYLE_ERROR) << line;
    EXPECT_EQ(own->GetStyleAt(own->PositionFromLine(line - 1)), ILSTYLE_INSTRUCTION) << line;
  }
}

TEST_F(ILEditing, ErrorTipShowsEveryMessageWithItsParameters) {
  EXPECT_EQ(editor->GetLineErrorText("LD Q0"),
            "\"Q0\" is not a variable of the global or local variable table\n");
  tagCheckResult first, second;
  app.GetILVerifier()->Verify("LD Q0", &first, 0);
  app.GetILVerifier()->Verify("ld x9", &second, 0);
  // Joining the messages of two refused lines gives a result with two entries, so the text must
  // list both, each with its own parameter filled in.
  first.messages.push_back(second.messages.at(0));
  EXPECT_EQ(g_fCheckMessagesText(first),
            "\"Q0\" is not a variable of the global or local variable table\n"
            "\"x9\": X and Y elements are numbered in octal (digits 0 to 7)\n");
}

// The document stands for the project's main program, where CSRET is refused. The line keeps its
// text and gets a mark, and the reason can be read through GetLineErrorText.
TEST_F(ILEditing, InstructionOfAnotherProgramKindIsMarkedWithTheRefusal) {
  Load("CSRET\nLD X0\n");
  MoveTo(1);
  EXPECT_TRUE(Marked(0));
  EXPECT_EQ(Line(0), "CSRET");
  EXPECT_NE(editor->GetLineErrorText("CSRET"), "");
  EXPECT_EQ(editor->GetLineErrorText("LD X0"), "");
}

// Scintilla's own modified flag follows text and knows nothing of markers, so bookmarks are
// compared with those at the save point. Toggling twice gives the same set again, which is no
// change; a save makes the present set the new reference.
TEST_F(ILEditing, BookmarksCountAsChangesAgainstTheSavePoint) {
  Load("LD\t\t X0\nOUT\t\t Y0\n");
  MoveTo(1);
  editor->ToggleBookmark();
  EXPECT_TRUE(editor->CountsAsModified());
  editor->ToggleBookmark();
  EXPECT_FALSE(editor->CountsAsModified());

  editor->ToggleBookmark();
  editor->SetModifyState(false);
  EXPECT_FALSE(editor->CountsAsModified());
  editor->ClearAllBookmarks();
  EXPECT_TRUE(editor->CountsAsModified());
}

TEST_F(ILEditing, BookmarksFollowTheirLinesWhenLinesComeAndGo) {
  Load("LD\t\t X0\nOUT\t\t Y0\nOUT\t\t Y1\n");
  MoveTo(2);
  editor->ToggleBookmark();
  // A line deleted above the bookmark, then saved: removing the bookmark
  // from where it now stands is a change.
  editor->SetTargetStart(0);
  editor->SetTargetEnd(editor->PositionFromLine(1));
  editor->ReplaceTarget("");
  editor->SetModifyState(false);
  MoveTo(1);
  editor->ToggleBookmark();
  EXPECT_EQ(editor->MarkerNext(0, kBookmarkMask), -1);
  EXPECT_TRUE(editor->CountsAsModified());
}

// With bookmarks on 1 and 3 the search does not wrap: going forward from 3 or back from 1 leaves
// the caret where it is.
TEST_F(ILEditing, BookmarkNavigationStopsAtTheEnds) {
  Load("A\nB\nC\nD\nE\n");
  for (int line : {1, 3}) {
    MoveTo(line);
    editor->ToggleBookmark();
  }
  MoveTo(0);
  editor->NextBookmark();
  EXPECT_EQ(editor->GetCurrentLine(), 1);
  editor->NextBookmark();
  EXPECT_EQ(editor->GetCurrentLine(), 3);
  editor->NextBookmark();
  EXPECT_EQ(editor->GetCurrentLine(), 3);
  editor->PreviousBookmark();
  EXPECT_EQ(editor->GetCurrentLine(), 1);
  editor->PreviousBookmark();
  EXPECT_EQ(editor->GetCurrentLine(), 1);
}

TEST_F(ILEditing, LineNumberMarginGrowsWithTheDigitsOfTheLineCount) {
  SetSetting("bLineNumber", 1);
  const int digit = editor->TextWidth(wxSTC_STYLE_LINENUMBER, "9");
  struct Case {
    int lines;
    int digits;
  };
  // The width is one digit more than the line count plus one needs: 8 lines give 9, so 1 + 1 = 2
  // digits, while 9 lines give 10, so 2 + 1 = 3.
  for (const Case c : {Case{8, 2}, Case{9, 3}, Case{98, 3}, Case{99, 4}, Case{999, 5}}) {
    Load(wxString('\n', c.lines - 1));
    editor->UpdateLineNumberMargin();
    EXPECT_EQ(editor->GetMarginWidth(0), digit * c.digits) << c.lines;
  }
  // Typing new lines resizes it too.
  Load(wxString('\n', 7));
  editor->UpdateLineNumberMargin();
  // The added line break takes the count from 8 to 9, where the width steps from two digits to
  // three without a call to UpdateLineNumberMargin.
  editor->DocumentEnd();
  Type("\n");
  EXPECT_EQ(editor->GetMarginWidth(0), digit * 3);
  SetSetting("bLineNumber", 0);
  editor->UpdateLineNumberMargin();
  EXPECT_EQ(editor->GetMarginWidth(0), 0);
}

// The frame's mode, held here in host.overwrite, is the one that counts. The key and the command
// switch it there, and the control's overtype state is brought into line with it.
TEST_F(ILEditing, InsertSwitchesTheFramesModeAndTheControlFollows) {
  ViewOnDocument shown(doc.get());
  host.overwrite = 1;
  CILTextCtrl* own = shown.view.GetEditor();
  own->SetOvertype(true);
  wxKeyEvent key(wxEVT_KEY_DOWN);
  key.m_keyCode = WXK_INSERT;
  own->ProcessWindowEvent(key);
  EXPECT_EQ(host.overwrite, 0);
  EXPECT_FALSE(own->GetOvertype());
  shown.Command(33098);
  EXPECT_EQ(host.overwrite, 1);
  EXPECT_TRUE(own->GetOvertype());
  // Switched by the frame (its status pane): the next key follows it.
  host.overwrite = 0;
  // The host's mode was changed without telling the control, so the key press itself has to pick
  // it up; the left arrow does not switch anything.
  wxKeyEvent other(wxEVT_KEY_DOWN);
  other.m_keyCode = WXK_LEFT;
  own->ProcessWindowEvent(other);
  EXPECT_FALSE(own->GetOvertype());
  host.overwrite = 1;
  // The status pane shows row and column from 1.
  own->SetTextQuietly("LD X0\nOUT Y0");
  own->SetEmptySelection(own->PositionFromLine(1) + 3);
  EXPECT_EQ(shown.view.GetCaretPaneText(), "Row:    2, Col:    4");
}

TEST_F(ILEditing, KeysTypedAtTheLineEndInOverwriteModeUndoByWords) {
  // Overwrite is the frame's first mode; new text is mostly typed at a line end.
  ViewOnDocument shown(doc.get());
  host.overwrite = 1;
  CILTextCtrl* own = shown.view.GetEditor();
  own->SetTextQuietly("");
  own->EmptyUndoBuffer();
  for (const char c : wxString("LD X0")) {
    // The key down brings the control's mode in line with the frame's, and the character event
    // then enters the text, so both are sent in this order.
    wxKeyEvent down(wxEVT_KEY_DOWN);
    down.m_keyCode = c;
    down.m_uniChar = c;
    own->ProcessWindowEvent(down);
    wxKeyEvent typed(wxEVT_CHAR);
    typed.m_keyCode = c;
    typed.m_uniChar = c;
    own->ProcessWindowEvent(typed);
  }
  ASSERT_EQ(own->GetText(), "LD X0");
  for (const char* text : {"LD ", "LD", ""}) {
    ASSERT_TRUE(own->CanUndo());
    own->UndoChecked();
    EXPECT_EQ(own->GetText(), text);
  }
  EXPECT_FALSE(own->CanUndo());
  // Inside a line the typed key still overwrites.
  own->SetTextQuietly("LD X0");
  // Position 3 is in front of X, so M replaces it; at the line end above there was nothing to
  // replace.
  own->SetEmptySelection(3);
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = down.m_uniChar = 'M';
  own->ProcessWindowEvent(down);
  wxKeyEvent typed(wxEVT_CHAR);
  typed.m_keyCode = typed.m_uniChar = 'M';
  own->ProcessWindowEvent(typed);
  EXPECT_EQ(own->GetText(), "LD M0");
}

TEST_F(ILEditing, LinesPassedOverByAJumpAreColouredWhenTheyComeIntoView) {
  wxString text;
  for (int i = 0; i < 3000; ++i) text << "LD\t\t X0\n";
  Load(text);
  editor->Colourise(0, editor->PositionFromLine(40));
  editor->GotoLine(2500);
  editor->Colourise(editor->PositionFromLine(2500), editor->PositionFromLine(2520));
  EXPECT_EQ(editor->GetStyleAt(editor->PositionFromLine(2510)), ILSTYLE_INSTRUCTION);
  // Offset 5 is the X of X0, after two letters, two tabs and a space.
  EXPECT_EQ(editor->GetStyleAt(editor->PositionFromLine(2510) + 5), ILSTYLE_ADDRESS);
  editor->ScrollToLine(1000);
  editor->StyleSkippedLinesInView();
  EXPECT_EQ(editor->GetStyleAt(editor->PositionFromLine(1005)), ILSTYLE_INSTRUCTION);
  EXPECT_EQ(editor->GetStyleAt(editor->PositionFromLine(1005) + 5), ILSTYLE_ADDRESS);
  // Styling goes on where it stood.
  editor->Colourise(0, -1);
  EXPECT_EQ(editor->GetStyleAt(editor->PositionFromLine(2999)), ILSTYLE_INSTRUCTION);
}

TEST_F(ILEditing, InstructionFromTheTreeLandsAtTheCaretWithASpace) {
  Load("\n");
  // The caret ends behind the added space, so the next instruction follows directly: MOV, then
  // ADD.
  editor->InsertInstructionAtCaret("MOV");
  EXPECT_EQ(editor->GetText(), "MOV \n");
  EXPECT_EQ(editor->GetCurrentPos(), 4);
  doc->InsertInstruction("ADD");
  EXPECT_EQ(editor->GetText(), "MOV ADD \n");
  // Not while monitoring locks the program.
  host.monitoring = true;
  // SetMonitorMode was not called, so the refusal rests on the host's flag and not on a read-only
  // editor.
  doc->InsertInstruction("SUB");
  EXPECT_EQ(editor->GetText(), "MOV ADD \n");
}

TEST_F(ILEditing, EveryOperandTheCheckerTakesIsColouredAsWhatItIs) {
  // Lines as the converter writes them, and the other constant forms.
  const struct {
    const char* line;
    const char* token;
    int style;
  } cases[] = {
      {"MOV\t\t K10 D0", "K10", ILSTYLE_NUMBER},  {"ADD\t\t K1 D0 D1", "K1", ILSTYLE_NUMBER},
      {"MOV\t\t K-5 D0", "K-5", ILSTYLE_NUMBER},  {"MOV\t\t H1F D0", "H1F", ILSTYLE_HEX},
      {"RMOV\t\t -2e3 D0", "-2e3", ILSTYLE_NUMBER}, {"RMOV\t\t 1.5 D0", "1.5", ILSTYLE_NUMBER},
      {"MOV\t\t K4M0 D0", "K4M0", ILSTYLE_ADDRESS}, {"MOV\t\t 16#FF D0", "16#FF", ILSTYLE_HEX},
  };
  wxString text;
  for (const auto& c : cases) {
    tagCheckResult result;
    // Checking each line first keeps the table to operands the checker accepts, so an error style
    // further down is the colouring's mistake. K10 is a number but K4M0 an address, so the first
    // letter does not decide.
    ASSERT_TRUE(app.GetILVerifier()->Verify(c.line, &result, 0)) << c.line;
    text << c.line << "\n";
  }
  Load(text);
  // The caret goes to the empty line behind the eight cases, so it stands on none of them.
  MoveTo(static_cast<int>(std::size(cases)));
  editor->Colourise(0, -1);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const int start = editor->PositionFromLine(static_cast<int>(i));
    // Scintilla positions count bytes and Find counts characters; the two agree because the lines
    // are plain ASCII. K10 is found at column 6.
    const int at = start + Line(static_cast<int>(i)).Find(cases[i].token);
    for (int pos = start; pos < editor->GetLineEndPosition(static_cast<int>(i)); ++pos)
      ASSERT_NE(editor->GetStyleAt(pos), ILSTYLE_ERROR) << cases[i].line;
    EXPECT_EQ(editor->GetStyleAt(at), cases[i].style) << cases[i].line;
  }
}

// The result is the number of operands collected, so 0 means a correct line without any and -1 a
// refused line. K5 is a constant and SUB1 a program name, so neither enters the map.
TEST_F(ILEditing, CaretLineElementsLeaveOutConstantsAndTheCalledProgram) {
  std::map<wxString, tagLineElement> elements;
  EXPECT_EQ(editor->CollectLineOperands("MOV K5 D0", &elements), 1);
  ASSERT_EQ(elements.size(), 1u);
  EXPECT_EQ(elements.begin()->first, "D0");
  elements.clear();
  EXPECT_EQ(editor->CollectLineOperands("CALL SUB1", &elements), 0);
  EXPECT_TRUE(elements.empty());
  EXPECT_EQ(editor->CollectLineOperands("LD Q0", &elements), -1);
  Load("MOV D1 D0\n");
  EXPECT_TRUE(editor->CaretLineHasOperands());
  Load("\n");
  EXPECT_FALSE(editor->CaretLineHasOperands());
}

}  // namespace

namespace {
TEST_F(ILEditing, TheEditorFaceIsOneTheSystemHasAndFixedWidthWhenTheListFaceIsMissing) {
  const wxString face = editor->StyleGetFaceName(wxSTC_STYLE_DEFAULT);
  ASSERT_FALSE(face.empty());
  EXPECT_TRUE(wxFontEnumerator::IsValidFacename(face)) << face;
  if (!wxFontEnumerator::IsValidFacename("simsun")) {
    EXPECT_TRUE(wxFont(wxFontInfo(9).FaceName(face)).IsFixedWidth()) << face;
  }
}
}  // namespace
