// The path graph's two small dialogs: the zoom scale and the start point.
#pragma once
#include <wx/dialog.h>

#include <functional>

class wxButton;
class wxTextCtrl;

// How the control runs its dialogs and shows its messages; tests install
// their own.
using PathGraphModalRunner = std::function<int(wxDialog&)>;
using PathGraphMessageSink = std::function<void(const wxString&, wxWindow*)>;
void g_fSetPathGraphModalRunner(PathGraphModalRunner runner);
void g_fSetPathGraphMessageSink(PathGraphMessageSink sink);
int g_fRunPathGraphDialog(wxDialog& dialog);
void g_fPathGraphMessage(const wxString& text, wxWindow* parent);

class CCoordinateSet : public wxDialog {
 public:
  CCoordinateSet(wxWindow* parent, double scale);
  wxTextCtrl* Field() const { return m_text; }
  bool IsOkEnabled() const;
  // Ok: false (with the range message) when the scale is refused.
  bool TryOk();
  long GetZoomScale() const { return m_zoomScale; }

 private:
  wxTextCtrl* m_text;
  wxButton* m_ok;
  long m_zoomScale = 100;
};

class CSetStartDlg : public wxDialog {
 public:
  CSetStartDlg(wxWindow* parent, long x, long y);
  wxTextCtrl* FieldX() const { return m_x; }
  wxTextCtrl* FieldY() const { return m_y; }
  // OK: false (with a message) when a field holds no whole number.
  bool TryOk();
  long GetX() const { return m_valueX; }
  long GetY() const { return m_valueY; }

 private:
  wxTextCtrl* m_x;
  wxTextCtrl* m_y;
  long m_valueX = 0, m_valueY = 0;
};
