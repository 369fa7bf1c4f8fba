// The options dialog: what it opens on, the alignment column, the checks of
// OK and what it stores for New Project.
#include <wx/choice.h>
#include <wx/stattext.h>

#include <functional>
#include <wx/textctrl.h>

#include "app/options/OptionDlg.h"
#include "app/options/OptionSettings.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
// An empty settings store in a settings folder of its own, English texts.
class Options : public testing::Test {
 protected:
  void SetUp() override { CResourceCenter::LoadFromReg(); }
  // TearDown runs before the fixture's members are destroyed, so this load still happens with the
  // test's own settings folder in place.
  void TearDown() override { CResourceCenter::LoadFromReg(); }

  CSimpleDatas& Store() { return *CResourceCenter::m_pSimpleDatas; }
  long StoredColumn() {
    // A missing entry is recorded as a failure and -1 is returned. ASSERT_TRUE cannot be used
    // here, because it needs a function that returns void.
    long column = -1;
    EXPECT_TRUE(Store().Read("LDAlignCol", &column));
    return column;
  }

  // Declared first, so it is built before the other two members and destroyed after them.
  ScopedSettingsFolder settings_;
  ScopedEnglish english_;
  // Tests that count messages create a script of their own for each case, so that the count starts
  // from zero.
  ScriptedUserInteraction ui_;
};

