/*
 * Turns the ladder window's events into calls on the view, its logic and its document, with mouse
 * points converted to document units first. A left press captures the mouse, and motion then
 * extends the selection. Outside the window a timer repeats the motion, so the view keeps
 * scrolling until release or loss of capture. Without capture, motion just updates the tooltip.
 * Painting gathers zoom, selection and monitoring state into one frame for the painter. The view
 * pointer is tested before use because Detach can clear it while the window still exists.
 */
#include "editors/ld/view/LDCanvas.h"

#include <wx/menu.h>

#include <memory>

#include "app/docbase/DocumentHost.h"
#include "app/services/EditorContextMenu.h"
#include "editors/ld/LDDoc.h"
#include "editors/ld/view/LDHelpKeyword.h"
#include "editors/ld/view/LDPainter.h"
#include "editors/ld/view/LDView.h"
#include "editors/ld/view/LDViewPaint.h"

namespace {
constexpr int kAutoScrollMs = 100;
}  // namespace

CLDCanvas::CLDCanvas(wxWindow* parent, CLDView* view)
    : CBigScrollView(parent), m_view(view), m_autoScroll(this) {
  Bind(wxEVT_LEFT_DOWN, &CLDCanvas::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CLDCanvas::OnLeftUp, this);
  Bind(wxEVT_MOTION, &CLDCanvas::OnMotion, this);
  Bind(wxEVT_RIGHT_DOWN, &CLDCanvas::OnRightDown, this);
  Bind(wxEVT_LEFT_DCLICK, &CLDCanvas::OnDoubleClick, this);
  Bind(wxEVT_KEY_DOWN, &CLDCanvas::OnKeyDown, this);
  Bind(wxEVT_CHAR, &CLDCanvas::OnChar, this);
  Bind(wxEVT_CONTEXT_MENU, &CLDCanvas::OnContextMenu, this);
  Bind(wxEVT_SIZE, &CLDCanvas::OnSize, this);
  // The timer has this window as its owner, so its ticks arrive here.
  Bind(wxEVT_TIMER, &CLDCanvas::OnTimer, this);
  // wxWidgets expects a window that captures the mouse to handle this event. The capture is
  // already gone, so only the timer has to stop.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_autoScroll.Stop(); });
  for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                           wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                           wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, &CLDCanvas::OnScrolled, this);
}

// Scroll positions are zoomed pixels, so they are added before dividing. At 200 percent, scrolled
// by 100, client x 50 gives (50 + 100) / 2 = 75.
wxPoint CLDCanvas::ClientToDoc(const wxPoint& point) const {
  const double z = (m_view ? m_view->GetZoomPercentValue() : 100) / 100.0;
  const wxPoint scroll = GetScrollPosition();
  return wxPoint(static_cast<int>((point.x + scroll.x) / z), static_cast<int>((point.y + scroll.y) / z));
}

// The inverse of ClientToDoc: 75 * 2 - 100 gives 50 again. Both cut off fractions, so a round trip
// can lose a pixel: at 150 percent, unscrolled, 50 becomes 33 and then 49.
wxPoint CLDCanvas::DocToClient(const wxPoint& point) const {
  const double z = (m_view ? m_view->GetZoomPercentValue() : 100) / 100.0;
  const wxPoint scroll = GetScrollPosition();
  return wxPoint(static_cast<int>(point.x * z) - scroll.x, static_cast<int>(point.y * z) - scroll.y);
}

void CLDCanvas::OnDraw(wxDC& dc) {
  CLDDoc* doc = m_view ? m_view->GetLDDoc() : nullptr;
  CLDViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  if (!doc || !logic || !doc->GetModel()) return;
  m_view->EnsureGridMetrics();
  // A margin of 0 means it has not been worked out yet, so painting does it before the frame is
  // drawn.
  if (doc->GetLeftMargin() == 0) m_view->UpdateLeftMargin();
  // An empty selection falls back to the cursor cell before it is copied into the frame.
  if (logic->GetSelection().IsEmpty()) logic->SelectCursorCell();
  tagLDViewFrame frame;
  frame.visible = m_view->GetVisibleDocRect();
  frame.zoomPercent = m_view->GetZoomPercentValue();
  frame.viewMode = logic->GetMonitoring();
  frame.selection = logic->GetSelection();
  frame.range = logic->IsRange();
  g_fPaintLadderFrame(dc, *doc, frame, g_fLDPaintStyle(g_fDocumentHost().GetGDIItems()));
}

wxString CLDCanvas::ToolTipTextAt(const wxPoint& client) const {
  CLDDoc* doc = m_view ? m_view->GetLDDoc() : nullptr;
  if (!doc || !doc->GetModel() || doc->IsEncrypted()) return wxString();
  tagLDGrid grid = g_fCurrentLDGrid();
  grid.nMargin = doc->GetLeftMargin();
  // An unmeasured grid ends here, before its cell height and width are used as divisors.
  if (!grid.IsMeasured()) return wxString();
  const wxPoint point = ClientToDoc(client);
  // Integer division rounds toward zero, so a point slightly left of the margin would otherwise
  // count as column 0.
  if (point.x - grid.nMargin <= 0) return wxString();
  const SmartPtr<CLDElement> element =
      doc->GetModel()->GetCoveringElem(point.y / grid.nHeight, (point.x - grid.nMargin) / grid.nWidth);
  if (!element) return wxString();
  // wxClientDC takes a non-const window, while this method is const.
  wxClientDC dc(const_cast<CLDCanvas*>(this));
  CLDPainter painter(dc, grid, g_fLDPaintStyle(g_fDocumentHost().GetGDIItems()));
  return painter.NeedToolTip(*element) ? element->GetWholeInstruction() : wxString();
}

