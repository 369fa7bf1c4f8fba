/*
 * Drives the element dialog, the transition dialog and the step edit's text rules by code in place
 * of a user. A test builds the input context from the chart and the project's tables, creates a
 * dialog for a kind and a mode, enters texts and presses OK, then checks the end code, the
 * warnings and the stored texts. The chart has to be filled before the dialog is created, since
 * the proposed number depends on the steps in use.
 */
#include <wx/spinbutt.h>

#include "editors/sfc/dialogs/SFCEditCtrl.h"
#include "editors/sfc/dialogs/SFCInputDlg.h"
#include "editors/sfc/dialogs/SFCTransDlg.h"
#include "editors/sfc/tests/SFCDocFixture.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/tables/GVTList.h"

namespace {
// The element dialog over the fixture's chart, in the project's context.
struct SFCElementDialogTest : SFCDocFixture {
  tagSFCInputContext Context(bool showSymbols = false) {
    tagSFCInputContext context;
    context.chart = doc->GetSFCData();
    context.globals = app.GetDataManageCenter()->GetGVTList();
    context.hardware = app.GetHardwareQueryer();
    context.showSymbols = showSymbols;
    return context;
  }
  // Types the texts and presses OK, as often as the dialog stays open.
  int Enter(CSFCInputDlg& dialog, const wxString& step, const wxString& comment = wxString()) {
    // ChangeValue sends no text event in wxWidgets, so the text reaches OK as typed. A result of 0
    // means that the dialog is still open.
    dialog.GetStepEdit()->ChangeValue(step);
    dialog.GetDescriptionEdit()->ChangeValue(comment);
    return dialog.PressOK();
  }
};

TEST_F(SFCElementDialogTest, ANewStepProposesTheFirstFreeNumberOfItsKind) {
  Add({Make(SFC_ELEM_INITIAL_STEP, 0, 0, "S0"), Make(SFC_ELEM_STEP, 2, 0, "S20"),
       Make(SFC_ELEM_LADDER_BLOCK, 3, 0, "LAD0")});
  // With S0 and S20 taken, the initial step gets S1 from the range 0 to 19 and the step S21 from
  // 20 to 1023. A jump may name a step in use and starts at S0, a given S7 is kept, and -1 marks a
  // kind without a working spin.
  const struct {
    int kind;
    const char* step;
    const char* proposed;
    int spinLow, spinHigh, spinAt;
  } cases[] = {
      {0, "", "S1", 0, 19, 1},        {1, "", "S21", 20, 1023, 21}, {4, "", "S0", 0, 1023, 0},
      {5, "S7", "S7", 0, 1023, 7},    {2, "", "", -1, -1, -1},
  };
  for (const auto& c : cases) {
    CSFCInputDlg dialog(Context(), c.kind, CSFCInputLogic::MODE_ADD, c.step, "");
    EXPECT_EQ(dialog.GetStepEdit()->GetValue(), c.proposed) << c.kind;
    EXPECT_EQ(dialog.GetSpin()->IsEnabled(), c.spinLow >= 0) << c.kind;
    if (c.spinLow >= 0) {
      EXPECT_EQ(dialog.GetSpin()->GetMin(), c.spinLow) << c.kind;
      EXPECT_EQ(dialog.GetSpin()->GetMax(), c.spinHigh) << c.kind;
      EXPECT_EQ(dialog.GetSpin()->GetValue(), c.spinAt) << c.kind;
    }
    EXPECT_EQ(dialog.GetDescriptionEdit()->IsEnabled(), c.kind == 0 || c.kind == 1) << c.kind;
    EXPECT_EQ(dialog.GetTitle(), "Add element ");
  }
}

TEST_F(SFCElementDialogTest, NoInitialStepLeftWarnsAndCancels) {
  CSFCElemList all;
  for (int n = 0; n < 20; ++n) all.push_back(Make(SFC_ELEM_INITIAL_STEP, n, 0, wxString::Format("S%d", n)));
  doc->AddElements(all);
  CSFCInputDlg dialog(Context(), 0, CSFCInputLogic::MODE_ADD, "", "");
  // With S0 to S19 taken there is no number to propose, so Run warns and returns without opening
  // the dialog.
  EXPECT_EQ(dialog.Run(), wxID_CANCEL);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"Element 'S' has been used up"}));
  EXPECT_TRUE(script->DialogTitles().empty());
}

