// Asks for one controller password ("Please enter Download password").
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CPassWordDlg : public wxDialog {
 public:
  CPassWordDlg(const wxString& kindName, wxWindow* parent);
  wxString GetPassword() const;
  void SetPassword(const wxString& text);

 private:
  wxTextCtrl* m_password;
};

// Runs the dialog through the user-interaction service; false when cancelled.
bool g_fAskControllerPassword(const wxString& kindName, wxString* entered);
