// The step edit of the element dialog: lets through only what a step text
// of its mode may hold and turns a typed or spun number into a step text.
#pragma once
#include <wx/textctrl.h>

class CSFCEditCtrl : public wxTextCtrl {
 public:
  CSFCEditCtrl(wxWindow* parent, int id, int mode, bool showSymbols);
  int GetMode() const { return m_nMode; }

 private:
  void OnChar(wxKeyEvent& event);
  void OnText(wxCommandEvent& event);

  int m_nMode;
  bool m_bShowSymbols;
};
