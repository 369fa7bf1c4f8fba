#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>

#include <memory>

#include "app/common/ButtonTexts.h"
#include "app/common/UserInteraction.h"
#include "app/startup/AboutDlg.h"
#include "app/testing/DialogKeys.h"
#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"

namespace {
// Makes one interface language current for the test's lifetime.
class ScopedLanguage {
 public:
  explicit ScopedLanguage(bool english) {
    if (!english) return;
    m_english = g_fLoadResourceModuleLibrary(g_fGetModulePath() + "languages.so");
    g_fSetCurrentResourceModule(m_english.get());
  }
  ~ScopedLanguage() { g_fSetCurrentResourceModule(nullptr); }
  bool Ok(bool english) const { return !english || m_english; }

 private:
  std::unique_ptr<CResourceModule> m_english;
};

wxString Label(wxWindow& dialog, int id) {
  wxWindow* button = dialog.FindWindow(id);
  return button ? button->GetLabel() : wxString("(missing)");
}

struct tagLanguageCase {
  bool english;
  const char* ok;
  const char* cancel;
  const char* yes;  // as the desktop shows a mnemonic ("_")
  const char* no;
};
const tagLanguageCase kLanguages[] = {
    {false, "确定", "取消", "是(_Y)", "否(_N)"},
    {true, "OK", "Cancel", "_Yes", "_No"},
};
}  // namespace

TEST(DialogButtons, StandardButtonsSpeakTheInterfaceLanguageAndOwnTextsStay) {
  for (const tagLanguageCase& c : kLanguages) {
    ScopedLanguage language(c.english);
    ASSERT_TRUE(language.Ok(c.english));
    wxDialog dialog(nullptr, wxID_ANY, "dialog");
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(new wxButton(&dialog, wxID_APPLY, "Download"));
    sizer->Add(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL));
    dialog.SetSizer(sizer);

    g_fApplyButtonTexts(&dialog);
    EXPECT_EQ(Label(dialog, wxID_OK), wxString::FromUTF8(c.ok)) << c.english;
    EXPECT_EQ(Label(dialog, wxID_CANCEL), wxString::FromUTF8(c.cancel)) << c.english;
    EXPECT_EQ(Label(dialog, wxID_APPLY), "Download");
  }
}

TEST(DialogButtons, MessageBoxButtonsSpeakTheInterfaceLanguage) {
  for (const tagLanguageCase& c : kLanguages) {
    ScopedLanguage language(c.english);
    ASSERT_TRUE(language.Ok(c.english));
    wxMessageDialog box(nullptr, "text", "caption", wxYES_NO | wxCANCEL);
    g_fApplyButtonTexts(box);
    EXPECT_EQ(box.GetYesLabel(), wxString::FromUTF8(c.yes)) << c.english;
    EXPECT_EQ(box.GetNoLabel(), wxString::FromUTF8(c.no)) << c.english;
    EXPECT_EQ(box.GetCancelLabel(), wxString::FromUTF8(c.cancel)) << c.english;
    EXPECT_EQ(box.GetOKLabel(), wxString::FromUTF8(c.ok)) << c.english;
  }
}

// The program's own service relabels a dialog before it is shown.
TEST(DialogButtons, ARunDialogShowsTheInterfaceLanguage) {
  ScopedLanguage chinese(false);
  wxDialog dialog(nullptr, wxID_ANY, "dialog");
  dialog.SetSizer(dialog.CreateStdDialogButtonSizer(wxOK | wxCANCEL));
  wxString shown;
  dialog.CallAfter([&] {
    shown = Label(dialog, wxID_OK);
    dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(g_fUserInteraction().RunModal(dialog), wxID_CANCEL);
  EXPECT_EQ(shown, wxString::FromUTF8("确定"));
}

// The About box has no buttons: the keyboard still closes it, Enter as OK
// and Esc as Cancel, while other keys leave it open.
TEST(DialogButtons, TheAboutBoxClosesWithEnterAndEsc) {
  const std::pair<int, int> cases[] = {
      {WXK_RETURN, wxID_OK}, {WXK_NUMPAD_ENTER, wxID_OK}, {WXK_ESCAPE, wxID_CANCEL}, {'A', kStillOpen}};
  for (const auto& [key, ending] : cases) {
    CAboutDlg about(nullptr);
    EXPECT_EQ(g_fPressKeyInDialog(about, key), ending) << key;
  }
}