TEST_F(SFCElementDialogTest, OKChecksTheTextOfTheKindAndStaysOpenOnARefusal) {
  Add({Make(SFC_ELEM_STEP, 0, 0, "S20"), Make(SFC_ELEM_LADDER_BLOCK, 1, 0, "LAD0")});
  // Leading zeros and case do not count: s021 is stored as S21, and S007 is step 7, below the 20
  // where this kind starts. A jump to S999 is accepted although no such step stands in the chart.
  // Block names clash regardless of case, so lad0 meets LAD0.
  const struct {
    int kind;
    const char* typed;
    int end;              // 0: the dialog stays open
    const char* warning;  // "" for none
    const char* stored;
  } cases[] = {
      {1, "S21", wxID_OK, "", "S21"},
      {1, "S007", 0, "exceeds the address range, input new address please. ", ""},
      {1, "s021", wxID_OK, "", "S21"},
      {1, "S20", 0, "The element address or name has been used, use other address or name", ""},
      {1, "S2000", 0, "exceeds the address range, input new address please. ", ""},
      {0, "S25", 0, "exceeds the address range, input new address please. ", ""},
      {0, "X3", 0, "Invalid element address, input valid element address please", ""},
      {4, "S999", wxID_OK, "", "S999"},
      {5, "Y1", 0, "Invalid element address, input valid element address please", ""},
      {2, "Fill", wxID_OK, "", "Fill"},
      {2, "lad0", 0, "The element address or name has been used, use other address or name", ""},
      {2, "X0", 0, "\"X0\" gives no valid ladder block name (a name, not an address or a variable)", ""},
  };
  for (const auto& c : cases) {
    // A new script drops the warnings of the previous case.
    script.emplace();
    CSFCInputDlg dialog(Context(), c.kind, CSFCInputLogic::MODE_ADD, c.kind == 2 ? "" : "S1", "");
    EXPECT_EQ(Enter(dialog, c.typed), c.end) << c.typed;
    EXPECT_EQ(Warnings(), c.warning[0] ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
        << c.typed;
    if (c.end == wxID_OK) EXPECT_EQ(dialog.GetStepText(), c.stored);
  }
}

TEST_F(SFCElementDialogTest, ModifyEndsAsCancelWhenNothingChangedAndWithoutChecksForADescription) {
  Add({Make(SFC_ELEM_STEP, 0, 0, "S20"), Make(SFC_ELEM_STEP, 1, 0, "S21")});
  // Steps are compared by meaning, not spelling, so s020 equals S20. If the address check ran for
  // a changed description, the step would find its own S20 in the chart and be refused.
  const struct {
    const char* typed;
    const char* comment;
    int end;
  } cases[] = {
      {"S20", "fill", wxID_CANCEL},  // unchanged
      {"s020", "fill", wxID_CANCEL}, // the same step in another form
      {"S20", "fill up", wxID_OK},   // only the description: no check finds S20 used
      {"S21", "fill", 0},            // changed to a used step
  };
  for (const auto& c : cases) {
    script.emplace();
    CSFCInputDlg dialog(Context(), 1, CSFCInputLogic::MODE_MODIFY, "S20", "fill");
    EXPECT_EQ(dialog.GetTitle(), "Modify element property ");
    EXPECT_EQ(Enter(dialog, c.typed, c.comment), c.end) << c.typed << " " << c.comment;
    if (c.end == wxID_OK) EXPECT_EQ(dialog.GetComment(), c.comment);
  }
}

TEST_F(SFCElementDialogTest, WithSymbolsShownAStepEnteredByAddressIsStoredUnderItsSymbol) {
  // The table links Filling to S30. The first dialog turns the address into the symbol; the second
  // has symbols off, yet still resolves the typed Filling to S30, which is in the chart by then.
  app.GetDataManageCenter()->GetGVTList()->InsertAt(0, std::make_unique<CGVTItem>("Filling", "S30"), false);
  CSFCInputDlg dialog(Context(true), 1, CSFCInputLogic::MODE_ADD, "", "");
  EXPECT_EQ(Enter(dialog, "S30"), wxID_OK);
  EXPECT_EQ(dialog.GetStepText(), "Filling");
  // The symbol of a step already in the chart counts as used.
  Add({Make(SFC_ELEM_STEP, 0, 0, "S30")});
  script.emplace();
  CSFCInputDlg again(Context(false), 1, CSFCInputLogic::MODE_ADD, "", "");
  EXPECT_EQ(Enter(again, "Filling"), 0);
  EXPECT_EQ(Warnings(), (std::vector<std::string>{"The element address or name has been used, use other address or name"}));
}

TEST(SFCStepEditRules, KeysPassByModeAndSymbolDisplay) {
  // In mode 1 without symbols the digit 7 passes but the letter S does not, as the edit adds that
  // letter itself. Character 8 is backspace, needed for deleting. The slash tells mode 2 from mode
  // 3.
  const struct {
    int mode;
    bool symbols;
    int ch;
    bool passes;
  } cases[] = {
      {1, false, '7', true},  {1, false, 'S', false}, {1, false, 8, true},    {1, true, 'S', true},
      {1, true, '#', false},  {1, true, '_', true},   {1, true, '-', true},   {4, false, 'a', false},
      {2, false, 'a', true},  {2, false, '/', false}, {2, false, '.', true},  {2, false, ':', false},
      {3, false, '/', true},  {0, true, ' ', true},   {5, true, '?', false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fSFCEditAcceptsChar(c.mode, c.symbols, c.ch), c.passes) << c.mode << " " << c.ch;
}

TEST(SFCStepEditRules, ANumberBecomesAStepTextAndOtherTextsStay) {
  const struct {
    int mode;
    const char* text;
    const char* after;
    int shift;
  } cases[] = {
      {1, "", "S", 1}, {1, "7", "S7", 1}, {0, "25", "S25", 1}, {1, "S7", "S7", 0},
      {1, "7a", "7a", 0}, {2, "", "", 0}, {2, "12", "12", 0},
  };
  for (const auto& c : cases) {
    wxString text = c.text;
    // Since -1 is no expected result, the check also shows that shift is written when the text
    // stays. It becomes 1 when an S is put in front.
    int shift = -1;
    g_fSFCEditApplyChange(c.mode, text, shift);
    EXPECT_EQ(text, c.after) << c.text;
    EXPECT_EQ(shift, c.shift) << c.text;
  }
}

TEST_F(SFCElementDialogTest, ADigitTypedIntoTheEmptiedEditGivesAStepText) {
  CSFCInputDlg dialog(Context(), 0, CSFCInputLogic::MODE_ADD, "", "");
  CSFCEditCtrl* edit = dialog.GetStepEdit();
  // SetValue, unlike ChangeValue, sends a text event, and the edit's change handling depends on
  // it.
  edit->SetValue("");
  EXPECT_EQ(edit->GetValue(), "S");
  edit->SetValue("3");
  EXPECT_EQ(edit->GetValue(), "S3");
}

TEST_F(SFCElementDialogTest, TheTransitionDialogKeepsFortyCharacters) {
  // The limit holds on both ways in: for the text given to the constructor and for a text set in
  // the edit later.
  CSFCTransDlg dialog(wxString('x', 50));
  EXPECT_EQ(dialog.GetTitle(), "Input Transfer Instruction Please");
  EXPECT_EQ(dialog.GetText(), wxString('x', 40));
  dialog.GetEdit()->SetValue(wxString('y', 45));
  EXPECT_EQ(dialog.GetEdit()->GetValue(), wxString('y', 40));
}
}  // namespace
