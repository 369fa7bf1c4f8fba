/*
 * Tests the find-in-project dialog together with the search behind it, using real program files in
 * a temporary project. The fixture writes the files, RunFind sets the dialog's controls and starts
 * the search, and FindPage reads back what was listed on the output window's find page. The counts
 * in the summary line show which files were searched. Messages to the user are caught by the
 * scripted interaction.
 */
#include <gtest/gtest.h>

#include "editors/text/FindInProgDlg.h"
#include "editors/text/tests/ILEditorFixture.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/sfc/SFCData.h"

namespace {

// Provides three programs: an IL file with one X0 and one Y0, a ladder with a single contact X0,
// and an empty chart. A search for X0 over all of them therefore finds 2 matches in 3 files.
class FindInProject : public ProjectFixture {
 protected:
  FindInProject() {
    // The messages are shared through static calls, so they are cleared before and after each test
    // to keep one test's lines out of the next.
    CErrorCenter::Destroy();
    il = Write("MAIN.IL", "LD\t\t X0\nOUT\t\t Y0");
    ld = Path("SBR.LD");
    CLDData ladder;
    SmartPtr<CLDElement> contact = CLDData::CreateCorrespondElem(CLDElement::ELEM_NO_CONTACT);
    // Coordinates count from 0 here, while the find page reports this contact as row 2, column 3.
    contact->SetCoor(1, 2);
    contact->SetText("X0");
    ladder.AddElem(contact);
    EXPECT_TRUE(ladder.SaveFile(ld));
    sfc = Path("CHART.SFC");
    EXPECT_TRUE(CSFCData().SaveFile(sfc));
    paths = {il, ld, sfc};
  }
  ~FindInProject() override { CErrorCenter::Destroy(); }

  wxString Path(const char* name) { return Wx(work.path() / name); }
  // Saves an IL program and returns its path. With a password, the verifier made from it is stored
  // in the program before saving, which makes the file a protected one; an empty password leaves
  // it open.
  wxString Write(const char* name, const wxString& text, const wxString& password = "") {
    CILData data;
    data.SetText(text);
    if (!password.empty()) {
      wxString verifier, error;
      EXPECT_TRUE(CCrypter::MakeVerifier(password, &verifier, &error)) << error;
      EXPECT_TRUE(data.SetPassword(verifier));
    }
    EXPECT_TRUE(data.SaveFile(Path(name)));
    return Path(name);
  }
  // The dialog with the given choices, then Find.
  bool RunFind(const wxString& text, int scope, bool withIL, bool withLD, bool withSFC, bool saves = true) {
    wxFrame* owner = new wxFrame(nullptr, wxID_ANY, "owner");
    tagFindInProjectHost host;
    // Passing false for saves plays a host that could not save its modified programs.
    host.saveAllModified = [saves] { return saves; };
    // The scopes "all" and "open" get the same list here; the active scope gets the IL program
    // alone.
    host.programPaths = [this](int chosen) { return chosen == FIND_SCOPE_ACTIVE ? std::vector<wxString>{il} : paths; };
    bool ran = false;
    {
      // The inner block destroys the dialog before its owner window is destroyed.
      CFindInProgDlg dialog(owner, host);
      static_cast<wxTextCtrl*>(dialog.FindWindow(CFindInProgDlg::IDC_FIND_WHAT))->SetValue(text);
      // Ordered like EnumFindScope, so the scope's value is the index of its radio button.
      const int scopeIds[] = {CFindInProgDlg::IDC_SCOPE_ALL, CFindInProgDlg::IDC_SCOPE_OPEN, CFindInProgDlg::IDC_SCOPE_ACTIVE};
      static_cast<wxRadioButton*>(dialog.FindWindow(scopeIds[scope]))->SetValue(true);
      static_cast<wxCheckBox*>(dialog.FindWindow(CFindInProgDlg::IDC_SEARCH_IL))->SetValue(withIL);
      static_cast<wxCheckBox*>(dialog.FindWindow(CFindInProgDlg::IDC_SEARCH_LD))->SetValue(withLD);
      static_cast<wxCheckBox*>(dialog.FindWindow(CFindInProgDlg::IDC_SEARCH_SFC))->SetValue(withSFC);
      ran = dialog.Find();
    }
    owner->Destroy();
    return ran;
  }
  std::vector<wxString> FindPage() {
    std::vector<wxString> lines;
    for (int i = 0; i < CErrorCenter::GetMessageCount(PAGE_FIND); ++i) {
      tagErrorMessage m;
      CErrorCenter::GetMessageA(i, PAGE_FIND, m);
      lines.push_back(m.strText);
    }
    return lines;
  }

