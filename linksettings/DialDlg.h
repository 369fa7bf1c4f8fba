// "Modem Dialing": asks for the phone number to dial.
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CDialDlg : public wxDialog {
 public:
  CDialDlg(const wxString& number, wxWindow* parent);
  // The number typed, without surrounding blanks (after OK).
  wxString GetPhoneNumber() const { return m_number; }

 private:
  wxTextCtrl* m_edit;
  wxString m_number;
};
