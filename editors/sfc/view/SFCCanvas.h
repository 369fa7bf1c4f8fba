// The window of the chart view: paints the visible part of the chart and
// turns clicks, captured moves and the wheel into the view's calls.
#pragma once
#include "editors/ld/view/BigScrollView.h"

class CSFCView;

class CSFCCanvas : public CBigScrollView {
 public:
  CSFCCanvas(wxWindow* parent, CSFCView* view);
  void Detach() { m_view = nullptr; }
  // Draws the visible part (client pixels) into any DC set up by the base.
  void OnDraw(wxDC& dc) override;

 protected:
  void OnWheel(wxMouseEvent& event) override;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnSize(wxSizeEvent& event);

  CSFCView* m_view;
};
