#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <memory>

#include "app/common/ResString.h"
#include "app/language/LanguageManager.h"
#include "app/testing/ScopedSystemLocale.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/link/GDIItems.h"

namespace {
// Starts the language manager as the program does and tears it down after.
struct StartedLanguage {
  StartedLanguage() {
    g_fCreateLanguageManager();
    g_fApplyUILanguage();
  }
  ~StartedLanguage() { g_fDestroyLanguageManager(); }
};

const wxString kProjectNotFoundZh = wxString::FromUTF8("找不到工程文件!");
}  // namespace

TEST(LanguageChoice, StoredValueOrSystemLanguageDecidesTheInterface) {
  const struct {
    long stored;  // 0: none stored
    const char* systemLocale;
    int expectedLangId;
  } cases[] = {
      {2052, "en_US.UTF-8", 2052},
      {1033, "zh_CN.UTF-8", 1033},
      {0, "en_US.UTF-8", 1033},
      {0, "zh_CN.UTF-8", 2052},
      // Neither language: the first entry, the English library's first translation.
      {0, "de_DE.UTF-8", 1033},
      {0, nullptr, 1033},
      // A stored id that no entry has: the first entry.
      {1041, "zh_CN.UTF-8", 1033},
  };
  for (const auto& c : cases) {
    ScopedSettingsFolder settings;
    ScopedSystemLocale locale(c.systemLocale);
    if (c.stored) CRegistry::WriteDword(kRegistrySettingsKey, "Language", c.stored);
    StartedLanguage started;
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " system "
                                    << (c.systemLocale ? c.systemLocale : "none"));
    EXPECT_EQ(g_fGetUILanguageID(), c.expectedLangId);
    EXPECT_EQ(g_fGetInterfaceLanguage(), c.expectedLangId);
    EXPECT_EQ(g_fIsEnglishUI(), c.expectedLangId == 1033);
    EXPECT_EQ(g_fIsChineseUI(), c.expectedLangId == 2052);
    const wxString text = CResString(63817);
    EXPECT_EQ(text, c.expectedLangId == 1033 ? wxString("Project file not found!") : kProjectNotFoundZh);
  }
}

TEST(LanguageChoice, WithoutTheLanguagesLibraryEveryChoiceKeepsChinese) {
  ScopedSettingsFolder settings;
  ScopedSystemLocale locale("en_US.UTF-8");
  TempFolder emptyProgramFolder;
  g_fSetModulePathOverride(emptyProgramFolder.str());
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", 1033);
  {
    StartedLanguage started;
    CLanguageManager* manager = g_fGetLanguageManager();
    EXPECT_FALSE(manager->HasLanguagesLibrary());
    ASSERT_EQ(manager->GetEntryCount(), 1);
    EXPECT_EQ(manager->GetSelectedIndex(), 0);
    EXPECT_EQ(g_fGetUILanguageID(), 2052);
    EXPECT_EQ(CResString(63817), kProjectNotFoundZh);
  }
  g_fSetModulePathOverride("");
}

TEST(LanguageChoice, StoringAChoiceTakesEffectOnlyAtTheNextStart) {
  ScopedSettingsFolder settings;
  ScopedSystemLocale locale("zh_CN.UTF-8");
  {
    StartedLanguage started;
    CLanguageManager* manager = g_fGetLanguageManager();
    ASSERT_EQ(manager->GetEntryCount(), 2);
    EXPECT_EQ(manager->GetEntry(0)->m_nLangId, 1033);
    EXPECT_EQ(manager->GetEntry(1)->m_nLangId, 2052);
    EXPECT_EQ(manager->GetEntry(0)->m_strDisplayName, "English (United States)[en-US]");
    const wxString startName = g_fGetCurrentLanguageName();
    EXPECT_EQ(startName, manager->GetEntry(1)->m_strDisplayName);

    manager->StoreLanguage(0);
    long stored = 0;
    ASSERT_TRUE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &stored));
    EXPECT_EQ(stored, 1033);
    EXPECT_EQ(manager->GetSelectedIndex(), 0);
    EXPECT_EQ(g_fGetCurrentLanguageName(), startName) << "the language in effect stays";
    EXPECT_EQ(CResString(63817), kProjectNotFoundZh);
    EXPECT_FALSE(g_fIsLanguageChanged());
    g_fSetLanguageChanged(true);
    EXPECT_TRUE(g_fIsLanguageChanged());
  }
  EXPECT_FALSE(g_fIsLanguageChanged()) << "no manager, no change";
  StartedLanguage restarted;
  EXPECT_EQ(g_fGetUILanguageID(), 1033);
}

TEST(LanguageChoice, ResettingTheLayoutKeepsToolbarsAndDropsTheRest) {
  ScopedSettingsFolder settings;
  const wxString layout = wxString(kRegistryAppKey) + "\\Settings 1.0";
  const wxString resource = wxString(kRegistryAppKey) + "\\Resource";
  CRegistry::WriteDword(layout + "\\BCGToolbarParameters", "Tooltips", 1);
  CRegistry::WriteDword(layout + "\\bcgtoolbarparameters2", "x", 1);
  CRegistry::WriteDword(layout + "\\DockingManager-128", "Panes", 3);
  CRegistry::WriteDword(layout + "\\MainFrame", "Maximised", 1);
  // The fonts as the program stores them: values of the settings store.
  CSimpleDatas& store = *CResourceCenter::m_pSimpleDatas;
  store.LoadFromReg();
  tagLOGFONTA font;
  std::strcpy(font.lfFaceName, "Sans");
  store.Write("LDFontText", font);
  store.Write("SFC_FONT", font);
  store.Write("nZoomScale", 150L);
  ASSERT_TRUE(store.SaveToReg());
  ASSERT_TRUE(CRegistry::ValueExists(resource, "LDFontText"));
  CRegistry::WriteString(resource + "\\Other", "Keep", "yes");
  CRegistry::WriteDword(kRegistrySettingsKey, "Language", 1033);

  g_fResetStoredLayout();

  const wxArrayString left = CRegistry::SubKeys(layout);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_EQ(left[0], "BCGToolbarParameters");
  EXPECT_FALSE(CRegistry::ValueExists(resource, "LDFontText"));
  EXPECT_FALSE(CRegistry::ValueExists(resource, "SFC_FONT"));
  EXPECT_TRUE(CRegistry::ValueExists(resource, "nZoomScale"));
  EXPECT_TRUE(CRegistry::KeyExists(resource + "\\Other"));
  // A later save of the store does not bring them back.
  ASSERT_TRUE(store.SaveToReg());
  EXPECT_FALSE(CRegistry::ValueExists(resource, "LDFontText"));
  EXPECT_FALSE(CRegistry::ValueExists(resource, "SFC_FONT"));
  EXPECT_TRUE(CRegistry::ValueExists(kRegistrySettingsKey, "Language"));
  g_fResetStoredLayout();  // nothing left to delete: no harm
}

TEST(LanguageChoice, TheRestartQuestionReadsAsDesignedInBothLanguages) {
  std::unique_ptr<CResourceModule> english =
      g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  wxString text;
  ASSERT_TRUE(english->FindString(63167, &text));
  EXPECT_EQ(text,
            "You have changed program language, this change would take effect only when next "
            "time this program starts. \nDo you want to restart the program now?");
  ASSERT_TRUE(g_fGetBuiltinResourceModule()->FindString(63167, &text));
  EXPECT_EQ(text, wxString::FromUTF8("您已更改程序语言,此更改只有在下次启动本程序时才会生效。\n"
                                     "是否现在重新启动程序?"));
}