void CLDCanvas::OnLeftDown(wxMouseEvent& event) {
  if (m_view) m_view->CloseEntry();  // a click elsewhere leaves the entry
  SetFocus();
  if (!m_view || !m_view->GetLogic() || m_view->GetLDDoc()->IsEncrypted()) return;
  // Capture keeps motion and the release coming after the pointer leaves the window. wxWidgets
  // stacks captures, so capturing twice would leave one behind after the single ReleaseMouse.
  if (!HasCapture()) CaptureMouse();
  m_view->GetLogic()->OnLeftDown(ClientToDoc(event.GetPosition()), event.ShiftDown());
}

void CLDCanvas::OnLeftUp(wxMouseEvent& event) {
  if (HasCapture()) ReleaseMouse();
  m_autoScroll.Stop();
  if (m_view && m_view->GetLogic()) m_view->GetLogic()->OnLeftUp(ClientToDoc(event.GetPosition()));
}

void CLDCanvas::OnMotion(wxMouseEvent& event) {
  if (!m_view || !m_view->GetLogic()) return;
  const wxPoint position = event.GetPosition();
  if (!HasCapture()) {
    // Motion events can repeat the same position, and the element lookup is then spared.
    if (position != m_lastMouse) {
      m_lastMouse = position;
      const wxString tip = ToolTipTextAt(position);
      // Moving about within one element keeps its text, so the tooltip is left alone and not set
      // anew.
      if (tip != m_tip) {
        m_tip = tip;
        if (tip.empty()) UnsetToolTip();
        else SetToolTip(tip);
      }
    }
    return;
  }
  if (!event.LeftIsDown()) return;
  const bool inside = wxRect(GetClientSize()).Contains(position);
  // Starting a running timer would begin its interval again, and steady motion outside the window
  // could then hold off the tick.
  if (!inside && !m_autoScroll.IsRunning()) m_autoScroll.Start(kAutoScrollMs);
  if (inside) m_autoScroll.Stop();
  CLDViewLogic* logic = m_view->GetLogic();
  if (logic->OnDrag(ClientToDoc(position))) SetCursor(wxCursor(wxCURSOR_CROSS));
  int row = logic->GetEndRow();
  int column = logic->GetEndCol();
  // Scrolling to the cell at the end of the drag is what moves the view on a timer tick. Negative
  // values mean there is no such cell.
  if (row >= 0 && column >= 0) m_view->EnsureRectVisible(logic->GetElementRect(row, column));
}

// Sends a motion event for the current pointer position, since a mouse held still outside the
// window produces none. The left button is marked as down because OnMotion ignores a captured move
// without it.
void CLDCanvas::OnTimer(wxTimerEvent&) {
  wxMouseEvent move(wxEVT_MOTION);
  move.SetPosition(ScreenToClient(wxGetMousePosition()));
  move.m_leftDown = true;
  move.SetEventObject(this);
  ProcessWindowEvent(move);
}

void CLDCanvas::OnRightDown(wxMouseEvent& event) {
  SetFocus();
  if (m_view && m_view->GetLogic()) m_view->GetLogic()->OnRightDown(ClientToDoc(event.GetPosition()));
  event.Skip();  // the context menu follows
}

void CLDCanvas::OnDoubleClick(wxMouseEvent&) {
  if (m_view && m_view->GetLogic()) m_view->GetLogic()->OnDoubleClick();
}

void CLDCanvas::OnKeyDown(wxKeyEvent& event) {
  if (event.GetKeyCode() == WXK_F1 && event.GetModifiers() == wxMOD_NONE && m_view &&
      m_view->GetLogic()) {
    // Help on the instruction under the cursor.
    const wxString keyword = g_fLDHelpKeyword(m_view->GetLogic()->GetCursorElement());
    // Without a keyword F1 goes on to the ordinary key handling below.
    if (!keyword.empty()) {
      g_fDocumentHost().ShowHelpKeyword(keyword);
      return;
    }
  }
  // A key the logic does not take must be skipped, or wxWidgets would not produce the character
  // event that OnChar waits for.
  if (!m_view || !m_view->GetLogic() ||
      !m_view->GetLogic()->OnKeyDown(event.GetKeyCode(), event.ShiftDown(), event.ControlDown()))
    event.Skip();
}

void CLDCanvas::OnChar(wxKeyEvent& event) {
  // Ctrl and Alt combinations are passed on and not taken as typed text.
  if (event.ControlDown() || event.AltDown() || !m_view || !m_view->GetLogic() ||
      !m_view->GetLogic()->OnChar(event.GetUnicodeKey()))
    event.Skip();
}

void CLDCanvas::OnContextMenu(wxContextMenuEvent& event) {
  if (m_view) g_fPopupEditorContextMenu(this, m_view->BuildContextMenu(), event);
}

void CLDCanvas::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_view) return;
  // A new size changes which cells are visible, so in monitoring state 1 the watch list is marked
  // dirty.
  if (m_view->GetLogic() && m_view->GetLogic()->GetMonitoring() == 1 && m_view->GetLDDoc())
    m_view->GetLDDoc()->SetWatchListDirty(true);
  m_view->UpdateScrollSizes();
}

void CLDCanvas::OnScrolled(wxScrollWinEvent& event) {
  // The scrolled window does the actual scrolling in its own handler, which runs only if the event
  // is skipped.
  event.Skip();
  if (m_view && m_view->GetLogic() && m_view->GetLogic()->GetMonitoring() == 1 && m_view->GetLDDoc())
    m_view->GetLDDoc()->SetWatchListDirty(true);
}

// Replaces the base handling with one line a notch. The event is not skipped, so it ends here.
void CLDCanvas::OnWheel(wxMouseEvent& event) {
  ScrollLineANotch(event);
}
