#include <dlfcn.h>
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>

#include <cstring>
#include <memory>

#include "app/common/ButtonTexts.h"
#include "app/common/MessageBoxDialog.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/common/UserInteraction.h"
#include "app/startup/AboutDlg.h"
#include "app/testing/DialogKeys.h"
#include "platform/base/ProgramPaths.h"
#include "resources/ResourceModule.h"
#include "app/language/ToolkitLanguage.h"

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

// The text GTK itself draws on a button, or "stock:<item>" for a stock item
// (whose name GTK translates in the process's language). Looked up at run
// time: the program does not build against GTK's headers.
wxString DrawnLabel(wxWindow& dialog, int id) {
  using GetText = const char* (*)(void*);
  using GetFlag = int (*)(void*);
  const auto label = reinterpret_cast<GetText>(dlsym(RTLD_DEFAULT, "gtk_button_get_label"));
  const auto stock = reinterpret_cast<GetFlag>(dlsym(RTLD_DEFAULT, "gtk_button_get_use_stock"));
  wxWindow* button = dialog.FindWindow(id);
  if (!button || !label || !stock) return "(missing)";
  const wxString text = wxString::FromUTF8(label(button->GetHandle()));
  return stock(button->GetHandle()) ? "stock:" + text : text;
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
    CMessageBoxDialog box(nullptr, "text", "caption", MB_YESNOCANCEL);
    // The box keeps the mnemonic as "&", which its buttons show as the toolkit's "_".
    const auto mnemonic = [](const char* text) {
      wxString label = wxString::FromUTF8(text);
      label.Replace("_", "&");
      return label;
    };
    EXPECT_EQ(box.GetYesLabel(), mnemonic(c.yes)) << c.english;
    EXPECT_EQ(box.GetNoLabel(), mnemonic(c.no)) << c.english;
    EXPECT_EQ(box.GetCancelLabel(), wxString::FromUTF8(c.cancel)) << c.english;
    EXPECT_EQ(box.GetOKLabel(), wxString::FromUTF8(c.ok)) << c.english;
    // What GTK draws on the shown box's buttons, with the toolkit's own
    // catalogue loaded as the program loads it: a text equal to the
    // toolkit's translation once became a stock item named in the process's
    // language ("Yes" beside "取消").
    g_fApplyToolkitLanguage(c.english ? 1033 : 2052);
    wxString yes, no, cancel;
    box.CallAfter([&] {
      yes = DrawnLabel(box, wxID_YES);
      no = DrawnLabel(box, wxID_NO);
      cancel = DrawnLabel(box, wxID_CANCEL);
      box.EndModal(wxID_CANCEL);
    });
    box.ShowModal();
    g_fResetToolkitLanguage();
    EXPECT_EQ(yes, wxString::FromUTF8(c.yes)) << c.english;
    EXPECT_EQ(no, wxString::FromUTF8(c.no)) << c.english;
    EXPECT_EQ(cancel, wxString::FromUTF8(c.cancel)) << c.english;
  }
}

// A message box shows the icon its message names, and a short message does
// not cut the caption: the box is as wide as the title needs.
TEST(DialogButtons, AMessageBoxShowsItsIconAndItsWholeCaption) {
  ScopedLanguage chinese(false);
  const long icons[] = {MB_ICONWARNING, MB_ICONERROR, MB_ICONQUESTION, MB_ICONINFORMATION};
  std::vector<wxImage> shown;
  for (long icon : icons) {
    wxWindow* owner = nullptr;
    CMessageBoxDialog box(owner, "OK?", "Varnix Vuvovovir", icon | MB_OK);
    int width = 0;
    wxBitmap bitmap;
    box.CallAfter([&] {
      width = box.GetClientSize().x;
      for (wxWindow* child : box.GetChildren())
        if (auto* picture = dynamic_cast<wxStaticBitmap*>(child)) bitmap = picture->GetBitmap();
      box.EndModal(wxID_OK);
    });
    box.ShowModal();
    ASSERT_TRUE(bitmap.IsOk()) << icon;
    shown.push_back(bitmap.ConvertToImage());
    EXPECT_GE(width, box.CaptionWidth()) << icon;
  }
  for (std::size_t i = 0; i < shown.size(); ++i)
    for (std::size_t j = i + 1; j < shown.size(); ++j)
      EXPECT_FALSE(shown[i].GetSize() == shown[j].GetSize() &&
                   memcmp(shown[i].GetData(), shown[j].GetData(), shown[i].GetWidth() * shown[i].GetHeight() * 3) == 0)
          << "icons " << i << " and " << j << " are alike";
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
