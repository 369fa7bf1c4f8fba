// The path graph: draws a positioning path (lines and arcs) over a pair of
// axes, with a draggable origin, a zoom scale and a start point shared
// through the settings, and the visible range in its status bar. The
// positioning wizard and the trajectory monitor host it.
#pragma once
#include <wx/panel.h>
#include <wx/window.h>

#include "controls/pathgraph/PathGraphMath.h"

class wxStatusBar;

// The path as the host hands it over: seven arrays the host keeps alive and
// in place until its next DrawGraph (they are read again at every paint).
struct tagGraphPath {
  const int* centreX = nullptr;
  const int* centreY = nullptr;
  const int* startX = nullptr;
  const int* startY = nullptr;
  const int* endX = nullptr;
  const int* endY = nullptr;
  const int* type = nullptr;  // 1 line, 2 clockwise arc, 3 counter-clockwise arc
  int count = 0;
  int current = 0;  // 1-based; drawn blue
  bool chained = true;  // each segment starts where the one before ends
};

class CPathGraphView : public wxWindow {
 public:
  explicit CPathGraphView(wxWindow* parent);
  void SetPath(const tagGraphPath& path);
  const tagGraphPath& GetPath() const { return m_path; }
  void SetStartPointEnabled(bool enabled) { m_startPointEnabled = enabled; }
  bool IsStartPointEnabled() const { return m_startPointEnabled; }

  // Draws axes and path on `dc` as a paint of a client of `size` does (the
  // first one places the origin) and returns the status text.
  wxString Render(wxDC& dc, const wxSize& size);
  const tagGraphMapping& Mapping() const { return m_map; }

  // The mouse, as the user drives it.
  void PressAt(const wxPoint& p);
  void MoveTo(const wxPoint& p);
  void Release();
  bool IsDragging() const { return m_dragging; }
  // The context menu's commands.
  void EditZoomScale();
  void EditStartPoint();

 private:
  void OnPaint(wxPaintEvent& event);
  void OnContextMenu(wxMouseEvent& event);
  void DrawAxes(wxDC& dc, const wxSize& size);
  void DrawPath(wxDC& dc, const wxSize& size);
  void ShowStatus(const wxString& text);

  tagGraphPath m_path;
  tagGraphMapping m_map;
  bool m_startPointEnabled = true;
  bool m_dragging = false;
};

class CPathGraphCtrl : public wxPanel {
 public:
  explicit CPathGraphCtrl(wxWindow* parent, wxWindowID id = wxID_ANY,
                          const wxSize& size = wxDefaultSize);
  // Keeps the arrays (see tagGraphPath) and repaints; always true.
  bool DrawGraph(const int* centreX, const int* centreY, const int* startX, const int* startY,
                 const int* endX, const int* endY, const int* type, int count, int current,
                 bool chained);
  // Enables or greys the "Start Point" command; dragging is not affected.
  void SetOriginMove(bool enabled) { m_view->SetStartPointEnabled(enabled); }
  void AboutBox();

  CPathGraphView* GetView() const { return m_view; }
  wxStatusBar* GetStatusBar() const { return m_status; }

 private:
  CPathGraphView* m_view;
  wxStatusBar* m_status;
};
