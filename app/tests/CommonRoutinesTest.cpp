#include <gtest/gtest.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ScriptedUserInteraction.h"
#include "app/startup/AppHooks.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

TEST(MessageBoxes, EveryFormCarriesTheCaptionAndItsDefaultButton) {
  ScriptedUserInteraction user;
  struct Case {
    int (*show)(const wxString&, long, wxWindow*);
    long type;
    int defaultAnswer;
  } cases[] = {
      {&g_fMessageBox, MB_OK, IDOK},
      {&g_fMessageBoxYesNo, MB_YESNO | MB_DEFBUTTON2, IDNO},
      {&g_fMessageBoxOkCancel, MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {&g_fMessageBoxYesNoCancel, MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
  };
  for (const auto& c : cases) {
    // Unanswered boxes take the default button, as pressing Enter would.
    EXPECT_EQ(c.show("question", MB_ICONQUESTION, nullptr), c.defaultAnswer);
    const auto& m = user.Messages().back();
    EXPECT_EQ(m.caption, "Varnix Vuvovovir");
    EXPECT_EQ(m.text, "question");
    EXPECT_EQ(m.style & (MB_TYPEMASK | MB_DEFMASK), c.type);
    EXPECT_EQ(m.style & MB_ICONMASK, MB_ICONQUESTION);
  }
  user.QueueAnswer(IDYES);
  EXPECT_EQ(g_fMessageBoxYesNoCancel("save?", MB_ICONQUESTION, nullptr), IDYES);
  EXPECT_TRUE(user.AllAnswersUsed());
}

TEST(StoredLanguage, ReadDistinguishesChineseOtherAndMissing) {
  ScopedSettingsFolder settings;
  EXPECT_EQ(g_fReadUILanguage(), 0);
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", 2052);
  EXPECT_EQ(g_fReadUILanguage(), 2);
  EXPECT_EQ(g_fGetLanguageFlag(), 0);
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", 1033);
  EXPECT_EQ(g_fReadUILanguage(), 1);
  EXPECT_EQ(g_fGetLanguageFlag(), 1);
}

TEST(CommandLineProject, AMissingProjectFileIsReportedAndRefused) {
  ScriptedUserInteraction user;
  TempFolder dir;
  EXPECT_FALSE(g_fOpenProjectFile((dir / "none.sfr").string()));
  ASSERT_EQ(user.Messages().size(), 1u);
  EXPECT_EQ(user.Messages()[0].style & MB_ICONMASK, MB_ICONWARNING);

  int opened = 0;
  g_fSetProjectOpener([&](const wxString&) { return ++opened, true; });
  EXPECT_TRUE(g_fOpenProjectFile("anything.sfr"));
  EXPECT_EQ(opened, 1);
  g_fSetProjectOpener(nullptr);
}
