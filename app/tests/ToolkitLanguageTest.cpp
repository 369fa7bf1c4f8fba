/*
 * Checks that the stock labels of wxWidgets follow the language of the interface. A stored
 * language wins; without one the system locale decides. Each case prepares settings and
 * environment first, then creates the language manager and applies the language, and finally
 * destroys the manager, after which the labels are English again.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <wx/stockitem.h>
#include <wx/translation.h>

#include <string>
#include <vector>

#include "app/language/LanguageManager.h"
#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

namespace {
// The system locale as the environment gives it, for one test.
class ScopedLocaleEnvironment {
 public:
  explicit ScopedLocaleEnvironment(const char* locale) {
    // LC_ALL takes precedence over the other two; clearing them as well leaves the given locale as
    // the one source.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      const char* old = getenv(name);
      // The flag keeps a variable that was unset apart from one set to an empty text, so the
      // destructor can restore either state.
      saved_.push_back({name, old ? old : "", old != nullptr});
      unsetenv(name);
    }
    setenv("LC_ALL", locale, 1);
  }
  ~ScopedLocaleEnvironment() {
    for (const Saved& s : saved_) {
      if (s.had)
        setenv(s.name, s.value.c_str(), 1);
      else
        unsetenv(s.name);
    }
  }

 private:
  struct Saved {
    const char* name;
    std::string value;
    bool had;
  };
  std::vector<Saved> saved_;
};

bool ChineseToolkitCatalogInstalled() {
  // The catalog name carries the toolkit's version, for example wxstd-3.2 for version 3.2.
  const wxString domain = wxString::Format("wxstd-%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION);
  return wxFileTranslationsLoader().GetAvailableTranslations(domain).Index("zh_CN") != wxNOT_FOUND;
}
}  // namespace

TEST(ToolkitTexts, FollowTheInterfaceLanguageNotTheSystemLocale) {
  if (!ChineseToolkitCatalogInstalled())
    GTEST_SKIP() << "the toolkit's Chinese catalog (zh_CN wxstd-3.2.mo, Debian package "
                    "wx3.2-i18n) is not installed";
  // The toolkit's labels as its catalog gives them.
  const char* const cancelZh = "取消(&C)";
  const char* const openZh = "打开(&O)...";
  const char* const saveZh = "保存(&S)";
  const struct {
    long stored;  // 0: none stored
    const char* systemLocale;
    const char* cancel;
    const char* open;
    const char* save;
  } cases[] = {
      {2052, "C", cancelZh, openZh, saveZh},
      {0, "zh_CN.UTF-8", cancelZh, openZh, saveZh},
      {1033, "zh_CN.UTF-8", "&Cancel", "&Open...", "&Save"},
      {0, "en_US.UTF-8", "&Cancel", "&Open...", "&Save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << " system " << c.systemLocale);
    ScopedSettingsFolder settings;
    // Must stand before the manager is created, so that the case's locale is in place when the
    // language is chosen.
    ScopedLocaleEnvironment locale(c.systemLocale);
    // With 0 nothing is written, and the fresh settings folder holds no choice from the case
    // before.
    if (c.stored) CRegistry::WriteDword(kRegistrySettingsKey, "Language", c.stored);
    g_fCreateLanguageManager();
    g_fApplyUILanguage();
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL).utf8_string(), c.cancel);
    EXPECT_EQ(wxGetStockLabel(wxID_OPEN).utf8_string(), c.open);
    EXPECT_EQ(wxGetStockLabel(wxID_SAVE).utf8_string(), c.save);
    g_fDestroyLanguageManager();
    EXPECT_EQ(wxGetStockLabel(wxID_CANCEL).utf8_string(), "&Cancel")
        << "the manager gone, English again";
  }
}
