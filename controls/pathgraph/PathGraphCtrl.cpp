/*
 * Draws a path of lines and arcs over two axes in a child window and shows the visible range in a
 * status bar below it. The host's arrays go from DrawGraph into the view, which only asks for a
 * repaint. Each paint reads the arrays, the zoom and the start point afresh, so the settings carry
 * a change from the menu dialogs to the picture. Drawing, dragging and status text share one
 * mapping, whose scale and origin Render settles before it draws.
 */
#include "controls/pathgraph/PathGraphCtrl.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "controls/pathgraph/PathGraphDialogs.h"
#include "controls/pathgraph/PathGraphTexts.h"
#include "platform/base/ProcessEntries.h"

namespace {
constexpr int kZoomCommand = 32771;
constexpr int kStartCommand = 32768;

double CurrentScale() {
  // A missing setting is passed on as such, so g_fGraphScale can tell it from a stored 0.
  long zoom = 0;
  const bool stored = g_fProcessReadSetting(kGraphZoomSetting, &zoom);
  return g_fGraphScale(stored, zoom);
}

// A missing setting reads as 0, which puts the start point at (0, 0) by default.
long Setting(const char* name) {
  long value = 0;
  return g_fProcessReadSetting(name, &value) ? value : 0;
}
}  // namespace

CPathGraphView::CPathGraphView(wxWindow* parent) : wxWindow(parent, wxID_ANY) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);  // never erased: dragging does not flicker
  Bind(wxEVT_PAINT, &CPathGraphView::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) { PressAt(e.GetPosition()); e.Skip(); });
  Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { MoveTo(e.GetPosition()); });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) { Release(); });
  // The capture is already gone here, so ReleaseMouse must not be called; only the drag ends. The
  // toolkit demands this handler of a window that captures the mouse.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_dragging = false; });
  Bind(wxEVT_RIGHT_UP, &CPathGraphView::OnContextMenu, this);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { EditZoomScale(); }, kZoomCommand);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { EditStartPoint(); }, kStartCommand);
}

void CPathGraphView::SetPath(const tagGraphPath& path) {
  m_path = path;
  Refresh();
}

void CPathGraphView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  ShowStatus(Render(dc, GetClientSize()));
}

wxString CPathGraphView::Render(wxDC& dc, const wxSize& size) {
  m_map.scale = CurrentScale();
  // Both coordinates must be negative for the origin to be placed: (-5, 40) stays as it is, while
  // (-5, -5) is replaced. An origin inside the view is kept, even when the window changes size.
  if (m_map.x0 < 0 && m_map.y0 < 0) {
    const wxPoint origin = g_fFirstOrigin(size);
    m_map.x0 = origin.x;
    m_map.y0 = origin.y;
  }
  // One-pixel lines need no smoothing, and unsmoothed strokes cost the
  // toolkit a fraction of smoothed ones on long paths.
  if (wxGraphicsContext* gc = dc.GetGraphicsContext()) gc->SetAntialiasMode(wxANTIALIAS_NONE);
  dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.Clear();
  DrawAxes(dc, size);
  DrawPath(dc, size);
  return g_fGraphStatusText(m_map, size);
}

