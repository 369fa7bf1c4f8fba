/*
 * Tests the typed settings store and its text form in the settings file. Values go in through
 * Write with their C++ type, are kept as a type name, a colon and the bytes in hex, and come back
 * only through a Read of the same type. Some tests write the stored text directly and call
 * LoadFromReg, to see how damaged values are treated. The fixture uses a settings folder of its
 * own and reloads the store before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/base/Registry.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
// The record has a fixed size and no pointers, so its raw bytes still mean the same after a
// restart.
struct tagSampleRecord {
  int32_t a;
  char name[8];
};
}  // namespace
VV_SIMPLE_DATA_RECORD(tagSampleRecord, "tagSampleRecord");

class ResourceCenterTest : public testing::Test {
 protected:
  void SetUp() override { CResourceCenter::LoadFromReg(); }
  void TearDown() override { CResourceCenter::LoadFromReg(); }
  ScopedSettingsFolder settings_;
  // Bound once, before SetUp runs, and used again after later loads. LoadFromReg therefore has to
  // refill the same object; replacing it would leave this reference dangling.
  CSimpleDatas& store_ = *CResourceCenter::m_pSimpleDatas;
};

TEST_F(ResourceCenterTest, ReadTakesOnlyValuesOfTheRequestedType) {
  ASSERT_TRUE(store_.Write("nZoomScale", 150));  // stored as int
  // Read does not convert: the stored int 150 is refused for a long, and the caller's 100 stays,
  // so callers can preset a default.
  long zoom = 100;
  EXPECT_FALSE(store_.Read("nZoomScale", &zoom));
  EXPECT_EQ(zoom, 100);
  int asInt = 0;
  EXPECT_TRUE(store_.Read("nZoomScale", &asInt));
  EXPECT_EQ(asInt, 150);
  wxString missing = "keep";
  EXPECT_FALSE(store_.Read("NoSuchKey", &missing));
  EXPECT_EQ(missing, "keep");
}

TEST_F(ResourceCenterTest, RegisterDefaultReplacesOnlyAbsentOrMistypedValues) {
  store_.Write("nZoomScale", 150);             // int where long is expected
  store_.Write("clrLDText", 0x123456ul);       // right type: survives
  // The int 150 does not count as a long, so the default 100 takes its place; the colour has the
  // right type and keeps its value.
  store_.RegisterDefault("nZoomScale", 100L);
  store_.RegisterDefault("clrLDText", 0ul);
  store_.RegisterDefault("bShowRetJumpDlg", true);
  long zoom = 0;
  unsigned long colour = 0;
  bool jump = false;
  EXPECT_TRUE(store_.Read("nZoomScale", &zoom));
  EXPECT_EQ(zoom, 100);
  EXPECT_TRUE(store_.Read("clrLDText", &colour));
  EXPECT_EQ(colour, 0x123456ul);
  EXPECT_TRUE(store_.Read("bShowRetJumpDlg", &jump));
  EXPECT_TRUE(jump);
}

TEST_F(ResourceCenterTest, SaveToRegKeepsEveryTypeAcrossARestart) {
  tagSampleRecord record{42, "abc"};
  store_.Write("DefaultExportPath", wxString::FromUTF8("/home/用户/lib/"));
  store_.Write("bLineNumber", 1);
  store_.Write("SFC_FONT", record);
  store_.Write("Empty", wxString());
  ASSERT_TRUE(CResourceCenter::SaveToReg());

  // Reload reads the settings file again and LoadFromReg refills the store from it, as a new start
  // of the program would.
  CRegistry::Reload();
  CResourceCenter::LoadFromReg();
  // The "x" shows that an empty text is stored as a value of its own and is not treated as absent.
  wxString path, empty = "x";
  int line = 0;
  tagSampleRecord back{};
  EXPECT_TRUE(store_.Read("DefaultExportPath", &path));
  EXPECT_EQ(path, wxString::FromUTF8("/home/用户/lib/"));
  EXPECT_TRUE(store_.Read("bLineNumber", &line));
  EXPECT_EQ(line, 1);
  EXPECT_TRUE(store_.Read("SFC_FONT", &back));
  EXPECT_EQ(back.a, 42);
  EXPECT_STREQ(back.name, "abc");
  EXPECT_TRUE(store_.Read("Empty", &empty));
  EXPECT_TRUE(empty.empty());
}

// A program that dies keeps every setting changed before: the file holds
// each change as it is made, without SaveToReg.
TEST_F(ResourceCenterTest, EveryChangeIsInTheSettingsFileAtOnce) {
  // Goes round the store and returns the raw stored text. An absent key leaves `text` empty, which
  // the check after Remove relies on.
  auto fileText = [](const char* key) {
    CRegistry::Reload();  // what a new run reads from the file
    wxString text;
    CRegistry::ReadString(kResourceKey, key, &text);
    return text;
  };
  ASSERT_TRUE(store_.Write("nZoomScale", 150L));
  // 150 is 0x96; a long takes eight bytes, low byte first, so 96 is followed by seven zero bytes.
  EXPECT_EQ(fileText("nZoomScale"), "long:9600000000000000");
  ASSERT_TRUE(store_.Write("RecentProjPath", wxString::FromUTF8("/home/工")));
  // Text is stored as the hex of its UTF-8 bytes: 2f is the slash, 686f6d65 is "home", and e5b7a5
  // is the one Chinese character.
  EXPECT_EQ(fileText("RecentProjPath"), "CString:2f686f6d652fe5b7a5");
  ASSERT_TRUE(store_.Write("nZoomScale", 75L));
  EXPECT_EQ(fileText("nZoomScale"), "long:4b00000000000000");
  ASSERT_TRUE(store_.Remove("nZoomScale"));
  EXPECT_EQ(fileText("nZoomScale"), "");
  EXPECT_EQ(fileText("RecentProjPath"), "CString:2f686f6d652fe5b7a5");
}

TEST_F(ResourceCenterTest, DamagedStoredValuesAreSkippedNotMisread) {
  // Written past the store, so the type and size checks of Write do not apply. The first three
  // have bad hex digits, no type name, and two bytes where an int needs four.
  CRegistry::WriteString(kResourceKey, "Broken", "int:12x");
  CRegistry::WriteString(kResourceKey, "NoType", "2a000000");
  CRegistry::WriteString(kResourceKey, "Short", "int:2a00");
  CRegistry::WriteString(kResourceKey, "Good", "int:2a000000");
  CResourceCenter::LoadFromReg();
  int value = -1;
  EXPECT_FALSE(store_.Read("Broken", &value));
  EXPECT_FALSE(store_.Read("NoType", &value));
  EXPECT_FALSE(store_.Read("Short", &value));  // four bytes needed
  EXPECT_EQ(value, -1);
  EXPECT_TRUE(store_.Read("Good", &value));
  // 2a000000 is 0x2A with the low byte first, that is 42.
  EXPECT_EQ(value, 42);
}

// An empty key and keys with either kind of slash are refused; a space inside a key is allowed.
TEST_F(ResourceCenterTest, KeysThatCannotBeStoredAreRefused) {
  EXPECT_FALSE(store_.Write("", 1));
  EXPECT_FALSE(store_.Write("a/b", 1));
  EXPECT_FALSE(store_.Write("a\\b", 1));
  EXPECT_TRUE(store_.Write("Find What", 1));
}

// The stored bytes come from the settings file, which anyone may edit: a
// text is taken only as well-formed UTF-8, which the program can write out
// again, and otherwise the value counts as absent.
TEST_F(ResourceCenterTest, AStoredTextMustBeWellFormedUtf8) {
  const struct {
    const char* what;
    const char* hex;
    bool taken;
  } cases[] = {
      {"Chinese", "2f746d702fe5b7a5", true},                // "/tmp/工"
      {"above U+10FFFF", "2f746d702ff4908080", false},      // "/tmp/" F4 90 80 80
      {"a surrogate", "2f746d702feda080", false},           // "/tmp/" ED A0 80
      {"an overlong form", "2f746d702fc080", false},        // "/tmp/" C0 80
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(CRegistry::WriteString(kResourceKey, "DefaultExportPath", wxString("CString:") + c.hex)) << c.what;
    CResourceCenter::LoadFromReg();
    // In the refused cases the text starts with a good "/tmp/". "keep" must survive even so: the
    // value is dropped whole and not cut at the bad bytes.
    wxString path = "keep";
    ASSERT_EQ(store_.Read("DefaultExportPath", &path), c.taken) << c.what;
    EXPECT_EQ(path, c.taken ? wxString::FromUTF8("/tmp/\xE5\xB7\xA5") : wxString("keep")) << c.what;
  }
}