// The dialog takes its state from the store when it is constructed, so the entry is written first.
// An absent entry and a stored 0 look the same: screen right side, with a disabled edit showing 0.
TEST_F(Options, StoredColumnChoosesTheAlignmentModeAndTheEdit) {
  const struct {
    bool stored;
    long column;
    const char* mode;
    bool editEnabled;
    const char* edit;
  } cases[] = {
      {false, 0, "Screen right side", false, "0"},
      {true, 0, "Screen right side", false, "0"},
      {true, 7, "Fixed column", true, "7"},
      {true, 32, "Fixed column", true, "32"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    // Clears what the previous row wrote, so that a row with stored == false really opens without
    // the entry.
    Store().Remove("LDAlignCol");
    if (c.stored) Store().Write("LDAlignCol", c.column);
    COptionDlg dialog(nullptr);
    EXPECT_EQ(dialog.GetAlignModeList()->GetStringSelection(), c.mode);
    EXPECT_EQ(dialog.GetColumnEdit()->IsEnabled(), c.editEnabled);
    EXPECT_EQ(dialog.GetColumnEdit()->GetValue(), c.edit);
  }
}

// Text that is empty or amounts to zero, such as "00", becomes 1, the smallest column accepted;
// "5" is kept.
TEST_F(Options, ChoosingFixedColumnPutsOneInAnEmptyOrZeroEdit) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {{"0", "1"}, {"", "1"}, {"00", "1"}, {"5", "5"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    COptionDlg dialog(nullptr);
    // ChangeValue sends no text event, so the new text comes from ChooseAlignMode alone.
    dialog.GetColumnEdit()->ChangeValue(c.before);
    dialog.ChooseAlignMode(ALIGN_FIXED_COLUMN);
    EXPECT_TRUE(dialog.GetColumnEdit()->IsEnabled());
    EXPECT_EQ(dialog.GetColumnEdit()->GetValue(), c.after);
    dialog.ChooseAlignMode(ALIGN_SCREEN_RIGHT);
    EXPECT_FALSE(dialog.GetColumnEdit()->IsEnabled());
  }
}

TEST_F(Options, FixedColumnOutsideTheLadderIsRefusedWithItsBounds) {
  // The 9 is a marker: no row below enters it, so finding it again proves that a refusal wrote
  // nothing.
  Store().Write("LDAlignCol", 9L);
  // The accepted rows come last because they overwrite the 9 that refused rows expect to find. A
  // refused row added after them would fail its last check. 1 and 32 are the inclusive bounds, 0
  // and 33 their nearest neighbours outside.
  const struct {
    const char* text;
    long stored;  // -1: refused
  } cases[] = {{"0", -1}, {"33", -1}, {"", -1}, {"-1", -1}, {"x", -1}, {"1", 1}, {"32", 32}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ScriptedUserInteraction ui;
    COptionDlg dialog(nullptr);
    dialog.ChooseAlignMode(ALIGN_FIXED_COLUMN);
    // The text must be set after the mode: choosing the fixed column turns "" and "0" into "1",
    // and those rows would then be accepted.
    dialog.GetColumnEdit()->ChangeValue(c.text);
    EXPECT_EQ(dialog.TryAccept(), c.stored >= 0);
    if (c.stored < 0) {
      ASSERT_EQ(ui.Messages().size(), 1u);
      EXPECT_EQ(ui.Messages()[0].text,
                "\"Fixed column\" input illegal, input the integers between 1 and 32");
      // The style also carries the button choice, so the icon bits are masked out before the
      // comparison.
      EXPECT_EQ(ui.Messages()[0].style & MB_ICONMASK, MB_ICONWARNING);
      EXPECT_EQ(StoredColumn(), 9) << "nothing stored";
    } else {
      EXPECT_TRUE(ui.Messages().empty());
      EXPECT_EQ(StoredColumn(), c.stored);
    }
  }
}

TEST_F(Options, ScreenRightSideStoresZero) {
  // Starts from a nonzero column, so the 0 found at the end must have been written by TryAccept.
  Store().Write("LDAlignCol", 12L);
  COptionDlg dialog(nullptr);
  dialog.ChooseAlignMode(ALIGN_SCREEN_RIGHT);
  // 44 is outside 1 to 32, so acceptance also shows that the edit is not checked in this mode.
  dialog.GetColumnEdit()->ChangeValue("44");  // left behind in the disabled edit
  ASSERT_TRUE(dialog.TryAccept());
  EXPECT_EQ(StoredColumn(), 0);
}

// A model matches when it begins with the stored text, ignoring case: "hx5s" finds HX5S at index
// 2, while "HX5" stops at index 0 although all three begin with it. "HX5EX" is longer than any
// model, so it falls back to index 0.
TEST_F(Options, StoredModelSelectsTheFirstModelItBeginsOrElseTheFirstModel) {
  // The array is a temporary that lasts until the end of this statement; wxArrayString copies the
  // strings out of it in time.
  const wxArrayString models(3, std::array<wxString, 3>{"HX5", "HX5E", "HX5S"}.data());
  const struct {
    const char* stored;  // nullptr: absent
    int index;
  } cases[] = {{nullptr, 0}, {"", 0}, {"HX5E", 1}, {"hx5s", 2}, {"HX5", 0}, {"HX9", 0}, {"HX5EX", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "(absent)");
    Store().Remove("DefaultPLCModel");
    if (c.stored) Store().Write("DefaultPLCModel", wxString(c.stored));
    EXPECT_EQ(COptionSettings(&Store()).InitialModelIndex(models), c.index);
    // With no models there is nothing to fall back on, and the result is -1.
    EXPECT_EQ(COptionSettings(&Store()).InitialModelIndex(wxArrayString()), -1);
  }
  Store().Write("DefaultPLCModel", wxString("nothing like it"));
  COptionDlg dialog(nullptr);
  EXPECT_EQ(dialog.GetModelList()->GetSelection(), 0);
  EXPECT_EQ(dialog.GetModelList()->GetStringSelection(), "HX5");
}

TEST_F(Options, MissingChoicesAreRefusedInOrderAndStoreNothing) {
  // With both choices missing, only the model is reported: the checks stop at the first failure.
  const struct {
    bool model;
    bool editor;
    const char* message;
  } cases[] = {
      {false, true, "Select the PLC type"},
      {false, false, "Select the PLC type"},
      {true, false, "Select the default editor"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    // Both entries are removed first, so that their absence after the refusal shows nothing was
    // written.
    Store().Remove("DefaultPLCModel");
    Store().Remove("DefaultLanguage");
    ScriptedUserInteraction ui;
    COptionDlg dialog(nullptr);
    // The dialog opens with a model selected, so the missing choice has to be made by clearing the
    // selection.
    if (!c.model) dialog.GetModelList()->SetSelection(wxNOT_FOUND);
    if (!c.editor) dialog.GetEditorList()->SetSelection(wxNOT_FOUND);
    EXPECT_FALSE(dialog.TryAccept());
    ASSERT_EQ(ui.Messages().size(), 1u);
    EXPECT_EQ(ui.Messages()[0].text, c.message);
    EXPECT_FALSE(Store().Contains("DefaultPLCModel"));
    EXPECT_FALSE(Store().Contains("DefaultLanguage"));
    EXPECT_TRUE(dialog.GetLanguageName().empty());
  }
}

TEST_F(Options, EditorAndModelChosenAreWhatNewProjectProposes) {
  TempFolder recent;
  Store().Write("RecentProjPath", Wx(recent.path()));
  {
    // The inner block destroys this dialog before New Project opens, so the choices can only
    // travel through the store.
    COptionDlg dialog(nullptr);
    EXPECT_EQ(dialog.GetEditorList()->GetStringSelection(), "Ladder chart");
    ASSERT_TRUE(dialog.GetModelList()->SetStringSelection("HX5E"));
    ASSERT_TRUE(dialog.GetEditorList()->SetStringSelection("SFC"));
    ASSERT_TRUE(dialog.TryAccept());
  }
  CProjProperty project(nullptr, 0, 0, "", "", "");
  EXPECT_EQ(project.GetModelChoice(), "HX5E");
  // The recent path was stored without a trailing slash; the location field shows it with one.
  EXPECT_EQ(project.GetLocation(), Wx(recent.path()) + "/");
  project.SetProjectName("Demo");
  ASSERT_TRUE(project.TryAccept());
  // The editor chosen as "SFC" in the options reaches the new project as code 2.
  EXPECT_EQ(project.GetEditorCode(), 2);

  // The options open on what they stored.
  COptionDlg again(nullptr);
  EXPECT_EQ(again.GetModelList()->GetStringSelection(), "HX5E");
  EXPECT_EQ(again.GetEditorList()->GetStringSelection(), "SFC");
}

}  // namespace

// The English note under the language list shows whole.
TEST_F(Options, TheLanguageNoteShowsWhole) {
  COptionDlg dialog(nullptr);
  // Show, unlike ShowModal, returns at once, so the test can go on and measure the visible dialog.
  dialog.Show();
  wxTheApp->ProcessPendingEvents();
  wxStaticText* note = nullptr;
  // The search calls itself for nested windows, which a lambda held in an auto variable could not
  // do by name; hence std::function. If several texts began with "*", the last one visited would
  // be kept.
  std::function<void(wxWindow*)> find = [&](wxWindow* w) {
    for (wxWindow* child : w->GetChildren()) {
      if (auto* text = dynamic_cast<wxStaticText*>(child); text && text->GetLabel().StartsWith("*")) note = text;
      find(child);
    }
  };
  find(&dialog);
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->GetLabel(), "* Changes to language will take effect next time the program");
  // Two ways to lose text are checked: a control narrower than its text, and a control that runs
  // past the dialog's right edge.
  EXPECT_GE(note->GetSize().x, note->GetTextExtent(note->GetLabel()).x);
  EXPECT_LE(note->GetScreenRect().GetRight(), dialog.GetScreenRect().GetRight());
  dialog.Hide();
}
