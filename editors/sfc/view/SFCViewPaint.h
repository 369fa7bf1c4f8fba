// One frame of the chart view: the grid dots, the selection outline and the
// elements of the visible area, or only the notice of a protected chart; what
// the canvas paints, the tests render and the benchmark times. The DC draws
// in chart units (the caller sets zoom and scroll origin).
#pragma once
#include <wx/dc.h>

#include <functional>
#include <vector>

#include "editors/sfc/view/SFCPainter.h"
#include "platform/datamodel/sfc/SFCElemMap.h"

struct tagSFCViewFrame {
  tagSFCGrid grid;
  // The areas to draw (chart units): the whole client, or the parts of it
  // a paint renews. Every element that draws into them is drawn once, in
  // chart order, so a part shows what a whole frame shows there.
  std::vector<tagSFCRect> areas;
  tagSFCRect selection;
  bool encrypted = false;
  // The look of an element while monitoring; none while editing.
  std::function<tagSFCElemState(const CSFCElemBase&)> state;
};

// `visibleElems` (when given) is refilled with the elements drawn;
// `extents` (when given) keeps text sizes for the next frame, `images`
// (when given) the images of the steps drawn.
void g_fPaintChartFrame(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewFrame& frame,
                        const tagSFCPaintStyle& style, CSFCElemMap* visibleElems = nullptr,
                        CSFCTextExtents* extents = nullptr, CSFCElementImages* images = nullptr);

// What the canvas paints: the visible elements of `viewport` are kept in
// `visibleElems`, the part of the client in `update` (client pixels; empty:
// all of it) is drawn, with the zoom and scroll applied.
void g_fPaintChartView(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                       const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted, const wxRect& update,
                       const tagSFCPaintStyle& style, CSFCElemMap& visibleElems,
                       CSFCTextExtents* extents = nullptr);

// The same for several parts of the client (client pixels) at once, as a
// paint after a monitoring tick renews only the steps that changed; the DC
// must show nothing outside them (a paint DC's update region). Without
// `visibleElems` the caller keeps the visible elements itself.
void g_fPaintChartViewParts(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                            const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted,
                            const std::vector<wxRect>& parts, const tagSFCPaintStyle& style,
                            CSFCElemMap* visibleElems, CSFCTextExtents* extents = nullptr,
                            CSFCElementImages* images = nullptr);

// The client pixels (scroll and zoom of `viewport`) that cover `area`.
wxRect g_fSFCChartAreaToClient(const tagSFCViewport& viewport, const tagSFCRect& area);

// Sets the DC to draw chart units at the zoom with `scroll` (device pixels)
// at the top-left corner.
void g_fPrepareChartDC(wxDC& dc, int zoomPercent, const wxPoint& scroll);
