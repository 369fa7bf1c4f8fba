// The window of the ladder view: paints the grid, and turns mouse, keys,
// the wheel, the context menu and tooltips into the view's calls.
#pragma once
#include "editors/ld/view/BigScrollView.h"

class CLDView;

class CLDCanvas : public CBigScrollView {
 public:
  CLDCanvas(wxWindow* parent, CLDView* view);

  // Draws the visible part into any DC (the paint and off-screen renders).
  void OnDraw(wxDC& dc) override;
  // Client pixels to document units (scroll and zoom).
  wxPoint ClientToDoc(const wxPoint& point) const;
  wxPoint DocToClient(const wxPoint& point) const;
  // The whole instruction when the element under the point wants a tip.
  wxString ToolTipTextAt(const wxPoint& client) const;
  void Detach() { m_view = nullptr; }

 protected:
  void OnWheel(wxMouseEvent& event) override;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnDoubleClick(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnChar(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScrolled(wxScrollWinEvent& event);
  void OnTimer(wxTimerEvent& event);

  CLDView* m_view;
  wxTimer m_autoScroll;
  wxPoint m_lastMouse{-1, -1};
  wxString m_tip;
};
