/*
 * Turns mouse, key, timer and size events into calls on the view's logic and edit commands, and
 * draws the chart into the window. Mouse capture marks a drag: the left press takes it, moves are
 * passed on as a drag only while it is held, and the release ends it. Cursor keys run their
 * command directly, while editing keys such as Delete are sent to the view as menu commands. The
 * view can be detached, so the handlers test m_view before using it.
 */
#include "editors/sfc/view/SFCCanvas.h"

#include <wx/menu.h>

#include <memory>

#include "app/docbase/DocumentHost.h"
#include "app/services/EditorContextMenu.h"
#include "editors/sfc/SFCDoc.h"
#include "editors/sfc/view/SFCPaintParts.h"
#include "editors/sfc/view/SFCView.h"
#include "editors/sfc/view/SFCViewPaint.h"

CSFCCanvas::CSFCCanvas(wxWindow* parent, CSFCView* view) : CBigScrollView(parent), m_view(view) {
  Bind(wxEVT_LEFT_DOWN, &CSFCCanvas::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &CSFCCanvas::OnLeftUp, this);
  Bind(wxEVT_LEFT_DCLICK, &CSFCCanvas::OnLeftDouble, this);
  Bind(wxEVT_RIGHT_DOWN, &CSFCCanvas::OnRightDown, this);
  Bind(wxEVT_MOTION, &CSFCCanvas::OnMotion, this);
  Bind(wxEVT_KEY_DOWN, &CSFCCanvas::OnKeyDown, this);
  Bind(wxEVT_CONTEXT_MENU, &CSFCCanvas::OnContextMenu, this);
  m_scrollTimer.SetOwner(this);
  Bind(wxEVT_TIMER, &CSFCCanvas::OnScrollTimer, this);
  Bind(wxEVT_SIZE, &CSFCCanvas::OnSize, this);
  // wxWidgets expects a window that captures the mouse to handle the loss of the capture. The drag
  // is over then, so the repeat timer stops too.
  Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) { m_scrollTimer.Stop(); });
  // Monitoring reads again what comes into view.
  for (const auto& type : {wxEVT_SCROLLWIN_TOP, wxEVT_SCROLLWIN_BOTTOM, wxEVT_SCROLLWIN_LINEUP,
                           wxEVT_SCROLLWIN_LINEDOWN, wxEVT_SCROLLWIN_PAGEUP, wxEVT_SCROLLWIN_PAGEDOWN,
                           wxEVT_SCROLLWIN_THUMBTRACK, wxEVT_SCROLLWIN_THUMBRELEASE})
    Bind(type, [this](wxScrollWinEvent& event) {
      // Without Skip the base class would not see the event and the window would not scroll.
      event.Skip();
      if (CSFCDoc* doc = m_view ? m_view->GetSFCDoc() : nullptr) doc->SetWatchListDirty(true);
    });
}

void CSFCCanvas::OnDraw(wxDC& dc) {
  CSFCDoc* doc = m_view ? m_view->GetSFCDoc() : nullptr;
  CSFCViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  if (!doc || !logic) return;
  // A monitoring tick invalidates only the steps that changed: what lies
  // between them is not drawn.
  constexpr size_t kMostParts = 64;
  std::vector<wxRect> parts = g_fSFCPaintParts(dc, kMostParts);
  if (parts.empty()) parts.assign(1, GetUpdateRegion().GetBox());
  m_view->UpdateVisibleElems();
  g_fPaintChartViewParts(dc, *doc->GetSFCMap(), m_view->GetViewport(), logic->GetGrid(), logic->GetSelectionRect(),
                         doc->IsEncrypted(), parts, m_paintStyle.Get(g_fDocumentHost().GetGDIItems()), nullptr,
                         &m_textExtents, &m_elementImages);
}

void CSFCCanvas::OnLeftDown(wxMouseEvent& event) {
  SetFocus();
  CSFCViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  if (!logic || m_view->GetSFCDoc()->IsEncrypted()) return;
  if (!HasCapture()) CaptureMouse();
  logic->OnLeftPress(event.GetPosition(), event.ShiftDown());
}

void CSFCCanvas::OnLeftUp(wxMouseEvent& event) {
  m_scrollTimer.Stop();
  SetCursor(wxNullCursor);
  // Read before ReleaseMouse, which clears it. A release with no captured press before it is not
  // passed to the logic as the end of a drag.
  const bool dragging = HasCapture();
  if (dragging) ReleaseMouse();
  if (dragging && m_view && m_view->GetLogic()) m_view->GetLogic()->OnRelease(event.GetPosition());
  event.Skip();
}

void CSFCCanvas::OnLeftDouble(wxMouseEvent& event) {
  CSFCEditCommands* commands = m_view ? m_view->GetCommands() : nullptr;
  if (!commands || !commands->CanEdit()) return;
  // The second click arrives as this event instead of a press, so the press is passed on here to
  // select what is under the pointer before it is modified.
  m_view->GetLogic()->OnLeftPress(event.GetPosition(), false);
  commands->ModifySelected();
}

