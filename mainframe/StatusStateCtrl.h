// A status-bar field that draws its text in a colour of its own, with an
// optional picture before it. It lies over the field's rectangle and hands
// its double-clicks to the status bar as if the field had been clicked.
#pragma once
#include <wx/bmpbndl.h>
#include <wx/window.h>

class CStatusStateCtrl : public wxWindow {
 public:
  // The pictures are this size; the text starts this gap after one.
  static constexpr int kPictureSize = 16;
  static constexpr int kPictureGap = 3;

  explicit CStatusStateCtrl(wxWindow* statusBar);
  void SetState(const wxString& text, const wxColour& colour, const wxBitmapBundle& picture = {});
  const wxString& GetText() const { return m_text; }
  const wxColour& GetColour() const { return m_colour; }
  bool HasPicture() const { return m_picture.IsOk(); }
  const wxBitmapBundle& GetPicture() const { return m_picture; }

 private:
  void OnPaint(wxPaintEvent& event);
  void OnDoubleClick(wxMouseEvent& event);

  wxString m_text;
  wxColour m_colour;
  wxBitmapBundle m_picture;
};
