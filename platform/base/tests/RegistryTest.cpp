/*
 * Checks how CRegistry keeps values in a settings.ini file and what it does with a file it cannot
 * accept. CRegistry is called through static functions, so each test makes a ScopedSettingsFolder
 * before calling it, which puts the file in a temporary folder. The tests then write values or raw
 * text, read back through CRegistry and compare the file's content. A damaged file is moved aside
 * whole and reported once through TakeDamagedFile, while an unusual but sound one stays as it is.
 */
#include <gtest/gtest.h>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"

TEST(Registry, ValuesLiveInTheTemporarySettingsFolderUnderTheirKeyNames) {
  ScopedSettingsFolder settings;
  EXPECT_EQ(CRegistry::FilePath(), wxString(settings.folder().str() + "/settings.ini"));
  ASSERT_TRUE(CRegistry::WriteDword(kRegistrySettingsKey, "Language", 1033));
  // The file is read with no flush or close in between, so a write must have reached the disk by
  // the time it returns.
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
  // 7 is a marker: a failed read must leave it alone, both when the name is missing and when its
  // text is not a number.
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
  // Only direct children count: the key for Pane adds DockingManager to the list, not Pane itself,
  // which gives two.
  const wxArrayString subs = CRegistry::SubKeys(base);
  ASSERT_EQ(subs.size(), 2u);
  EXPECT_TRUE(CRegistry::DeleteKey(base + "\\DockingManager"));
  EXPECT_FALSE(CRegistry::KeyExists(base + "\\DockingManager\\Pane"));
  EXPECT_TRUE(CRegistry::KeyExists(base + "\\BCGToolbarParameters"));
  EXPECT_FALSE(CRegistry::DeleteKey(base + "\\Nothing"));
}

namespace {
using namespace std::string_literals;

// Collects what the toolkit logs while alive.
class LogCapture : public wxLog {
 public:
  // text is declared before old_, so it is already built when this object becomes the active
  // target and messages can arrive.
  LogCapture() : old_(wxLog::SetActiveTarget(this)) {}
  ~LogCapture() override { wxLog::SetActiveTarget(old_); }
  std::string text;

 protected:
  void DoLogTextAtLevel(wxLogLevel, const wxString& msg) override { text += msg.utf8_string() + "\n"; }

 private:
  wxLog* old_;
};

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

const char* const kSettingsHeader = "[Software/MOLTRANE ZOZUZUZU/Varnix Vuvovovir/Settings]\n";
}  // namespace

