#include "editors/sfc/view/SFCCanvas.h"

#include "app/docbase/DocumentHost.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCView.h"
#include "editors/sfc/view/SFCViewPaint.h"

CSFCCanvas::CSFCCanvas(wxWindow* parent, CSFCView* view) : CBigScrollView(parent), m_view(view) {
  Bind(wxEVT_LEFT_DOWN, &CSFCCanvas::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CSFCCanvas::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CSFCCanvas::OnMotion, this);
  Bind(wxEVT_SIZE, &CSFCCanvas::OnSize, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
  // Monitoring reads again what comes into view.
  for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                           wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                           wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, [this](wxScrollWinEvent& event) {
      event.Skip();
      if (CSFCDoc* doc = m_view ? m_view->GetSFCDoc() : nullptr) doc->SetWatchListDirty(true);
    });
}

void CSFCCanvas::OnDraw(wxDC& dc) {
  CSFCDoc* doc = m_view ? m_view->GetSFCDoc() : nullptr;
  CSFCViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  if (!doc || !logic) return;
  // A monitoring tick invalidates only the steps that changed: each part
  // is drawn alone, not the box around all of them.
  std::vector<wxRect> parts;
  for (wxRegionIterator part(GetUpdateRegion()); part && parts.size() < 64; ++part) parts.push_back(part.GetRect());
  if (parts.empty() || parts.size() == 64) parts.assign(1, GetUpdateRegion().GetBox());
  g_fPaintChartViewParts(dc, *doc->GetSFCMap(), m_view->GetViewport(), logic->GetGrid(), logic->GetSelectionRect(),
                         doc->IsEncrypted(), parts, g_fSFCPaintStyle(g_fDocumentHost().GetGDIItems()),
                         m_view->GetVisibleElems());
}

void CSFCCanvas::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  CSFCViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  if (!logic || m_view->GetSFCDoc()->IsEncrypted()) return;
  if (!HasCapture()) CaptureMouse();
  logic->OnButtonDown(event.GetPosition());
  const tagSFCCoordinate cell =
      g_fSFCPointToCell(logic->GetGrid(), g_fSFCClampPointToGrid(logic->GetGrid(),
                                                                  g_fSFCClientToChart(m_view->GetViewport(),
                                                                                      event.GetPosition())));
  logic->SetCursorCell(cell.nRow, cell.nCol);
}

void CSFCCanvas::OnLeftUp(wxMouseEvent&) {
  if (HasCapture()) ReleaseMouse();
}

void CSFCCanvas::OnMotion(wxMouseEvent& event) {
  if (m_view && m_view->GetLogic() && HasCapture() && event.LeftIsDown())
    m_view->GetLogic()->OnCapturedMove(event.GetPosition());
}

void CSFCCanvas::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_view || !m_view->GetLogic()) return;
  m_view->UpdateScrollSizes();
  m_view->GetLogic()->SetSelectionRect(m_view->GetLogic()->GetSelectionRect());
  if (CSFCDoc* doc = m_view->GetSFCDoc()) doc->SetWatchListDirty(true);
}

void CSFCCanvas::OnWheel(wxMouseEvent& event) {
  ScrollLineANotch(event);
}
