/*
 * Calculates zoom limits, scroll steps and wheel movement from the arguments alone, with the wheel
 * step built on the rounded division.
 */
#include "editors/ld/view/ScrollMath.h"

#include <cmath>
#include <cstdint>

float g_fClampZoom(float zoom) {
  if (zoom <= kMinZoom) return kMinZoom;
  if (zoom >= kMaxZoom) return kMaxZoom;
  return zoom;
}

int g_fZoomPercent(float zoom) {
  // Through double so that 0.755f (0.75499...) still gives 76 as typed.
  const double percent = std::round(static_cast<double>(zoom) * 1000.0) / 10.0;
  return static_cast<int>(std::lround(percent));
}

void g_fDefaultScrollSteps(const wxSize& total, wxSize& page, wxSize& line) {
  if (page.x == 0) page.x = total.x / 10;
  if (page.y == 0) page.y = total.y / 10;
  if (line.x == 0) line.x = page.x / 10;
  if (line.y == 0) line.y = page.y / 10;
}

int g_fMulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const int64_t product = static_cast<int64_t>(a) * b;
  // Adding half the divisor to the magnitude rounds it: 5 / 2 becomes (5 + 1) / 2 = 3, and -5 / 2
  // becomes -3.
  const int64_t half = (c < 0 ? -c : c) / 2;
  const bool negative = (product < 0) != (c < 0);
  const int64_t magnitude = ((product < 0 ? -product : product) + half) / (c < 0 ? -c : c);
  return static_cast<int>(negative ? -magnitude : magnitude);
}

int g_fWheelDisplacement(int delta, int lineSize, int pageSize) {
  const int lines = g_fMulDiv(-delta, 3, 120);
  // Deltas 20 to 59 round to -1, so they move a full page up.
  if (lines == -1) return delta > 0 ? -pageSize : pageSize;
  int displacement = lines * lineSize;
  if (displacement >= pageSize) displacement = pageSize;
  return displacement;
}
