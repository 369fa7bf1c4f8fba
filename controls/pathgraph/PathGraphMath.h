// The path graph's arithmetic, apart from its window: mapping world points
// (pulses, y up) to client pixels, the visible range, the arc rectangles, and
// the zoom scale and its dialog's checks.
#pragma once
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <vector>

// The shared settings of every path graph.
constexpr const char* kGraphZoomSetting = "ZoomScale";  // hundredths, 100 is 1:1
constexpr const char* kGraphStartXSetting = "GraphStartX";
constexpr const char* kGraphStartYSetting = "GraphStartY";

// The scale of a stored zoom value; absent or outside 1..10000 counts as 1.
double g_fGraphScale(bool stored, long zoomScale);

struct tagGraphMapping {
  int x0 = -1, y0 = -1;  // client position of the world origin
  double scale = 1.0;
  wxPoint Map(double x, double y) const;
};

// The origin of a first paint on a client of `size`.
wxPoint g_fFirstOrigin(const wxSize& size);
// "X: a~b    Y:c~d": the world range of the client's columns and rows.
wxString g_fGraphStatusText(const tagGraphMapping& m, const wxSize& size);
// Whether a press at `p` takes hold of the origin (within 2 pixels).
bool g_fNearOrigin(const wxPoint& p, const tagGraphMapping& m);

// An arc of the path, as the screen draws it: counter-clockwise on screen
// from `from` to `to` around `centre` (a world-clockwise arc is handed over
// with its ends swapped).
struct tagScreenArc {
  wxPoint from, to, centre;
  int radius = 0;  // pixels
};
// `clockwise` in world coordinates; the radius is the start's distance to the
// centre, computed in 64 bits.
tagScreenArc g_fScreenArc(const tagGraphMapping& m, long startX, long startY, long endX,
                          long endY, long centreX, long centreY, bool clockwise);

// The arc as screen points from its start, for drawing it as part of a
// polyline: it runs on the circle through the start, its own way round, to
// the ray through the end point. Appends to `points`.
void g_fAppendArcPoints(const tagGraphMapping& m, long startX, long startY, long endX, long endY,
                        long centreX, long centreY, bool clockwise, std::vector<wxPoint>& points);

// The zoom dialog: Ok is usable for a text of digits and points (blanks
// around it ignored); the value is then refused (false) outside 0.01..100.
bool g_fZoomTextUsable(const wxString& text);
bool g_fZoomFromText(const wxString& text, long* zoomScale);
