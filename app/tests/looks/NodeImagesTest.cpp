#include <gtest/gtest.h>
#include <wx/image.h>

#include <cstdlib>

#include "app/tree/NodeImages.h"

namespace {
int Luminance(const wxImage& image, int x, int y) {
  return (299 * image.GetRed(x, y) + 587 * image.GetGreen(x, y) + 114 * image.GetBlue(x, y)) / 1000;
}

// Pixels that a person sees as different at a glance: drawn in one image and
// not in the other, or clearly lighter or darker. A change of hue alone (two
// reddish squares) does not count.
int DifferentPixels(const wxImage& a, const wxImage& b) {
  int count = 0;
  for (int y = 0; y < a.GetHeight(); ++y)
    for (int x = 0; x < a.GetWidth(); ++x) {
      const int alphaA = a.HasAlpha() ? a.GetAlpha(x, y) : 255;
      const int alphaB = b.HasAlpha() ? b.GetAlpha(x, y) : 255;
      if (alphaA < 64 && alphaB < 64) continue;
      if (std::abs(alphaA - alphaB) > 96 || std::abs(Luminance(a, x, y) - Luminance(b, x, y)) > 64)
        ++count;
    }
  return count;
}
}  // namespace

// Every node kind the tree shows has an image of its own, clearly unlike the
// others at 16 pixels; a protected program in particular does not look like an
// interrupt program.
TEST(NodeImages, EachKindOfNodeIsDistinctAtAGlance) {
  const wxVector<wxBitmapBundle> images = CreateNodeImages();
  ASSERT_EQ(images.size(), 17u);
  // 4, 14 and 15 name no node of the tree.
  const int shown[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16};
  wxImage drawn[17];
  for (int i : shown) {
    const wxBitmap bitmap = images[i].GetBitmap(wxSize(16, 16));
    ASSERT_TRUE(bitmap.IsOk()) << i;
    EXPECT_EQ(bitmap.GetSize(), wxSize(16, 16)) << i;
    drawn[i] = bitmap.ConvertToImage();
  }
  for (int i : shown)
    for (int j : shown) {
      if (i >= j) continue;
      EXPECT_GE(DifferentPixels(drawn[i], drawn[j]), 20) << i << " and " << j;
    }
}
