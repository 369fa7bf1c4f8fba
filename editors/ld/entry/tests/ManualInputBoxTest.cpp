// The in-place entry box over a ladder document: what the list shows while
// the user types, what the arrow keys take, and what Enter does.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "editors/ld/entry/AutoSuggestPopup.h"
#include "editors/ld/entry/LDManualInputDlg.h"
#include "editors/ld/entry/tests/EnglishModelFixture.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {

// The error centre is static and shared by the tests, so it is cleared both on entry and on exit.
// Otherwise a message left by one refused line would be counted by the next test.
struct EntryBox : EnglishModelFixture {
  // Declared before box because members are initialised in declaration order and the box's
  // constructor takes the frame.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "ladder");
  CLDManualInputDlg* box = new CLDManualInputDlg(frame, &doc);

  EntryBox() {
    frame->Show();
    CErrorCenter::ClearAllMessage();
  }
  ~EntryBox() override {
    frame->Destroy();
    CErrorCenter::ClearAllMessage();
  }
  // An insert has no element yet and keeps the default kind of -1, while the modify tests pass the
  // kind of the element being edited.
  void Open(int mode, const wxString& text, int kind = -1) {
    box->Open(mode, kind, wxRect(10, 10, 120, 22), text);
  }
  // What the user types replaces the box's text.
  void Type(const wxString& text) { box->GetEdit()->SetValue(text); }
  std::vector<std::string> Shown() const {
    std::vector<std::string> lines;
    for (const wxString& l : box->GetPopup()->GetLines()) lines.push_back(l.utf8_string());
    return lines;
  }
  std::string Text() const { return box->GetEdit()->GetValue().utf8_string(); }
};

// Neighbours are compared without regard to case, and equal lines are allowed. The size check
// comes first because a nearly empty list would pass the loop without proving anything.
TEST_F(EntryBox, AnEmptyInsertBoxListsEveryOfferedInstructionSorted) {
  Open(CLDManualInputDlg::MODE_INSERT, "");
  EXPECT_TRUE(box->GetPopup()->IsShown());
  const auto lines = Shown();
  ASSERT_GT(lines.size(), 100u);
  for (size_t i = 1; i < lines.size(); ++i)
    EXPECT_LE(wxString::FromUTF8(lines[i - 1]).CmpNoCase(wxString::FromUTF8(lines[i])), 0) << lines[i];
}

TEST_F(EntryBox, ATypedLetterOpensWithTheLinesItBegins) {
  // The text given to Open filters at once, with no typing needed. A small "z" finds the capital
  // names, so the match ignores case.
  Open(CLDManualInputDlg::MODE_INSERT, "z");
  EXPECT_TRUE(box->GetPopup()->IsShown());
  EXPECT_EQ(Shown(), (std::vector<std::string>{"ZRN         {DINT(in) DINT(in) BOOL(in) BOOL(out)}",
                                               "ZRST        {(out) (out)}",
                                               "ZSET        {BOOL(out) BOOL(out)}"}));
}

TEST_F(EntryBox, ModifyModeOpensWithTheElementTextAndNoList) {
  // The list stays hidden although "LD X0" would filter it, because text that comes from the
  // element is not a change by the user.
  Open(CLDManualInputDlg::MODE_MODIFY, "LD X0", 0);
  EXPECT_EQ(Text(), "LD X0");
  EXPECT_FALSE(box->GetPopup()->IsShown());
  // The user's first change opens it.
  Type("LD X");
  EXPECT_TRUE(box->GetPopup()->IsShown());
}

TEST_F(EntryBox, TypingNarrowsTheListAndAWholeNameShowsItsHints) {
  // The space after "add" ends the name, so other instructions that merely begin with it drop out.
  // The rest is one instruction line, a blank line and two lines for each operand: 2 + 3 * 2 = 8.
  Open(CLDManualInputDlg::MODE_INSERT, "");
  Type("add d0");
  EXPECT_EQ(Shown(), (std::vector<std::string>{
                         "ADD         {INT(in) INT(in) INT(out)}",
                         " ",
                         "Operator1\xEF\xBC\x9ASource Data 1",
                         "    Constant/KnX/KnY/KnM/KnS/KnLM/KnSM/D/SD/C/T/V/Z (Z)",
                         "Operator2\xEF\xBC\x9ASource Data 2",
                         "    Constant/KnX/KnY/KnM/KnS/KnLM/KnSM/D/SD/C/T/V/Z (Z)",
                         "Operator3\xEF\xBC\x9AResult",
                         "    KnY/KnM/KnS/KnLM/D/SD/C/T/V/Z (Z)",
                     }));
}

