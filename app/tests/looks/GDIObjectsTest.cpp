#include <gtest/gtest.h>

#include <cstring>

#include "app/common/GDIObjects.h"

TEST(GDIObjects, ColoursKeepTheirRedGreenBlueOrder) {
  EXPECT_EQ(g_fMakeColour(RGB(0, 128, 255)), wxColour(0, 128, 255));
  const wxPen pen = g_fMakePen(tagGDIPen{RGB(10, 20, 30), 3, true});
  EXPECT_EQ(pen.GetColour(), wxColour(10, 20, 30));
  EXPECT_EQ(pen.GetWidth(), 3);
  EXPECT_EQ(g_fMakePen(tagGDIPen{}).GetWidth(), 1);
  EXPECT_EQ(g_fMakeBrush(tagGDIBrush{RGB(239, 235, 231), true}).GetColour(), wxColour(239, 235, 231));
}

TEST(GDIObjects, AStoredFontGivesItsPixelHeightAndStyle) {
  tagLOGFONTA font;
  font.lfHeight = -12;
  font.lfWeight = 700;
  font.lfItalic = 1;
  const wxFont made = g_fMakeFont(font);
  ASSERT_TRUE(made.IsOk());
  // The toolkit keeps sizes in points: a pixel either way.
  EXPECT_NEAR(made.GetPixelSize().y, 12, 1);
  EXPECT_EQ(made.GetWeight(), wxFONTWEIGHT_BOLD);
  EXPECT_EQ(made.GetStyle(), wxFONTSTYLE_ITALIC);
  EXPECT_NEAR(g_fMakeFont(font, 3.0).GetPixelSize().y, 36, 1);

  // A face the system lacks still gives a usable font of that size.
  std::strcpy(font.lfFaceName, "No Such Face 123");
  const wxFont fallback = g_fMakeFont(font);
  ASSERT_TRUE(fallback.IsOk());
  EXPECT_NEAR(fallback.GetPixelSize().y, 12, 1);
}
