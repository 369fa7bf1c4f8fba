// The parts of the window a paint renews. The toolkit reports only the box
// around everything invalidated since the last paint, which after a
// monitoring tick spans the screen between two changed steps; the paint's
// drawing context is clipped to the parts themselves.
#pragma once
#include <wx/dc.h>

#include <vector>

// The rectangles of `dc`'s clip in device pixels (device origin 0, the
// user scale undone), when there are at most `limit`; empty when the DC
// cannot tell.
std::vector<wxRect> g_fSFCPaintParts(wxDC& dc, size_t limit);

// The rectangles to invalidate for `parts` (client pixels) of changed
// elements: the parts themselves, or past `most` of them one rectangle
// around them all. Every drawing call clips against the paint's parts, so
// hundreds of them made each copied element cost about 2.5 times as much,
// while most of what lies between so many changed anyway.
std::vector<wxRect> g_fSFCRepaintRects(const std::vector<wxRect>& parts, size_t most);