TEST_F(EntryBox, ArrowsTakeOnlyTheNameAndTheNextKeyStillFilters) {
  Open(CLDManualInputDlg::MODE_INSERT, "");
  Type("mov");
  const auto lines = Shown();
  ASSERT_GE(lines.size(), 2u);
  box->MoveSelection(false);  // Down with nothing selected: the first line
  // A list line holds the name, padding and the operand types. Cutting at the first space leaves
  // just the name for the box.
  EXPECT_EQ(Text(), wxString::FromUTF8(lines[0]).BeforeFirst(' ').utf8_string());
  EXPECT_EQ(Shown(), lines) << "the box's own change does not refilter";

  Type("mov ");
  // With the trailing space only MOV is left. Its two operands give 2 + 2 * 2 = 6 lines, so index
  // 1 is the blank line and index 0 the instruction.
  ASSERT_EQ(Shown().size(), 6u);
  box->GetPopup()->SetCurSel(1);  // the blank hint line
  box->TakeChosenLine();
  // Choosing a hint line must leave the typed text alone. Only the instruction line replaces it,
  // and then the typed space goes too.
  EXPECT_EQ(Text(), "mov ");
  box->GetPopup()->SetCurSel(0);
  box->TakeChosenLine();
  EXPECT_EQ(Text(), "MOV");
  Type("MOV D");
  EXPECT_EQ(Shown().front(), "MOV         {INT(in) INT(out)}");
}

TEST_F(EntryBox, EnterPlacesACheckedLineAndClosesTheBox) {
  Open(CLDManualInputDlg::MODE_INSERT, "L");
  Type("LD X0");
  EXPECT_TRUE(box->Confirm());
  EXPECT_FALSE(box->IsOpen());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0"}));
}

TEST_F(EntryBox, AVerticalLineGoesToItsOwnInsertion) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  ASSERT_TRUE(Place("LD X1", 1, 0));
  // Place last set the cursor in row 1. The vertical line belongs behind the contact in the upper
  // row, so the cursor goes back to row 0, column 1.
  view.row = 0, view.column = 1;
  Open(CLDManualInputDlg::MODE_INSERT, "");
  Type("ORB");
  EXPECT_TRUE(box->Confirm());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LD X0", "0,1 |", "1,0 LD X1"}));
}

// MOV needs two operands and gets one. The refusal goes to the compile page and not to a warning
// box, and the text stays so that the user can correct it.
TEST_F(EntryBox, ARefusedLineAddsOneCompileLineAndKeepsTheBoxAndText) {
  Open(CLDManualInputDlg::MODE_INSERT, "");
  Type("MOV K1");
  EXPECT_FALSE(box->Confirm());
  EXPECT_TRUE(box->IsOpen());
  EXPECT_EQ(Text(), "MOV K1");
  // This must hold before message 0 is read below. Exactly one is expected because the fixture
  // emptied the error centre.
  ASSERT_EQ(CErrorCenter::GetMessageCount(PAGE_COMPILE), 1);
  tagErrorMessage shown;
  ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_COMPILE, shown));
  EXPECT_EQ(shown.strText, "E1002: MOV takes 2 operand(s), but 1 were given");
  EXPECT_TRUE(Cells(*doc.GetModel()).empty());
}

// An empty box raises a warning box instead of a compile line and stays open. The same box then
// takes a valid line, so the empty model at the end shows that Cancel drops text that Enter would
// have placed.
TEST_F(EntryBox, EnterOnAnEmptyBoxWarnsAndEscapeClosesWithoutChange) {
  Open(CLDManualInputDlg::MODE_INSERT, "");
  EXPECT_FALSE(box->Confirm());
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Input instruction"}));
  EXPECT_TRUE(box->IsOpen());
  Type("LD X0");
  box->Cancel();
  EXPECT_FALSE(box->IsOpen());
  EXPECT_FALSE(box->GetPopup()->IsShown());
  EXPECT_TRUE(Cells(*doc.GetModel()).empty());
}

TEST_F(EntryBox, ModifyReplacesTheElementWhenTheKindsAllowIt) {
  ASSERT_TRUE(Place("LD X0", 0, 0));
  // The cursor picks the element to be replaced. The result has one cell, so the new contact took
  // the old one's place and was not inserted beside it.
  view.row = 0, view.column = 0;
  Open(CLDManualInputDlg::MODE_MODIFY, "LD X0", 0);
  Type("LDI X3");
  EXPECT_TRUE(box->Confirm());
  EXPECT_EQ(Cells(*doc.GetModel()), (CellList{"0,0 LDI X3"}));
}

}  // namespace
