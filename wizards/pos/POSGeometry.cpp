/*
 * Rounds, measures and checks arcs for integer pulse coordinates, calculating in double so that
 * differences and squares do not overflow an int.
 */
#include "wizards/pos/POSGeometry.h"

#include <climits>
#include <cmath>

// Halves round upwards, and results beyond the int range stop at INT_MAX or INT_MIN.
int g_fRound(double x) {
  const double r = std::floor(x + 0.5);
  if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(r);
}

double g_fDistance(int x1, int y1, int x2, int y2) {
  const double dx = static_cast<double>(x1) - x2, dy = static_cast<double>(y1) - y2;
  return std::sqrt(dy * dy + dx * dx);
}

bool g_fArcCentre(int sx, int sy, int px, int py, int ex, int ey, int* cx, int* cy) {
  const double Sx = sx, Sy = sy, Px = px, Py = py, Ex = ex, Ey = ey;
  const double k = ((Sx * Sx - Px * Px) + (Sy * Sy - Py * Py)) / 2;
  const double l = ((Ex * Ex - Px * Px) + (Ey * Ey - Py * Py)) / 2;
  // Zero when the three points lie on one line or coincide; the start point is then given as the
  // centre.
  const double det = (Ey - Py) * (Sx - Px) - (Ex - Px) * (Sy - Py);
  if (det == 0) {
    *cx = sx;
    *cy = sy;
    return true;
  }
  // The centre is cut towards zero, not rounded; false means no int holds it.
  const double x = std::trunc(((Ey - Py) * k - (Sy - Py) * l) / det);
  const double y = std::trunc(((Sx - Px) * l - (Ex - Px) * k) / det);
  if (!(x >= INT_MIN && x <= INT_MAX && y >= INT_MIN && y <= INT_MAX)) return false;
  *cx = static_cast<int>(x);
  *cy = static_cast<int>(y);
  return true;
}

// Projects the entered end onto the circle through the start. Start 100, 0, centre 0, 0 and end
// 80, 80 give radius 100 and the candidates 71, 71 and -71, -71. Slot 0 may already be overwritten
// when the second test returns ARC_END_ON_ARC.
int g_fCheckArcEnd(int startX, int startY, int endX[2], int endY[2], int cx, int cy) {
  const double r = g_fDistance(startX, startY, cx, cy);
  if (r == 0) return ARC_END_NO_ARC;
  double c = 0, s = 1;
  // An end straight above or below the centre would divide by zero, so it keeps the vertical
  // direction 0, 1.
  if (endX[0] != cx) {
    const double theta = std::atan((static_cast<double>(cy) - endY[0]) /
                                   (static_cast<double>(cx) - endX[0]));
    c = std::cos(theta);
    s = std::sin(theta);
  }
  const double x1 = cx + r * c, y1 = cy + r * s;
  if (std::fabs(x1 - endX[0]) < 1 && std::fabs(y1 - endY[0]) < 1) return ARC_END_ON_ARC;
  endX[0] = g_fRound(x1);
  endY[0] = g_fRound(y1);
  const double x2 = cx - r * c, y2 = cy - r * s;
  if (std::fabs(x2 - endX[1]) < 1 && std::fabs(y2 - endY[1]) < 1) return ARC_END_ON_ARC;
  endX[1] = g_fRound(x2);
  endY[1] = g_fRound(y2);
  return ARC_END_CORRECTED;
}
