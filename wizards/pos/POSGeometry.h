// The arc geometry of positioning paths: rounding, distances, the centre of
// an arc through three points, and the test of an arc's end point.
#pragma once

// floor(x + 0.5), clamped to the int range.
int g_fRound(double x);
double g_fDistance(int x1, int y1, int x2, int y2);

// The centre of the arc from `s` through `p` to `e`. Points on one line give
// the start point (an arc of radius 0). False when the centre lies outside
// the int range (no arc either).
bool g_fArcCentre(int sx, int sy, int px, int py, int ex, int ey, int* cx, int* cy);

enum EnumArcEnd { ARC_END_ON_ARC = 1, ARC_END_CORRECTED = 2, ARC_END_NO_ARC = 3 };

// Tests the end point (held in both elements of endX and endY) of the arc
// around (cx, cy) through the start point. ARC_END_CORRECTED writes the two
// points where the line through the centre and the end meets the circle:
// the first into element 0, the second into element 1.
int g_fCheckArcEnd(int startX, int startY, int endX[2], int endY[2], int cx, int cy);
