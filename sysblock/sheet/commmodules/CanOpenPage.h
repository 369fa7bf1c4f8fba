// A page of the CANopen sheet that builds its view again whenever it comes
// to the front, since another page may have changed the working copy.
#pragma once
#include <wx/panel.h>

class wxBookCtrlEvent;

class CCanOpenPage : public wxPanel {
 public:
  // `parent`: the sheet's book.
  explicit CCanOpenPage(wxWindow* parent);
  ~CCanOpenPage() override;
  virtual void Activate() = 0;

 private:
  void OnPageChanged(wxBookCtrlEvent& event);
};