void CPathGraphView::DrawAxes(wxDC& dc, const wxSize& size) {
  const int x0 = m_map.x0, y0 = m_map.y0, w = size.x, h = size.y;
  dc.SetPen(*wxBLACK_PEN);
  dc.DrawLine(0, y0, w, y0);
  dc.DrawLine(x0, 0, x0, h);
  const wxPoint yHead[] = {{x0 - 4, 5}, {x0, 0}, {x0 + 5, 6}};
  dc.DrawLines(3, yHead);
  wxFont font(wxFontInfo(9).Family(wxFONTFAMILY_ROMAN).FaceName(g_fPathGraphText(PG_FONT_FACE)));
  dc.SetFont(font);
  dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
  dc.DrawText("0", x0 - 10, y0 + 5);
  dc.DrawText("Y", x0 - 15, 0);
  dc.DrawText("X", w - 15, y0 + 5);
  const wxPoint xHead[] = {{w - 4, y0 - 5}, {w, y0}, {w - 5, y0 + 6}};
  dc.DrawLines(3, xHead);
  dc.SetPen(wxPen(wxColour(128, 128, 128), 4));
  dc.SetBrush(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
  dc.DrawEllipse(x0 - 3, y0 - 3, 7, 7);
}

void CPathGraphView::DrawPath(wxDC& dc, const wxSize& size) {
  const tagGraphPath& p = m_path;
  // startX and startY may be null: a chained path never reads them, and an unchained one without
  // them starts each segment at (0, 0).
  if (!p.type || !p.endX || !p.endY || !p.centreX || !p.centreY) return;
  const long startX = Setting(kGraphStartXSetting), startY = Setting(kGraphStartYSetting);
  const wxPen black(*wxBLACK, 1), blue(wxColour(0, 0, 255), 1);
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  // A chained path is drawn as few polylines as it can be (one stroke costs
  // the toolkit far more than its points): a run ends where the colour
  // changes or where a segment does not start where the one before ended.
  const wxRect view(size);
  std::vector<wxPoint> run;
  bool runBlue = false;
  // Must run before runBlue changes, since it picks the pen from the colour of the run that is
  // ending.
  auto flush = [&] {
    if (run.size() >= 2) {
      dc.SetPen(runBlue ? blue : black);
      dc.DrawLines(static_cast<int>(run.size()), run.data());
    }
    run.clear();
  };
  for (int i = 0; i < p.count; ++i) {
    long sx = 0, sy = 0;
    if (p.chained) {
      sx = i == 0 ? startX : p.endX[i - 1];
      sy = i == 0 ? startY : p.endY[i - 1];
    } else if (p.startX && p.startY) {
      sx = p.startX[i];
      sy = p.startY[i];
    }
    const int type = p.type[i];
    // A segment of another type is not drawn, yet its end still counts: with types 1, 0, 1 in a
    // chained path the third segment starts at endX[1], endY[1], which opens a new run unless both
    // ends map to the same pixel.
    if (type < 1 || type > 3) continue;
    const bool isBlue = i + 1 == p.current;
    const wxPoint start = m_map.Map(sx, sy);
    // What lies wholly outside the view is not handed to the toolkit.
    const wxPoint end = m_map.Map(p.endX[i], p.endY[i]);
    wxRect extent(start, end);
    if (type != 1) {
      const tagScreenArc arc = g_fScreenArc(m_map, sx, sy, p.endX[i], p.endY[i], p.centreX[i],
                                            p.centreY[i], type == 2);
      // The box of the whole circle is used, so an arc may be drawn although only the rest of its
      // circle meets the view.
      extent = wxRect(arc.centre.x - arc.radius, arc.centre.y - arc.radius, 2 * arc.radius + 1,
                      2 * arc.radius + 1);
    }
    if (!extent.Inflate(2).Intersects(view)) {
      flush();
      continue;
    }
    // Points are compared in pixels. Chained lines from (0, 0) to (10, 0) to (10, 10) give one run
    // of three points, as the second start equals run.back().
    if (isBlue != runBlue || run.empty() || run.back() != start) {
      flush();
      runBlue = isBlue;
      run.push_back(start);
    }
    if (type == 1) {
      run.push_back(m_map.Map(p.endX[i], p.endY[i]));
    } else {
      g_fAppendArcPoints(m_map, sx, sy, p.endX[i], p.endY[i], p.centreX[i], p.centreY[i],
                         type == 2, run);
    }
  }
  flush();
}

void CPathGraphView::ShowStatus(const wxString& text) {
  if (auto* ctrl = dynamic_cast<CPathGraphCtrl*>(GetParent()))
    ctrl->GetStatusBar()->SetStatusText(text, 1);
}

void CPathGraphView::PressAt(const wxPoint& p) {
  if (!g_fNearOrigin(p, m_map)) return;
  m_dragging = true;
  if (!HasCapture()) CaptureMouse();  // GTK cannot confine the pointer to the view
}

void CPathGraphView::MoveTo(const wxPoint& p) {
  if (!m_dragging) return;
  m_map.x0 = p.x;
  m_map.y0 = p.y;
  ShowStatus(g_fGraphStatusText(m_map, GetClientSize()));
  Refresh();
}

void CPathGraphView::Release() {
  // Each release of the left button comes here, also without a drag, and releasing a mouse that is
  // not captured is an error in the toolkit.
  if (HasCapture()) ReleaseMouse();
  m_dragging = false;
}

void CPathGraphView::OnContextMenu(wxMouseEvent& event) {
  wxMenu menu;
  menu.Append(kZoomCommand, g_fPathGraphText(PG_MENU_ZOOM));
  menu.Append(kStartCommand, g_fPathGraphText(PG_MENU_START));
  menu.Enable(kStartCommand, m_startPointEnabled);
  PopupMenu(&menu, event.GetPosition());
}

void CPathGraphView::EditZoomScale() {
  CCoordinateSet dialog(this, CurrentScale());
  if (g_fRunPathGraphDialog(dialog) != wxID_OK) return;
  // m_map.scale is left alone: the next Render reads the setting back through CurrentScale.
  g_fProcessWriteSetting(kGraphZoomSetting, dialog.GetZoomScale());
  Refresh();
}

void CPathGraphView::EditStartPoint() {
  // The menu greys the command, but this method is public and can be called without it.
  if (!m_startPointEnabled) return;
  CSetStartDlg dialog(this, Setting(kGraphStartXSetting), Setting(kGraphStartYSetting));
  if (g_fRunPathGraphDialog(dialog) != wxID_OK) return;
  g_fProcessWriteSetting(kGraphStartXSetting, dialog.GetX());
  g_fProcessWriteSetting(kGraphStartYSetting, dialog.GetY());
  Refresh();
}

CPathGraphCtrl::CPathGraphCtrl(wxWindow* parent, wxWindowID id, const wxSize& size)
    : wxPanel(parent, id, wxDefaultPosition, size) {
  m_view = new CPathGraphView(this);
  m_status = new wxStatusBar(this, wxID_ANY, wxSTB_SHOW_TIPS | wxFULL_REPAINT_ON_RESIZE);
  const int widths[] = {-1, 200};
  m_status->SetFieldsCount(2, widths);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_view, 1, wxEXPAND);
  sizer->Add(m_status, 0, wxEXPAND);
  SetSizer(sizer);
}

bool CPathGraphCtrl::DrawGraph(const int* centreX, const int* centreY, const int* startX,
                               const int* startY, const int* endX, const int* endY,
                               const int* type, int count, int current, bool chained) {
  // The values follow the field order of tagGraphPath; the arrays all have the same type, so a
  // swap would compile unnoticed.
  m_view->SetPath({centreX, centreY, startX, startY, endX, endY, type, count, current, chained});
  return true;
}

void CPathGraphCtrl::AboutBox() {
  wxMessageBox(g_fPathGraphText(PG_ABOUT_TEXT), g_fPathGraphText(PG_ABOUT_TITLE), wxOK, nullptr);
}