void CSFCCanvas::OnRightDown(wxMouseEvent& event) {
  SetFocus();
  if (m_view && m_view->GetLogic()) m_view->GetLogic()->OnRightPress(event.GetPosition());
  event.Skip();
}

void CSFCCanvas::OnMotion(wxMouseEvent& event) {
  if (!m_view || !m_view->GetLogic()) return;
  if (!HasCapture()) {
    // The tip is looked up again only when the pointer has moved, and an equal tip is left in
    // place.
    if (event.GetPosition() != m_lastTipPoint) {
      m_lastTipPoint = event.GetPosition();
      const wxString tip = m_view->GetTipText(m_lastTipPoint);
      if (tip.empty())
        UnsetToolTip();
      else if (!GetToolTip() || GetToolTipText() != tip)
        SetToolTip(tip);
    }
    return;
  }
  if (!event.LeftIsDown()) return;
  const bool outside = !wxRect(GetClientSize()).Contains(event.GetPosition());
  // While the pointer rests outside no moves arrive, so every 100 ms the timer makes one and the
  // drag goes on. Back inside, the real moves are enough.
  if (outside && !m_scrollTimer.IsRunning()) m_scrollTimer.Start(100);
  if (!outside && m_scrollTimer.IsRunning()) m_scrollTimer.Stop();
  SetCursor(wxCursor(wxCURSOR_CROSS));
  m_view->GetLogic()->OnDragTo(event.GetPosition());
}

void CSFCCanvas::OnScrollTimer(wxTimerEvent&) {
  if (!HasCapture()) {
    m_scrollTimer.Stop();
    return;
  }
  wxMouseEvent move(wxEVT_MOTION);
  move.SetPosition(ScreenToClient(wxGetMousePosition()));
  // OnMotion ignores a captured move without the left button, and a newly made event has it up.
  move.m_leftDown = true;
  move.SetEventObject(this);
  wxPostEvent(this, move);
}

void CSFCCanvas::RunCommand(int id) {
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  if (m_view) m_view->ProcessEvent(command);
}

void CSFCCanvas::OnKeyDown(wxKeyEvent& event) {
  CSFCViewLogic* logic = m_view ? m_view->GetLogic() : nullptr;
  CSFCEditCommands* commands = m_view ? m_view->GetCommands() : nullptr;
  if (!logic || !commands) {
    event.Skip();
    return;
  }
  const bool ctrl = event.ControlDown();
  switch (event.GetKeyCode()) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
      // Enter modifies only where double-click and Modify may.
      if (commands->CanEdit()) commands->ModifySelected();
      return;
    case WXK_PAGEUP: logic->PageUp(); return;
    case WXK_PAGEDOWN: logic->PageDown(); return;
    case WXK_HOME: commands->Execute(ctrl ? sfccmd::kChartStart : sfccmd::kRowStart); return;
    case WXK_END: commands->Execute(ctrl ? sfccmd::kChartEnd : sfccmd::kRowEnd); return;
    case WXK_LEFT: commands->Execute(sfccmd::kCursorLeft); return;
    case WXK_UP: commands->Execute(sfccmd::kCursorUp); return;
    // The cast to void gives both branches one type, as Execute returns a value. With Ctrl the
    // arrow draws a line by way of the view's menu handling instead of moving the cursor.
    case WXK_RIGHT: ctrl ? RunCommand(sfccmd::kHorizontalLine) : (void)commands->Execute(sfccmd::kCursorRight); return;
    case WXK_DOWN: ctrl ? RunCommand(sfccmd::kVerticalLine) : (void)commands->Execute(sfccmd::kCursorDown); return;
    case 'O':
      // With a modifier held the key goes on to Skip, so a combination such as Ctrl+O is left to
      // other handlers.
      if (event.GetModifiers() != wxMOD_NONE) break;
      RunCommand(sfccmd::kEmbeddedLadder);
      return;
    case WXK_DELETE: RunCommand(event.ShiftDown() ? sfccmd::kCut : sfccmd::kDelete); return;
    default: break;
  }
  event.Skip();
}

void CSFCCanvas::OnContextMenu(wxContextMenuEvent& event) {
  if (m_view) g_fPopupEditorContextMenu(this, m_view->BuildContextMenu(), event);
}

void CSFCCanvas::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!m_view || !m_view->GetLogic()) return;
  m_view->UpdateScrollSizes();
  m_view->GetLogic()->SetSelectionRect(m_view->GetLogic()->GetSelectionRect());
  // A larger window can bring more elements into view, which monitoring then has to read.
  if (CSFCDoc* doc = m_view->GetSFCDoc()) doc->SetWatchListDirty(true);
}

void CSFCCanvas::OnWheel(wxMouseEvent& event) {
  ScrollLineANotch(event);
}
