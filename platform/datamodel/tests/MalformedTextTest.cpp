// Text in our files must be well-formed UTF-8. A comment holding anything
// else is refused when the file is read, naming the file, so that it is never
// shown, edited and saved back as an empty text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/InterfaceLanguage.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/base/testing/TestFiles.h"

namespace {

// Puts `bytes` in place of the placeholder and mends the check word, as a
// crafted (not a damaged) file would.
std::string Craft(std::string file, const std::string& placeholder, const std::string& bytes) {
  const std::size_t at = file.find(placeholder);
  EXPECT_NE(at, std::string::npos);
  file.replace(at, placeholder.size(), bytes);
  const uint32_t crc =
      g_fCrc32(reinterpret_cast<const uint8_t*>(file.data()), file.size() - 4);
  for (int i = 0; i < 4; ++i) file[file.size() - 4 + i] = static_cast<char>(crc >> (8 * i));
  return file;
}

TEST(MalformedText, ATableCommentThatIsNotUtf8IsRefusedWithTheFileName) {
  ScopedSettingsFolder settings;
  const int language = g_fGetInterfaceLanguage();
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  TempFolder folder;
  const auto path = folder / "GlobalVarTbl.GVT";
  const wxString name = wxString::FromUTF8(path.string());
  CGVTTable table;
  table.GetList().InsertAt(0, std::make_unique<CGVTItem>("Start", "X0", "QQQQ"), false);
  ASSERT_TRUE(table.SaveFile(name)) << table.GetErrorText();
  const std::string good = ReadFileText(path);

  // Each replaces the 4-byte placeholder, so every length stays right.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"above U+10FFFF", "\xf4\x90\x80\x80"},
      {"lone surrogate", "\xed\xa0\x80" "A"},
      {"overlong NUL", "\xc0\x80" "AA"},
      {"overlong '/'", "\xe0\x80\xaf" "A"},
  };
  for (const Case& c : cases) {
    const std::string crafted = Craft(good, "QQQQ", c.bytes);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << crafted;
    CGVTTable loaded;
    EXPECT_FALSE(loaded.OpenFile(name)) << c.what;
    EXPECT_EQ(loaded.GetErrorText(),
              "The file " + name + " cannot be opened: the file is damaged (text is not valid UTF-8)")
        << c.what;
    EXPECT_EQ(loaded.GetList().GetSize(), 0) << c.what;
    EXPECT_EQ(ReadFileText(path), crafted) << c.what << ": the file is left as it is";
  }

  std::ofstream(path, std::ios::binary | std::ios::trunc) << Craft(good, "QQQQ", "\xe4\xb8\xad" "A");
  CGVTTable loaded;
  ASSERT_TRUE(loaded.OpenFile(name)) << loaded.GetErrorText();
  EXPECT_EQ(loaded.GetList().GetAt(0)->GetComment(), wxString::FromUTF8("\xe4\xb8\xad" "A"));
  g_fSetInterfaceLanguage(language);
}

}  // namespace
