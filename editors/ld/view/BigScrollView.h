// A scrolling window for large, zoomable drawings: positions are plain
// 32-bit pixels (scroll rate 1), painting goes through an off-screen buffer
// with the zoom applied and the origin at the visible top-left corner, and
// the wheel moves three lines a notch (a downward move at most a page).
#pragma once
#include <wx/scrolwin.h>

class CBigScrollView : public wxScrolled<wxWindow> {
 public:
  CBigScrollView(wxWindow* parent, wxWindowID id = wxID_ANY);

  // Sizes in device pixels (already zoomed by the caller); zero page and
  // line components take total / 10 and page / 10.
  void SetScrollSizes(const wxSize& total, const wxSize& page, const wxSize& line);
  const wxSize& GetTotalSize() const { return m_total; }
  const wxSize& GetPageSize() const { return m_page; }
  const wxSize& GetLineSize() const { return m_line; }

  void SetZoom(float zoom);
  float GetZoom() const { return m_zoom; }
  // The zoom as the DC's user scale.
  void ApplyZoom(wxDC& dc) const;

  wxPoint GetScrollPosition() const;
  // Clamped to the scroll range.
  void ScrollToPosition(const wxPoint& position);
  // Moves by (dx, dy) within the range; false when nothing moved.
  bool ScrollByPixels(int dx, int dy);

  // Part of the wheel handling a derived view may call: false when the
  // wheel is not this class's to handle (Ctrl or Shift, or in a splitter).
  bool HandleWheel(int delta, bool ctrl, bool shift);
  // The editors' wheel: one line a notch, then HandleWheel (which does
  // nothing in the splitter the editors sit in).
  void ScrollLineANotch(const wxMouseEvent& event);

 protected:
  // Draws with the zoom applied and (0, 0) at the visible top-left corner.
  virtual void OnDraw(wxDC& dc) = 0;
  virtual void OnWheel(wxMouseEvent& event);

 private:
  void OnPaint(wxPaintEvent& event);
  void OnWheelEvent(wxMouseEvent& event) { OnWheel(event); }
  bool InSplitter() const;

  wxSize m_total;
  wxSize m_page;
  wxSize m_line;
  float m_zoom = 1.0f;
};
