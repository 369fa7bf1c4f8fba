#include <gtest/gtest.h>

#include "wizards/pos/POSGeometry.h"

TEST(POSGeometry, ArcEndPointsAcceptedOrCorrected) {
  struct Case {
    int sx, sy, cx, cy, ex, ey;
    int result;
    int x1, y1, x2, y2;  // the corrected points when result 2
  } cases[] = {
      {0, 0, 1000, 0, 2000, 0, ARC_END_ON_ARC, 0, 0, 0, 0},
      {0, 0, 1000, 0, 2000, 500, ARC_END_CORRECTED, 1894, 447, 106, -447},
      {0, 0, 1000, 0, 2000, 10, ARC_END_ON_ARC, 0, 0, 0, 0},
      {0, 0, 0, 0, 100, 100, ARC_END_NO_ARC, 0, 0, 0, 0},  // a first arc around the origin
      {0, 0, 1000, 0, 1000, 1000, ARC_END_ON_ARC, 0, 0, 0, 0},  // end straight above the centre
      {0, 0, 100000, 0, 200000, 0, ARC_END_ON_ARC, 0, 0, 0, 0},  // radius of 100,000 pulses
      {0, 0, 100000, 0, 200000, 1000, ARC_END_CORRECTED, 199995, 1000, 5, -1000},
  };
  for (const Case& c : cases) {
    int x[2] = {c.ex, c.ex}, y[2] = {c.ey, c.ey};
    EXPECT_EQ(g_fCheckArcEnd(c.sx, c.sy, x, y, c.cx, c.cy), c.result) << c.ex << "," << c.ey;
    if (c.result != ARC_END_CORRECTED) continue;
    EXPECT_EQ(x[0], c.x1);
    EXPECT_EQ(y[0], c.y1);
    EXPECT_EQ(x[1], c.x2);
    EXPECT_EQ(y[1], c.y2);
  }
}

TEST(POSGeometry, CentreOfAnArcThroughThreePoints) {
  int cx = 0, cy = 0;
  ASSERT_TRUE(g_fArcCentre(0, 0, 1000, 1000, 2000, 0, &cx, &cy));
  EXPECT_EQ(cx, 1000);
  EXPECT_EQ(cy, 0);
  // On one line: the start point, so the arc has no radius.
  ASSERT_TRUE(g_fArcCentre(0, 0, 500, 500, 1000, 1000, &cx, &cy));
  EXPECT_EQ(cx, 0);
  EXPECT_EQ(cy, 0);
  int x[2] = {1000, 1000}, y[2] = {1000, 1000};
  EXPECT_EQ(g_fCheckArcEnd(0, 0, x, y, cx, cy), ARC_END_NO_ARC);
  // Nearly on one line with far points: the centre lies beyond any int.
  EXPECT_FALSE(g_fArcCentre(0, 0, 1000000000, 1, 2000000000, 0, &cx, &cy));
}

TEST(POSGeometry, RoundingAndDistance) {
  EXPECT_EQ(g_fRound(1.5), 2);
  EXPECT_EQ(g_fRound(-1.5), -1);
  EXPECT_EQ(g_fRound(-0.4), 0);
  EXPECT_EQ(g_fRound(1e12), 2147483647);
  EXPECT_DOUBLE_EQ(g_fDistance(0, 0, 60000, 80000), 100000.0);  // squares beyond 32 bits
}
