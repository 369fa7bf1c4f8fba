/*
 * Converts path geometry from world units to client pixels and checks the zoom value typed by the
 * user. Drawn points go through tagGraphMapping::Map, and the status text applies its inverse to
 * the client's edges. The functions keep no state: callers pass the mapping in and get points,
 * text or a flag back. Both arc functions take the radius as the whole-number distance from centre
 * to start, so their circles agree.
 */
#include "controls/pathgraph/PathGraphMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

double g_fGraphScale(bool stored, long zoomScale) {
  if (!stored || zoomScale < 1 || zoomScale > 10000) return 1.0;
  return zoomScale / 100.0;
}

wxPoint tagGraphMapping::Map(double x, double y) const {
  return {static_cast<int>(std::trunc(x0 + scale * x)), static_cast<int>(std::trunc(y0 - scale * y))};
}

wxPoint g_fFirstOrigin(const wxSize& size) { return {size.x / 10, size.y / 2}; }

wxString g_fGraphStatusText(const tagGraphMapping& m, const wxSize& size) {
  const double s = m.scale;
  // With origin (40, 100), scale 2 and a 400 by 200 client, the right edge is 359 / 2 = 179 and
  // the bottom edge -99 / 2 = -49, both cut toward zero.
  return wxString::Format("X: %d~%d    Y:%d~%d", static_cast<int>(std::trunc(-m.x0 / s)),
                          static_cast<int>(std::trunc((size.x - 1 - m.x0) / s)),
                          static_cast<int>(std::trunc((m.y0 + 1 - size.y) / s)),
                          static_cast<int>(std::trunc(m.y0 / s)));
}

bool g_fNearOrigin(const wxPoint& p, const tagGraphMapping& m) {
  return std::abs(p.x - m.x0) <= 2 && std::abs(p.y - m.y0) <= 2;
}

tagScreenArc g_fScreenArc(const tagGraphMapping& m, long startX, long startY, long endX,
                          long endY, long centreX, long centreY, bool clockwise) {
  const long long dx = static_cast<long long>(startX) - centreX;
  const long long dy = static_cast<long long>(startY) - centreY;
  const double r = std::trunc(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
  tagScreenArc arc;
  arc.centre = m.Map(centreX, centreY);
  arc.radius = static_cast<int>(std::trunc(m.scale * r));
  // The end is drawn where the ray through the end point meets the circle.
  const double ex = static_cast<double>(endX) - centreX, ey = static_cast<double>(endY) - centreY;
  const double length = std::sqrt(ex * ex + ey * ey);
  const wxPoint start = m.Map(startX, startY);
  const wxPoint end = length > 0 ? m.Map(centreX + ex / length * r, centreY + ey / length * r)
                                 : start;
  // World y is up and screen y down, so world clockwise is screen clockwise;
  // the toolkit draws counter-clockwise on screen from its first point.
  arc.from = clockwise ? end : start;
  arc.to = clockwise ? start : end;
  return arc;
}

bool g_fZoomTextUsable(const wxString& text) {
  const wxString t = wxString(text).Trim(true).Trim(false);
  return !t.empty() && t.find_first_not_of("1234567890.") == wxString::npos;
}

// The value is kept in hundredths, so 1.5 gives 150. The added 1e-9 keeps 0.29 * 100, which
// floating point holds just below 29, from being cut to 28. A refusal leaves *zoomScale untouched.
bool g_fZoomFromText(const wxString& text, long* zoomScale) {
  const double value = std::strtod(wxString(text).Trim(true).Trim(false).utf8_str(), nullptr);
  if (value > 100 || value < 0.01) return false;
  *zoomScale = static_cast<long>(std::trunc(value * 100 + 1e-9));
  return true;
}

void g_fAppendArcPoints(const tagGraphMapping& m, long startX, long startY, long endX, long endY,
                        long centreX, long centreY, bool clockwise, std::vector<wxPoint>& points) {
  const double sx = static_cast<double>(startX) - centreX, sy = static_cast<double>(startY) - centreY;
  const double r = std::trunc(std::sqrt(sx * sx + sy * sy));
  if (r <= 0) return;
  const double from = std::atan2(sy, sx);
  const double ex = static_cast<double>(endX) - centreX, ey = static_cast<double>(endY) - centreY;
  const double to = (ex == 0 && ey == 0) ? from : std::atan2(ey, ex);
  constexpr double kTurn = 2 * M_PI;
  // The sweep in (0, one turn]: equal angles make a whole circle.
  double sweep = clockwise ? from - to : to - from;
  // Counter-clockwise from 90 to 0 degrees the difference is -90, which the next step lifts to
  // 270.
  sweep = std::fmod(sweep, kTurn);
  if (sweep <= 0) sweep += kTurn;
  if (clockwise) sweep = -sweep;
  // Chords that stray at most a quarter pixel from the drawn circle.
  const double radius = r * m.scale;
  const double chord = std::max(2.0, std::sqrt(2 * radius));
  // A half circle of radius 100 has chords of 14.1 pixels, and 314.2 / 14.1 rounds up to 23 steps.
  const int steps = std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) * radius / chord)), 1, 2048);
  for (int i = 0; i <= steps; ++i) {
    const double a = from + sweep * i / steps;
    const wxPoint p = m.Map(centreX + r * std::cos(a), centreY + r * std::sin(a));
    // Skips a repeated pixel, also where the arc begins on the last point of the preceding
    // segment.
    if (points.empty() || points.back() != p) points.push_back(p);
  }
}
