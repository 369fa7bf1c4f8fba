#include "editors/sfc/view/SFCViewPaint.h"

#include "app/common/ResString.h"
#include "editors/sfc/view/SFCPainterMonitoring.h"

namespace {
constexpr int IDS_ENCRYPTED_NOTICE = 62841;
}

void g_fPrepareChartDC(wxDC& dc, int zoomPercent, const wxPoint& scroll) {
  const double scale = zoomPercent / 100.0;
  dc.SetUserScale(scale, scale);
  dc.SetLogicalOrigin(0, 0);
  dc.SetDeviceOrigin(-scroll.x, -scroll.y);
}

void g_fPaintChartFrame(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewFrame& frame,
                        const tagSFCPaintStyle& style, CSFCElemMap* visibleElems) {
  CSFCPainter painter(dc, frame.grid, style);
  if (visibleElems) visibleElems->RemoveAll();
  if (frame.encrypted) {
    painter.DrawEncryptedNotice(CResString(IDS_ENCRYPTED_NOTICE));
    return;
  }
  painter.DrawGridDots(frame.visible);
  painter.DrawSelection(frame.selection);
  CSFCElemList elements;
  chart.GetElemInArea(frame.visible, elements);
  for (const SmartPtr<CSFCElemBase>& element : elements) {
    painter.DrawElement(*element, frame.state ? frame.state(*element) : tagSFCElemState());
    if (visibleElems) visibleElems->SetAt(element->GetItemKey(CSFCElemBase::m_lMaxCols), element);
  }
}

void g_fPaintChartView(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                       const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted, const wxRect& update,
                       const tagSFCPaintStyle& style, CSFCElemMap& visibleElems) {
  g_fPaintChartViewParts(dc, chart, viewport, grid, selection, encrypted, {update}, style, visibleElems);
}

void g_fPaintChartViewParts(wxDC& dc, const CSFCElemMap& chart, const tagSFCViewport& viewport,
                            const tagSFCGrid& grid, const tagSFCRect& selection, bool encrypted,
                            const std::vector<wxRect>& parts, const tagSFCPaintStyle& style,
                            CSFCElemMap& visibleElems) {
  // The line tools look neighbours up in what the last paint showed.
  chart.GetElemInArea(g_fSFCVisibleArea(viewport, grid), visibleElems);
  tagSFCViewFrame frame;
  frame.grid = grid;
  frame.selection = selection;
  frame.encrypted = encrypted;
  if (g_fIsSFCMonitoringLook()) frame.state = g_fSFCMonitorState;
  g_fPrepareChartDC(dc, viewport.zoomPercent, viewport.scroll);
  for (const wxRect& update : parts) {
    tagSFCViewport part = viewport;
    if (!update.IsEmpty()) {
      part.client = update.GetSize();
      part.scroll += update.GetTopLeft();
    }
    frame.visible = g_fSFCClientChartRect(part);
    frame.visible.left -= 1;
    frame.visible.top -= 1;
    frame.visible.right += 1;
    frame.visible.bottom += 1;
    g_fPaintChartFrame(dc, chart, frame, style);
  }
}