  ScopedEnglish english;
  ScriptedUserInteraction script;
  wxString il, ld, sfc;
  std::vector<wxString> paths;
};

TEST_F(FindInProject, FramesTheMatchesWithHeadingAndSummary) {
  // Lower-case "x0" has to find "X0", as the match-case box is not ticked.
  ASSERT_TRUE(RunFind("x0", 0, true, true, true));
  const std::vector<wxString> lines = FindPage();
  // Heading, one match in the IL file, one in the ladder, and the summary. The empty chart adds no
  // line but is one of the three files counted.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Find \"x0\"...");
  EXPECT_EQ(lines[1], "MAIN.IL: line 1: LD\t\t X0");
  EXPECT_TRUE(lines[2].StartsWith("SBR.LD: row 2, column 3: ")) << lines[2];
  EXPECT_EQ(lines[3], "Finished to find, found \"x0\" 2 times(3 files)");
  // A find text with a format sign is shown as typed.
  ASSERT_TRUE(RunFind("%d%s", 0, true, true, true));
  EXPECT_EQ(FindPage().back(), "Finished to find, found \"%d%s\" 0 times(3 files)");
}

TEST_F(FindInProject, ScopeAndTypesChooseTheFilesSearched) {
  // In the last case MAIN.IL gives one match and CHART.SFC none, which makes 1 match in 2 files.
  const struct {
    int scope;
    bool il, ld, sfc;
    const char* summary;
  } cases[] = {
      {2, false, false, false, "Finished to find, found \"X0\" 1 times(1 files)"},  // the active program, boxes ignored
      {1, false, true, false, "Finished to find, found \"X0\" 1 times(1 files)"},   // only LD of the open ones
      {0, true, false, true, "Finished to find, found \"X0\" 1 times(2 files)"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(RunFind("X0", c.scope, c.il, c.ld, c.sfc));
    EXPECT_EQ(FindPage().back(), c.summary) << c.scope;
  }
}

TEST_F(FindInProject, ProtectedAndUnreadableFilesAreNotCounted) {
  // One ordinary, one protected and one missing program, and a file of no program type.
  paths = {il, Write("SECRET.IL", "LD X0", "secret1"), Path("MISSING.LD"), Path("NOTES.TXT")};
  ASSERT_TRUE(RunFind("X0", 0, true, true, true));
  const std::vector<wxString> lines = FindPage();
  // Heading, the match in MAIN.IL, the line for MISSING.LD and the summary. SECRET.IL and
  // NOTES.TXT leave no line at all.
  ASSERT_EQ(lines.size(), 4u) << lines[2] << "|" << lines[3];
  EXPECT_TRUE(lines[2].StartsWith("MISSING.LD: could not be read, not searched")) << lines[2];
  EXPECT_EQ(lines[3], "Finished to find, found \"X0\" 1 times(1 files)");
}

TEST_F(FindInProject, RefusesMissingChoicesAndAFailedSave) {
  EXPECT_FALSE(RunFind("", 0, true, true, true));
  // The open scope is used because the active scope ignores the type boxes and would not be
  // refused.
  EXPECT_FALSE(RunFind("X0", 1, false, false, false));
  ASSERT_EQ(script.Messages().size(), 2u);
  EXPECT_EQ(script.Messages()[0].text, "Please input content to find");
  EXPECT_EQ(script.Messages()[1].text, "Please select at least one of the program type");
  // Text and types are valid, so the failed save is the one reason to stop, and it has to stop
  // before even the heading is listed.
  EXPECT_FALSE(RunFind("X0", 0, true, true, true, false));
  EXPECT_TRUE(FindPage().empty());
}

TEST_F(FindInProject, ChoicesAreRememberedForTheNextTime) {
  ASSERT_TRUE(RunFind("Y0", 1, false, true, false));
  // A second dialog with an empty host: its options can come only from what the first one kept.
  CFindInProgDlg dialog(nullptr, {});
  const tagFindInProjectOptions o = dialog.GetOptions();
  EXPECT_EQ(o.strFind, "Y0");
  EXPECT_EQ(o.nScope, 1);
  EXPECT_FALSE(o.bIL);
  EXPECT_TRUE(o.bLD);
  EXPECT_FALSE(o.bSFC);
  CFindInProgDlg active(nullptr, {});
  static_cast<wxRadioButton*>(active.FindWindow(CFindInProgDlg::IDC_SCOPE_ACTIVE))->SetValue(true);
  // Setting a radio button's value from code sends no event, so the click is sent by hand to make
  // the dialog update its boxes.
  wxCommandEvent click(wxEVT_RADIOBUTTON, CFindInProgDlg::IDC_SCOPE_ACTIVE);
  active.FindWindow(CFindInProgDlg::IDC_SCOPE_ACTIVE)->ProcessWindowEvent(click);
  EXPECT_FALSE(active.FindWindow(CFindInProgDlg::IDC_SEARCH_LD)->IsEnabled());
}

}  // namespace
