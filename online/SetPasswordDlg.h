// Sets one of the controller's five passwords (old, new, confirmation).
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CSetPassWordDlg : public wxDialog {
 public:
  CSetPassWordDlg(int kind, wxWindow* parent);

  void SetTexts(const wxString& oldPassword, const wxString& newPassword, const wxString& confirm);
  // OK: checks and sends; the dialog closes once the password was sent,
  // whatever the controller answered (the output line tells).
  bool TryAccept();

 private:
  int m_nKind;
  wxTextCtrl* m_old;
  wxTextCtrl* m_new;
  wxTextCtrl* m_confirm;
};