TEST(Registry, ADamagedFileIsMovedAsideWholeAndTheDefaultsAreUsed) {
  const std::string header = kSettingsHeader;
  const struct {
    const char* what;
    // A std::string, with the s suffix on literals that hold a zero byte, since a plain char
    // pointer would end the text there.
    std::string text;
  } cases[] = {
      {"repeated group header", header + "Language=1033\n" + header + "SelectedSkin=32985\n"},
      {"repeated group spelt another way",
       header + "Language=1033\n[Software//MOLTRANE ZOZUZUZU/./Varnix Vuvovovir/Settings]\n"},
      {"line starting with =", header + "=1033\nLanguage=1033\n"},
      {"line with only blanks before =", header + "  \t= 5\n"},
      {"header without ]", "[Software/MOLTRANE ZOZUZUZU\nLanguage=1033\n"},
      {"line without =", header + "Language 1033\n"},
      {"name given twice in a group", header + "Language=1033\nSelectedSkin=1\nLanguage=2052\n"},
      {"name given twice, once with blanks before =", header + "Odd\\=Name=1\nOdd\\=Name =2\n"},
      {"text after a group header", "[Software/MOLTRANE ZOZUZUZU/Varnix Vuvovovir/Settings] x\nLanguage=1033\n"},
      {"zero byte in a group header", "[Software/MOLTRANE\0 ZOZUZUZU]\n"s + header + "Language=1033\n"},
      {"zero byte before a value's =", header + "Lang\0uage=1033\n"s},
      {"value above U+10FFFF", header + "Language=1033\nFile1=/tmp/a\xF4\x90\x80\x80.sfr\n"},
      {"Latin-1 byte", header + "Language=1033\nFile1=/tmp/caf\xE9.sfr\n"},
      {"value ending in a lone backslash", header + "Language=1033\\\n"},
      {"quoted value with a quote inside", header + "Language=1033\nFile1= \"/tmp/a\"b.sfr\"\n"},
  };
  for (const auto& c : cases) {
    // Each case gets a new folder, or the .damaged file of the case before would push this one to
    // another name.
    ScopedSettingsFolder settings;
    const auto file = settings.folder().Write("settings.ini", c.text);
    LogCapture log;
    long value = 0;
    // Several cases also hold a well-formed Language=1033 line, and it still must not be read: one
    // bad line refuses the whole file.
    EXPECT_FALSE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &value)) << c.what;
    EXPECT_EQ(log.text, "") << c.what;
    EXPECT_EQ(FileText(settings.folder() / "settings.ini.damaged"), c.text) << c.what;

    const CRegistry::DamagedFile damaged = CRegistry::TakeDamagedFile();
    EXPECT_EQ(damaged.path, wxString(file.string())) << c.what;
    EXPECT_EQ(damaged.movedTo, wxString(file.string() + ".damaged")) << c.what;
    EXPECT_FALSE(CRegistry::TakeDamagedFile().IsSet()) << "told once: " << c.what;

    ASSERT_TRUE(CRegistry::WriteDword(kRegistrySettingsKey, "Language", 2052));
    // The whole file is compared, so nothing of the damaged text may come back. Each level of the
    // key gets its own header, with blanks escaped by a backslash.
    EXPECT_EQ(FileText(file),
              "[Software]\n"
              "[Software/MOLTRANE\\ ZOZUZUZU]\n"
              "[Software/MOLTRANE\\ ZOZUZUZU/Varnix\\ Vuvovovir]\n"
              "[Software/MOLTRANE\\ ZOZUZUZU/Varnix\\ Vuvovovir/Settings]\n"
              "Language=2052\n")
        << "a fresh file: " << c.what;
  }
}

TEST(Registry, AnEarlierDamagedCopyIsKept) {
  ScopedSettingsFolder settings;
  const std::string damaged = std::string(kSettingsHeader) + "=1\n";
  settings.folder().Write("settings.ini.damaged", "older");
  settings.folder().Write("settings.ini", damaged);
  // Nothing is read before this call, so asking for the report has to load the file itself. The
  // plain .damaged name is taken, hence the number.
  EXPECT_EQ(CRegistry::TakeDamagedFile().movedTo,
            wxString((settings.folder() / "settings.ini.damaged.1").string()));
  EXPECT_EQ(FileText(settings.folder() / "settings.ini.damaged"), "older");
  EXPECT_EQ(FileText(settings.folder() / "settings.ini.damaged.1"), damaged);
}

// These lines lie close to refused ones: a comment may follow a group header where other text may
// not, a quote may stand inside an unquoted value, and a name may recur in another group.
TEST(Registry, SoundFilesAreReadAsTheyStand) {
  const std::string text =
      "; comment\n"
      "# comment\n"
      "\n"
      "[Software/MOLTRANE ZOZUZUZU/Varnix Vuvovovir/Settings]\r\n"
      "Language = 1033\r\n"
      "[Software/MOLTRANE ZOZUZUZU/Varnix Vuvovovir]   ; the parent, named after its child\n"
      "Odd\\=Name=x\n"
      "Quoted=\" a \\\"b\\\" \"\n"
      "Unquoted=a\"b\\\\\n"
      "Language=2052\n"
      "File1=/tmp/\xE5\xB7\xA5\xE7\xA8\x8B.sfr\n"
      "[Software/MOLTRANE ZOZUZUZU]\t# one name in two groups\n"
      "Language=1033\n";
  ScopedSettingsFolder settings;
  const auto file = settings.folder().Write("settings.ini", text);
  LogCapture log;
  long value = 0;
  EXPECT_TRUE(CRegistry::ReadDword(kRegistrySettingsKey, "Language", &value));
  EXPECT_EQ(value, 1033);
  EXPECT_EQ(log.text, "");
  EXPECT_FALSE(CRegistry::TakeDamagedFile().IsSet());
  EXPECT_EQ(FileText(file), text);
  EXPECT_FALSE(std::filesystem::exists(settings.folder() / "settings.ini.damaged"));
}
