// A page window of the system block sheet. It only moves values between its
// controls and its page logic; the logic decides everything else.
#pragma once
#include <wx/panel.h>

class ISysBlockPageLogic;

class CSysBlockPageWindow : public wxPanel {
 public:
  explicit CSysBlockPageWindow(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
  // The logic's values into the controls.
  virtual void ShowValues() = 0;
  // The controls' values into the logic, before OK checks them.
  virtual void TakeValues() = 0;
};

// The window of a page kind over its logic (a "not available yet" page for
// the kinds without an editor).
CSysBlockPageWindow* g_fMakePageWindow(wxWindow* parent, int pageKind, ISysBlockPageLogic& logic);
