#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

TEST(Registry, ValuesLiveInTheTemporarySettingsFolderUnderTheirKeyNames) {
  ScopedSettingsFolder settings;
  EXPECT_EQ(CRegistry::FilePath(), wxString(settings.folder().str() + "/settings.ini"));
  ASSERT_TRUE(CRegistry::WriteDword(kRegistrySettingsKey, "Language", 1033));
  std::ifstream in(settings.folder() / "settings.ini");
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_NE(text.str().find("Language=1033"), std::string::npos) << text.str();

  CRegistry::Reload();
  long value = 0;
  ASSERT_TRUE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &value));
  EXPECT_EQ(value, 1033);
}

TEST(Registry, MissingOrNonNumericValuesAreNotRead) {
  ScopedSettingsFolder settings;
  long value = 7;
  EXPECT_FALSE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &value));
  CRegistry::WriteString(kRegistrySettingsKey, "Language", "english");
  EXPECT_FALSE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &value));
  EXPECT_EQ(value, 7);
}

TEST(Registry, SubKeysAreListedAndDeletedWithTheirContent) {
  ScopedSettingsFolder settings;
  const wxString base = wxString(kRegistryAppKey) + "\\Settings 1.0";
  CRegistry::WriteDword(base + "\\BCGToolbarParameters", "x", 1);
  CRegistry::WriteDword(base + "\\DockingManager\\Pane", "y", 2);
  const wxArrayString subs = CRegistry::SubKeys(base);
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_TRUE(CRegistry::DeleteKey(base + "\\DockingManager"));
  EXPECT_FALSE(CRegistry::KeyExists(base + "\\DockingManager\\Pane"));
  EXPECT_TRUE(CRegistry::KeyExists(base + "\\BCGToolbarParameters"));
  EXPECT_FALSE(CRegistry::DeleteKey(base + "\\Nothing"));
}
