// The window of the chart view: paints the visible part of the chart and
// turns clicks, captured moves and the wheel into the view's calls.
#pragma once
#include <wx/timer.h>

#include "editors/ld/view/BigScrollView.h"
#include "editors/sfc/view/SFCElementImages.h"
#include "editors/sfc/view/SFCTextExtents.h"

class CSFCView;

class CSFCCanvas : public CBigScrollView {
 public:
  CSFCCanvas(wxWindow* parent, CSFCView* view);
  void Detach() { m_view = nullptr; }
  // Draws the visible part (client pixels) into any DC set up by the base.
  void OnDraw(wxDC& dc) override;
  // The sizes of the texts painted so far.
  const CSFCTextExtents& GetTextExtents() const { return m_textExtents; }

 protected:
  void OnWheel(wxMouseEvent& event) override;

 private:
  void OnLeftDown(wxMouseEvent& event);
  void OnLeftUp(wxMouseEvent& event);
  void OnLeftDouble(wxMouseEvent& event);
  void OnRightDown(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnKeyDown(wxKeyEvent& event);
  void OnContextMenu(wxContextMenuEvent& event);
  void OnScrollTimer(wxTimerEvent& event);
  void OnSize(wxSizeEvent& event);
  void RunCommand(int id);

  CSFCView* m_view;
  // Keeps a drag going while the pointer rests outside the window.
  wxTimer m_scrollTimer;
  wxPoint m_lastTipPoint;
  CSFCTextExtents m_textExtents;
  CSFCElementImages m_elementImages;
  CSFCPaintStyleMemo m_paintStyle;
};
