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
  tagSFCRect visible;  // the area to draw (client area plus one cell each side)
  tagSFCRect selection;
  bool encrypted = false;
  // The look of an element while monitoring; none while editing.
  std::function<tagSFCElemState(const CSFCElemBase&)> state;
};

// `visibleElems` (when given) is refilled with the elements drawn.
void g_fPaintChartFrame(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewFrame& frame,
                        const tagSFCPaintStyle& style, CSFCElemMap* visibleElems = nullptr);

// What the canvas paints: the visible elements of `viewport` are kept in
// `visibleElems`, the part of the client in `update` (client pixels; empty:
// all of it) is drawn one unit wider, with the zoom and scroll applied.
void g_fPaintChartView(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                       const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted, const wxRect& update,
                       const tagSFCPaintStyle& style, CSFCElemMap& visibleElems);

// The same for several parts of the client (client pixels) at once, as a
// paint after a monitoring tick invalidates only the steps that changed.
void g_fPaintChartViewParts(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                            const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted,
                            const std::vector<wxRect>& parts, const tagSFCPaintStyle& style,
                            CSFCElemMap& visibleElems);

// Sets the DC to draw chart units at the zoom with `scroll` (device pixels)
// at the top-left corner.
void g_fPrepareChartDC(wxDC& dc, int zoomPercent, const wxPoint& scroll);
