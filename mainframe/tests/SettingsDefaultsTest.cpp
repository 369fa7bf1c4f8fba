/*
 * Checks how default settings are put into the shared store and how drawing objects are built from
 * it. Most tests write or remove entries in store_, run g_fRegisterDefaultSettings, then read back
 * with the exact type. Registration fills missing keys, resets values of the wrong type and
 * replaces unusable font faces, but keeps valid values. The default font also depends on the
 * interface language and the current resource module, which live outside the fixture and so are
 * set before the call that uses them.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/language/LanguageManager.h"
#include "mainframe/settings/SettingsDefaults.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/base/ProgramPaths.h"
#include "platform/base/testing/TempFolder.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/link/GDIItems.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "resources/ResourceModule.h"

namespace {
class SettingsDefaults : public testing::Test {
 protected:
  void SetUp() override { CResourceCenter::LoadFromReg(); }
  void TearDown() override { CResourceCenter::LoadFromReg(); }
  ScopedSettingsFolder settings_;
  // Bound when the fixture is constructed, before SetUp calls LoadFromReg, so the tests rely on
  // that call keeping the same store object.
  CSimpleDatas& store_ = *CResourceCenter::m_pSimpleDatas;
};
}  // namespace

TEST_F(SettingsDefaults, ThirtyFourKeysAreRegisteredInOrderWithTheirDefaults) {
  const std::vector<wxString> keys = g_fDefaultSettingKeys();
  ASSERT_EQ(keys.size(), 34u);
  EXPECT_EQ(keys.front(), "bLineNumber");
  EXPECT_EQ(keys[9], "LDFontText");
  EXPECT_EQ(keys[29], "CommunicaterConfig");
  EXPECT_EQ(keys.back(), "FindDlgPos_Y");

  g_fRegisterDefaultSettings(store_);
  for (const wxString& key : keys) EXPECT_TRUE(store_.Contains(key)) << key;
  // The locals start with values other than the expected ones, so a Read that reports success
  // without filling its target still fails the test.
  long zoom = 0, findX = 0;
  unsigned long comment = 0, solid = 0;
  bool retJump = false;
  int symbol = -1;
  EXPECT_TRUE(store_.Read("nZoomScale", &zoom));
  EXPECT_EQ(zoom, 100);
  EXPECT_TRUE(store_.Read("FindDlgPos_X", &findX));
  EXPECT_EQ(findX, 0xFFFF);
  EXPECT_TRUE(store_.Read("clrLDCommText", &comment));
  EXPECT_EQ(comment, RGB(0, 128, 0));
  EXPECT_TRUE(store_.Read("SFCSolid", &solid));
  EXPECT_EQ(solid, RGB(220, 240, 254));
  EXPECT_TRUE(store_.Read("bShowRetJumpDlg", &retJump));
  EXPECT_TRUE(retJump);
  EXPECT_TRUE(store_.Read("bShowSymbol", &symbol));
  EXPECT_EQ(symbol, 0);
  tagSerialInfo serial;
  serial.nBaud = 0;
  EXPECT_TRUE(store_.Read("CommunicaterConfig", &serial));
  EXPECT_EQ(serial.nBaud, tagSerialInfo{}.nBaud);
  wxString exportPath = "x";
  EXPECT_TRUE(store_.Read("DefaultExportPath", &exportPath));
  EXPECT_EQ(exportPath, "");
}

TEST_F(SettingsDefaults, AWronglyTypedValueIsResetAndARightOneSurvives) {
  store_.Write("nZoomScale", 150);  // int, not long
  store_.Write("clrLDText", static_cast<unsigned long>(RGB(1, 2, 3)));
  store_.Write("SFCOneGridWidth", wxString("wide"));
  g_fRegisterDefaultSettings(store_);
  long zoom = 0, width = 0;
  unsigned long text = 0;
  EXPECT_TRUE(store_.Read("nZoomScale", &zoom));
  // The stored 150 is neither kept nor converted: an int under a key read as long counts as the
  // wrong type, so the default of 100 replaces it.
  EXPECT_EQ(zoom, 100);
  EXPECT_TRUE(store_.Read("SFCOneGridWidth", &width));
  EXPECT_EQ(width, 72);
  EXPECT_TRUE(store_.Read("clrLDText", &text));
  EXPECT_EQ(text, RGB(1, 2, 3));
}

TEST_F(SettingsDefaults, TheDefaultFontsCharacterSetFollowsTheInterfaceLanguage) {
  g_fSetInterfaceLanguage(LANGID_ENGLISH_US);
  EXPECT_EQ(g_fDefaultEditorFont().lfCharSet, DEFAULT_CHARSET);
  g_fSetInterfaceLanguage(LANGID_CHINESE_PRC);
  const tagLOGFONTA font = g_fDefaultEditorFont();
  EXPECT_EQ(font.lfCharSet, GB2312_CHARSET);
  // A negative height in a LOGFONT asks for a character height of 12 units, not a cell height.
  EXPECT_EQ(font.lfHeight, -12);
  EXPECT_EQ(font.lfWeight, 400);
  EXPECT_EQ(font.lfPitchAndFamily, 0x20);
  EXPECT_STRNE(font.lfFaceName, "");
}

TEST_F(SettingsDefaults, TheDefaultFaceIsString63108OfTheInterfaceLanguage) {
  std::unique_ptr<CResourceModule> english =
      g_fLoadResourceModuleLibrary(g_fGetModulePath() + CLanguageManager::kLibraryFileName);
  ASSERT_TRUE(english);
  const struct {
    CResourceModule* module;
    std::string face;
  } cases[] = {
      {g_fGetBuiltinResourceModule(), "\xE5\xAE\x8B\xE4\xBD\x93"},  // the Chinese name, UTF-8
      {english.get(), "simsun"},
  };
  for (const auto& c : cases) {
    // The face is looked up during registration, so the module has to be current before the next
    // call.
    g_fSetCurrentResourceModule(c.module);
    g_fRegisterDefaultSettings(store_);
    for (const char* key : {"LDFontText", "SFC_FONT"}) {
      tagLOGFONTA font;
      ASSERT_TRUE(store_.Read(key, &font));
      // Compares the whole array, not just the text up to the terminator: both faces are 6 bytes
      // long, so the remaining sizeof - 6 bytes must all be zero.
      EXPECT_EQ(std::string(font.lfFaceName, sizeof(font.lfFaceName)),
                c.face + std::string(sizeof(font.lfFaceName) - c.face.size(), '\0'))
          << key;
    }
    // A valid stored font survives registration, so without these removals the second pass would
    // still read the first module's face.
    store_.Remove("LDFontText");
    store_.Remove("SFC_FONT");
  }
  // english is destroyed when the test ends, so the current module must no longer point to it.
  g_fSetCurrentResourceModule(nullptr);
}

TEST_F(SettingsDefaults, AStoredFaceThatIsNotUtf8GetsTheDefaultFaceAndKeepsTheRest) {
  g_fSetCurrentResourceModule(nullptr);  // the built-in Chinese texts
  tagLOGFONTA damaged;
  damaged.lfHeight = -20;
  // 0x90 is a UTF-8 continuation byte and cannot start a character, which makes this face invalid
  // from its first byte.
  std::memcpy(damaged.lfFaceName, "\x90\xC3\x28\xFF", 4);
  tagLOGFONTA unterminated;
  // Plain letters are valid UTF-8, but filling the whole array leaves no terminator, and that
  // alone is enough for the face to be replaced.
  std::memset(unterminated.lfFaceName, 'a', sizeof(unterminated.lfFaceName));
  tagLOGFONTA chosen;
  std::strcpy(chosen.lfFaceName, "DejaVu Sans");
  store_.Write("LDFontText", damaged);
  store_.Write("SFC_FONT", unterminated);
  g_fRegisterDefaultSettings(store_);
  tagLOGFONTA font;
  ASSERT_TRUE(store_.Read("LDFontText", &font));
  EXPECT_STREQ(font.lfFaceName, "\xE5\xAE\x8B\xE4\xBD\x93");
  // Only the face is repaired; the height of -20 shows that the stored font was not swapped for
  // the default one.
  EXPECT_EQ(font.lfHeight, -20);
  ASSERT_TRUE(store_.Read("SFC_FONT", &font));
  EXPECT_STREQ(font.lfFaceName, "\xE5\xAE\x8B\xE4\xBD\x93");

  store_.Write("SFC_FONT", chosen);
  g_fRegisterDefaultSettings(store_);
  ASSERT_TRUE(store_.Read("SFC_FONT", &font));
  EXPECT_STREQ(font.lfFaceName, "DejaVu Sans");
}

TEST_F(SettingsDefaults, DrawingObjectsTakeTheStoredColoursAndFonts) {
  // Registration comes before the edits below, because running it afterwards would restore the
  // removed colour and reset the wrongly typed font.
  g_fRegisterDefaultSettings(store_);
  store_.Write("SFCLine", static_cast<unsigned long>(RGB(9, 8, 7)));
  store_.Remove("clrLDFocusRect");       // unreadable colour: slot keeps what it had
  store_.Write("SFC_FONT", wxString("not a font"));
  CGDIItems items;
  items.SetPen(0, RGB(5, 5, 5), 2);
  g_fApplyDrawingSettings(store_, items);
  EXPECT_EQ(items.GetPen(0).color, RGB(5, 5, 5));
  // One stored colour feeds two objects: SFCLine reaches both pen 8 and brush 19.
  EXPECT_EQ(items.GetPen(8).color, RGB(9, 8, 7));
  EXPECT_EQ(items.GetPen(9).width, 3);
  EXPECT_EQ(items.GetBrush(19).color, RGB(9, 8, 7));
  EXPECT_EQ(items.GetBrush(3).color, RGB(0, 0, 0));
  EXPECT_EQ(items.GetPen(2).color, RGB(0, 128, 255));
  EXPECT_EQ(items.GetFont(5).lfHeight, -12);
  EXPECT_TRUE(items.HasFont(20));
  // SFC_FONT holds a string here, so font 20 is still created but from a zeroed record, while font
  // 5 above has the default height of -12.
  EXPECT_EQ(items.GetFont(20).lfHeight, 0);  // all zero
}
