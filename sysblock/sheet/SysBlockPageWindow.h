// A page window of the system block sheet. It only moves values between its
// controls and its page logic; the logic decides everything else.
#pragma once
#include <wx/panel.h>

#include "sysblock/logic/PageRefusal.h"

class ISysBlockPageLogic;

class CSysBlockPageWindow : public wxPanel {
 public:
  explicit CSysBlockPageWindow(wxWindow* parent) : wxPanel(parent, wxID_ANY) {}
  // The logic's values into the controls.
  virtual void ShowValues() = 0;
  // The controls' values into the logic, before OK checks them.
  virtual void TakeValues() = 0;
  // Points the user at what a refusal of OK is about (its message follows).
  virtual void ShowRefusal(const tagPageRefusal& refusal) {
    if (refusal.focusId)
      if (wxWindow* control = FindWindow(refusal.focusId)) control->SetFocus();
  }
};

// The window of a page kind over its logic (a "not available yet" page for
// the kinds without an editor).
CSysBlockPageWindow* g_fMakePageWindow(wxWindow* parent, int pageKind, ISysBlockPageLogic& logic);
