/*
 * Keeps the text, colour and picture last given to SetState and paints them on the next paint
 * event, borrowing background, font and default text colour from the parent status bar.
 */
#include "mainframe/StatusStateCtrl.h"

#include <wx/dcbuffer.h>

CStatusStateCtrl::CStatusStateCtrl(wxWindow* statusBar)
    : wxWindow(statusBar, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE) {
  // wxAutoBufferedPaintDC requires this style; OnPaint therefore clears the whole background
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CStatusStateCtrl::OnPaint, this);
  Bind(wxEVT_LEFT_DCLICK, &CStatusStateCtrl::OnDoubleClick, this);
}

void CStatusStateCtrl::SetState(const wxString& text, const wxColour& colour,
                                const wxBitmapBundle& picture) {
  m_text = text;
  m_colour = colour;
  m_picture = picture;
  SetToolTip(text);
  Refresh();
}

void CStatusStateCtrl::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  int x = 2;
  const wxSize size = GetClientSize();
  if (m_picture.IsOk()) {
    const wxBitmap bitmap = m_picture.GetBitmapFor(this);
    // With a picture 16 wide the text starts at 2 + 16 + 3 = 21, without one at 2.
    dc.DrawBitmap(bitmap, x, (size.y - bitmap.GetLogicalHeight()) / 2, true);
    x += bitmap.GetLogicalWidth() + kPictureGap;
  }
  dc.SetFont(GetParent()->GetFont());
  dc.SetTextForeground(m_colour.IsOk() ? m_colour : GetParent()->GetForegroundColour());
  dc.DrawText(m_text, x, (size.y - dc.GetCharHeight()) / 2);
}

void CStatusStateCtrl::OnDoubleClick(wxMouseEvent& event) {
  wxMouseEvent forwarded(event);
  // The position changes from this window's coordinates to the bar's: (5, 4) in a field lying at
  // (200, 2) becomes (205, 6).
  forwarded.SetPosition(event.GetPosition() + GetPosition());
  forwarded.SetEventObject(GetParent());
  GetParent()->GetEventHandler()->ProcessEvent(forwarded);
}
