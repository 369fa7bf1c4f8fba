/*
 * Checks that stored drawing descriptions (a packed colour, a pen, a brush, a font record) become
 * toolkit objects with the same properties, read back through the toolkit's own getters. The font
 * tests also cover scaling, the substitute for a missing face and repeated requests, where a font
 * made earlier must not be handed out for a different description. Pixel heights are compared with
 * a tolerance of one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <wx/settings.h>

#include "app/common/GDIObjects.h"

TEST(GDIObjects, ColoursKeepTheirRedGreenBlueOrder) {
  EXPECT_EQ(g_fMakeColour(RGB(0, 128, 255)), wxColour(0, 128, 255));
  const wxPen pen = g_fMakePen(tagGDIPen{RGB(10, 20, 30), 3, true});
  EXPECT_EQ(pen.GetColour(), wxColour(10, 20, 30));
  EXPECT_EQ(pen.GetWidth(), 3);
  // A description left at its defaults must still give a pen one unit wide.
  EXPECT_EQ(g_fMakePen(tagGDIPen{}).GetWidth(), 1);
  EXPECT_EQ(g_fMakeBrush(tagGDIBrush{RGB(239, 235, 231), true}).GetColour(), wxColour(239, 235, 231));
}

TEST(GDIObjects, AStoredFontGivesItsPixelHeightAndStyle) {
  tagLOGFONTA font;
  // A negative height means the character height in pixels, so -12 must read back as 12; a
  // positive one would mean the cell height, which includes the internal leading.
  font.lfHeight = -12;
  font.lfWeight = 700;
  font.lfItalic = 1;
  const wxFont made = g_fMakeFont(font);
  ASSERT_TRUE(made.IsOk());
  // The toolkit keeps sizes in points: a pixel either way.
  EXPECT_NEAR(made.GetPixelSize().y, 12, 1);
  EXPECT_EQ(made.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(made.GetStyle(), wxFONTSTYLE_ITALIC);
  // The scale multiplies the stored height: 12 * 3.0 = 36.
  EXPECT_NEAR(g_fMakeFont(font, 3.0).GetPixelSize().y, 36, 1);

  // A face the system lacks gives the normal face at that size, not a
  // stand-in each drawing surface would choose for itself.
  std::strcpy(font.lfFaceName, "No Such Face 123");
  const wxFont fallback = g_fMakeFont(font);
  ASSERT_TRUE(fallback.IsOk());
  EXPECT_NEAR(fallback.GetPixelSize().y, 12, 1);
  EXPECT_EQ(fallback.GetFaceName(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName());
}

// Fonts are made once per description: each description asked for again,
// after the others, still gives its own face, size and style.
TEST(GDIObjects, EveryFontDescriptionGivesItsOwnFontEachTimeItIsAsked) {
  struct Case {
    const char* what;
    int32_t height;
    int32_t weight;
    uint8_t italic, underline, strikeOut;
    const char* face;
    double scale;
    int pixels;
    bool bold;
  };
  // Each row changes one input of "plain", so a lookup that ignored the weight, say, would return
  // the plain font for "bold" and fail. The cell height 15 includes leading, which leaves about 12
  // pixels for the characters.
  const Case cases[] = {
      {"plain", -12, 400, 0, 0, 0, "", 1.0, 12, false},
      {"bold", -12, 700, 0, 0, 0, "", 1.0, 12, true},
      {"italic", -12, 400, 1, 0, 0, "", 1.0, 12, false},
      {"underlined", -12, 400, 0, 1, 0, "", 1.0, 12, false},
      {"struck out", -12, 400, 0, 0, 1, "", 1.0, 12, false},
      {"cell height", 15, 400, 0, 0, 0, "", 1.0, 12, false},
      {"taller", -20, 400, 0, 0, 0, "", 1.0, 20, false},
      {"printed", -12, 400, 0, 0, 0, "", 2.0, 24, false},
      {"own face", -12, 400, 0, 0, 0, "DejaVu Serif", 1.0, 12, false},
      {"other face", -12, 400, 0, 0, 0, "DejaVu Sans Mono", 1.0, 12, false},
  };
  // In round 0 a description can only be confused with rows above it; by round 1 all ten fonts
  // have been requested, so a mix-up with a later row shows too.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      tagLOGFONTA font;
      font.lfHeight = c.height;
      font.lfWeight = c.weight;
      font.lfItalic = c.italic;
      font.lfUnderline = c.underline;
      font.lfStrikeOut = c.strikeOut;
      std::strcpy(font.lfFaceName, c.face);
      const wxFont made = g_fMakeFont(font, c.scale);
      SCOPED_TRACE(testing::Message() << c.what << ", round " << round);
      ASSERT_TRUE(made.IsOk());
      EXPECT_NEAR(made.GetPixelSize().y, c.pixels, 1);
      EXPECT_EQ(made.GetWeight() == wxFONTWEIGHT_BOLD, c.bold);
      EXPECT_EQ(made.GetStyle() == wxFONTSTYLE_ITALIC, c.italic != 0);
      EXPECT_EQ(made.GetUnderlined(), c.underline != 0);
      EXPECT_EQ(made.GetStrikethrough(), c.strikeOut != 0);
      if (*c.face) {
        EXPECT_EQ(made.GetFaceName(), c.face);
      }
    }
  }
}
