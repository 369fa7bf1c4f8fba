#include "editors/sfc/view/SFCViewPaint.h"

#include <algorithm>
#include <cmath>

#include "app/common/ResString.h"
#include "editors/sfc/view/SFCPainterMonitoring.h"

namespace {
constexpr int IDS_ENCRYPTED_NOTICE = 62841;

// The chart units a part of the client (client pixels) shows, partly
// covered units included.
tagSFCRect SFCViewPartToChart(const tagSFCViewport& viewport, const wxRect& part) {
  const double z = std::max(1, viewport.zoomPercent) / 100.0;
  const wxPoint& s = viewport.scroll;
  return {static_cast<int>(std::floor((part.x + s.x) / z)), static_cast<int>(std::floor((part.y + s.y) / z)),
          static_cast<int>(std::ceil((part.GetRight() + 1 + s.x) / z)),
          static_cast<int>(std::ceil((part.GetBottom() + 1 + s.y) / z))};
}

// The elements that draw into the areas, in chart order. A text runs on to
// the right, possibly from a cell far left, and may spill a little into the
// rows beside it; the painter knows how far each reaches. The rows the
// areas touch are looked at once each, however many areas share them.
CSFCElemList SFCViewElementsReaching(const CSFCElemMap& chart, const std::vector<tagSFCRect>& areas,
                                     const tagSFCGrid& grid, CSFCPainter& painter) {
  const int H = grid.nHeight, o = CSFCElemBase::kGridOrigin;
  std::vector<std::pair<int, int>> rows;  // first and last row of each area, one row more each side
  int right = 0;
  for (const tagSFCRect& area : areas) {
    rows.emplace_back(std::max(0, (area.top - o) / H - 1), std::max(0, (area.bottom - o) / H + 1));
    right = std::max(right, area.right + grid.nWidth);
  }
  std::sort(rows.begin(), rows.end());
  CSFCElemList elements, found;
  for (size_t i = 0; i < rows.size();) {
    int first = rows[i].first, last = rows[i].second;
    for (++i; i < rows.size() && rows[i].first <= last + 1; ++i) last = std::max(last, rows[i].second);
    // Inside the rows' edges: an element only touching them is not in them.
    chart.GetElemInArea({0, first * H + o + 1, right, (last + 1) * H + o - 1}, found);
    for (const SmartPtr<CSFCElemBase>& element : found)
      if (painter.Reaches(*element)) elements.push_back(element);
  }
  return elements;
}
}  // namespace

void g_fPrepareChartDC(wxDC& dc, int zoomPercent, const wxPoint& scroll) {
  const double scale = zoomPercent / 100.0;
  dc.SetUserScale(scale, scale);
  dc.SetLogicalOrigin(0, 0);
  dc.SetDeviceOrigin(-scroll.x, -scroll.y);
}

wxRect g_fSFCChartAreaToClient(const tagSFCViewport& viewport, const tagSFCRect& area) {
  const double z = std::max(1, viewport.zoomPercent) / 100.0;
  const int left = static_cast<int>(std::floor(area.left * z)) - viewport.scroll.x;
  const int top = static_cast<int>(std::floor(area.top * z)) - viewport.scroll.y;
  const int right = static_cast<int>(std::ceil(area.right * z)) - viewport.scroll.x;
  const int bottom = static_cast<int>(std::ceil(area.bottom * z)) - viewport.scroll.y;
  return wxRect(wxPoint(left, top), wxPoint(right - 1, bottom - 1));
}

void g_fPaintChartFrame(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewFrame& frame,
                        const tagSFCPaintStyle& style, CSFCElemMap* visibleElems, CSFCTextExtents* extents,
                        CSFCElementImages* images) {
  CSFCPainter painter(dc, frame.grid, style, extents);
  if (visibleElems) visibleElems->RemoveAll();
  if (frame.encrypted) {
    painter.DrawEncryptedNotice(CResString(IDS_ENCRYPTED_NOTICE));
    return;
  }
  if (frame.areas.empty()) return;
  painter.SetPaintAreas(frame.areas);
  painter.SetImages(images);
  painter.DrawGridDots();
  painter.DrawSelection(frame.selection);
  for (const SmartPtr<CSFCElemBase>& element : SFCViewElementsReaching(chart, frame.areas, frame.grid, painter)) {
    painter.DrawElement(*element, frame.state ? frame.state(*element) : tagSFCElemState());
    if (visibleElems) visibleElems->SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
  }
}

void g_fPaintChartView(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                       const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted, const wxRect& update,
                       const tagSFCPaintStyle& style, CSFCElemMap& visibleElems, CSFCTextExtents* extents) {
  g_fPaintChartViewParts(dc, chart, viewport, grid, selection, encrypted, {update}, style, &visibleElems, extents);
}

void g_fPaintChartViewParts(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                            const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted,
                            const std::vector<wxRect>& parts, const tagSFCPaintStyle& style,
                            CSFCElemMap* visibleElems, CSFCTextExtents* extents, CSFCElementImages* images) {
  // The line tools look neighbours up in what the last paint showed.
  if (visibleElems) chart.GetElemInArea(g_fSFCVisibleArea(viewport, grid), *visibleElems);
  tagSFCViewFrame frame;
  frame.grid = grid;
  frame.selection = selection;
  frame.encrypted = encrypted;
  if (g_fIsSFCMonitoringLook()) frame.state = g_fSFCMonitorState;
  for (const wxRect& part : parts)
    frame.areas.push_back(SFCViewPartToChart(viewport, part.IsEmpty() ? wxRect(viewport.client) : part));
  g_fPrepareChartDC(dc, viewport.zoomPercent, viewport.scroll);
  g_fPaintChartFrame(dc, chart, frame, style, nullptr, extents, images);
}
