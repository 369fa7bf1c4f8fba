// Encrypts one program unit with a password chosen by the user, or decrypts
// an encrypted unit when the user gives its password. The dialog does the
// file work itself; OK means the file was encrypted or decrypted.
#pragma once
#include <wx/dialog.h>

#include "app/project/FileProp.h"

class wxTextCtrl;
class wxStaticText;
class CAppServices;

class CCryptDlg : public wxDialog {
 public:
  // `encrypt`: 1 encrypt (the unit is plain), 0 decrypt.
  CCryptDlg(CAppServices* services, const wxString& path, int fileType, int encrypt,
            wxWindow* parent);

  void SetPassword(const wxString& text);
  void SetConfirmation(const wxString& text);
  bool IsConfirmationShown() const;
  // Which field has the focus after a refusal.
  int GetFocusField() const { return m_focus; }
  // The OK button: checks, does the file work, ends with wxID_OK on success.
  bool TryAccept();

 private:
  void OnOK(wxCommandEvent& event);
  // Every message of the dialog: a warning box owned by it.
  void Tell(int messageId);

  CAppServices* m_services;
  wxString m_strPath;
  int m_nFileType;
  int m_nMode;
  wxTextCtrl* m_password;
  wxTextCtrl* m_confirm;
  wxStaticText* m_confirmLabel;
  int m_focus = 0;  // EnumCryptField
};

// Runs the dialog for a unit; true when its file was encrypted or decrypted.
bool g_fRunCryptDialog(CAppServices* services, const tagFileProp& record);
