#include <gtest/gtest.h>

#include "editors/ld/view/ScrollMath.h"

TEST(BigScrollZoom, ClampsToTheZoomRange) {
  EXPECT_FLOAT_EQ(g_fClampZoom(0.1f), 0.2f);
  EXPECT_FLOAT_EQ(g_fClampZoom(12.0f), 10.0f);
  EXPECT_FLOAT_EQ(g_fClampZoom(1.5f), 1.5f);
}

TEST(BigScrollZoom, PercentRoundsHalfAwayFromZero) {
  const struct {
    float zoom;
    int percent;
  } cases[] = {{0.755f, 76}, {-0.755f, -76}, {1.0f, 100}, {0.2f, 20}, {1.254f, 125}, {0.5f, 50}};
  for (const auto& c : cases) EXPECT_EQ(g_fZoomPercent(c.zoom), c.percent) << c.zoom;
}

TEST(BigScrollSizes, ZeroPageAndLineTakeATenth) {
  wxSize page(0, 0), line(0, 0);
  g_fDefaultScrollSteps(wxSize(1000, 505), page, line);
  EXPECT_EQ(page, wxSize(100, 50));
  EXPECT_EQ(line, wxSize(10, 5));
  wxSize givenPage(70, 0), givenLine(0, 3);
  g_fDefaultScrollSteps(wxSize(1000, 400), givenPage, givenLine);
  EXPECT_EQ(givenPage, wxSize(70, 40));
  EXPECT_EQ(givenLine, wxSize(7, 3));
}

TEST(BigScrollWheel, ThreeLinesANotchDownwardCappedAtAPage) {
  // Line 20, page 50: pixels moved (positive is down).
  const struct {
    int delta;
    int moved;
  } cases[] = {
      {120, -60},   // a notch up: three lines, not capped
      {-120, 50},   // a notch down: 60 capped at the page
      {40, -50},    // a small turn up rounds to one line: a page up
      {19, 0},      // below a third of a line's share: nothing
      {-19, 0},
      {-40, 20},    // one line down
      {240, -120},  // two notches up
  };
  for (const auto& c : cases) EXPECT_EQ(g_fWheelDisplacement(c.delta, 20, 50), c.moved) << c.delta;
}
