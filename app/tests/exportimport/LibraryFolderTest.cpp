// The program library folder shared by export and import.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/exportimport/ProgramLibrary.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
namespace fs = std::filesystem;

// The user's data folder points into a temporary folder while alive.
class ScopedDataHome : public ScopedFolderVariable {
 public:
  // Redirects XDG_DATA_HOME, so the default folder is made under a temporary one and not in the
  // home of whoever runs the tests.
  ScopedDataHome() : ScopedFolderVariable("XDG_DATA_HOME") {}
};

TEST(LibraryFolder, AnEmptySettingTakesTheUserDataFolderAndKeepsIt) {
  ScopedSettingsFolder settings;
  ScopedDataHome home;
  // An empty value is written explicitly, so the default is taken whatever the setting held
  // before.
  CResourceCenter::m_pSimpleDatas->Write("DefaultExportPath", wxString());
  const wxString expected = wxString::FromUTF8(home.folder().str()) + "/varnix-vuvovovir/lib/";
  EXPECT_EQ(g_fGetLibraryFolder(), expected);
  EXPECT_TRUE(fs::is_directory(expected.utf8_string())) << "made, so that export can write there";
  wxString stored;
  // The default found on the first call is stored too, and later calls then read a filled setting.
  ASSERT_TRUE(CResourceCenter::m_pSimpleDatas->Read("DefaultExportPath", &stored));
  EXPECT_EQ(stored, expected);
}

TEST(LibraryFolder, AChosenFolderIsStoredWithATrailingSeparator) {
  ScopedSettingsFolder settings;
  EXPECT_EQ(g_fSetLibraryFolder("/srv/programs"), "/srv/programs/");
  EXPECT_EQ(g_fGetLibraryFolder(), "/srv/programs/");
  // Written past the setter and without a separator, so the getter has to add it when reading.
  CResourceCenter::m_pSimpleDatas->Write("DefaultExportPath", wxString("/srv/other"));
  EXPECT_EQ(g_fGetLibraryFolder(), "/srv/other/");
}

}  // namespace
