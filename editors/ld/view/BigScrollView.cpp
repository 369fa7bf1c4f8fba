/*
 * Keeps a zoomable drawing scrolled, painted and driven by the wheel. SetScrollSizes stores the
 * sizes that the other methods work with; until it is called the total is zero and positions clamp
 * to the origin. Relative moves go through ScrollByPixels to ScrollToPosition, where the limits
 * are applied. Wheel events reach the virtual OnWheel, and painting clears a buffer, sets the zoom
 * and hands over to the derived OnDraw.
 */
#include "editors/ld/view/BigScrollView.h"

#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/splitter.h>

#include <algorithm>

#include "editors/ld/view/ScrollMath.h"

CBigScrollView::CBigScrollView(wxWindow* parent, wxWindowID id)
    : wxScrolled<wxWindow>(parent, id, wxDefaultPosition, wxDefaultSize,
                           wxHSCROLL | wxVSCROLL | wxWANTS_CHARS | wxFULL_REPAINT_ON_RESIZE) {
  // wxAutoBufferedPaintDC requires this style; it also stops the separate background erase that
  // would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // With a rate of 1 a scroll unit is a pixel, so GetViewStart can be used as a pixel position.
  SetScrollRate(1, 1);
  // The drawing is not offset by the toolkit: OnDraw subtracts the position.
  EnableScrolling(true, true);
  Bind(wxEVT_PAINT, &CBigScrollView::OnPaint, this);
  Bind(wxEVT_MOUSEWHEEL, &CBigScrollView::OnWheelEvent, this);
}

void CBigScrollView::SetScrollSizes(const wxSize& total, const wxSize& page, const wxSize& line) {
  // A negative height counts by its size, while a negative width becomes 0.
  m_total = wxSize(std::max(0, total.x), std::abs(total.y));
  m_page = wxSize(page.x, std::abs(page.y));
  m_line = wxSize(line.x, std::abs(line.y));
  g_fDefaultScrollSteps(m_total, m_page, m_line);
  SetVirtualSize(m_total);
}

void CBigScrollView::SetZoom(float zoom) { m_zoom = g_fClampZoom(zoom); }

void CBigScrollView::ApplyZoom(wxDC& dc) const {
  const double scale = g_fZoomPercent(m_zoom) / 100.0;
  dc.SetUserScale(scale, scale);
}

wxPoint CBigScrollView::GetScrollPosition() const { return GetViewStart(); }

void CBigScrollView::ScrollToPosition(const wxPoint& position) {
  const wxSize client = GetClientSize();
  // A drawing smaller than the window gives 0 here, not a negative limit, which std::clamp must
  // not get as its upper bound.
  const int maxX = std::max(0, m_total.x - client.x);
  const int maxY = std::max(0, m_total.y - client.y);
  Scroll(std::clamp(position.x, 0, maxX), std::clamp(position.y, 0, maxY));
}

bool CBigScrollView::ScrollByPixels(int dx, int dy) {
  const wxPoint before = GetScrollPosition();
  ScrollToPosition(before + wxPoint(dx, dy));
  // At the edge of the range clamping leaves the position as it was, and the result is false.
  return GetScrollPosition() != before;
}

bool CBigScrollView::InSplitter() const {
  return dynamic_cast<wxSplitterWindow*>(GetParent()) != nullptr;
}

bool CBigScrollView::HandleWheel(int delta, bool ctrl, bool shift) {
  // False makes OnWheel skip the event, so that it can be handled elsewhere.
  if (ctrl || shift || InSplitter()) return false;
  const wxSize client = GetClientSize();
  const bool vertical = m_total.y > client.y;
  const bool horizontal = m_total.x > client.x;
  bool moved = false;
  // Sideways scrolling is used just when the full height is already visible.
  if (vertical)
    moved = ScrollByPixels(0, g_fWheelDisplacement(delta, m_line.y, m_page.y));
  else if (horizontal)
    moved = ScrollByPixels(g_fWheelDisplacement(delta, m_line.x, m_page.x), 0);
  if (moved) Update();
  return true;
}

void CBigScrollView::ScrollLineANotch(const wxMouseEvent& event) {
  const int notches = event.GetWheelRotation() / 120;
  if (event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL && notches != 0) {
    // Turning the wheel away from the user gives a positive rotation and must scroll up, hence the
    // minus. A rotation of 240 with a line of 20 pixels moves the view by -40.
    ScrollByPixels(0, -notches * GetLineSize().y);
    Refresh(false);
  }
  HandleWheel(event.GetWheelRotation(), event.ControlDown(), event.ShiftDown());
}

void CBigScrollView::OnWheel(wxMouseEvent& event) {
  if (event.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL ||
      !HandleWheel(event.GetWheelRotation(), event.ControlDown(), event.ShiftDown()))
    event.Skip();
}

void CBigScrollView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  ApplyZoom(dc);
  OnDraw(dc);
}
