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
