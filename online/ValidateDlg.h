// Makes the user retype a random code before a command that erases the
// controller's data (or its storage card's).
#pragma once
#include <wx/dialog.h>

class wxTextCtrl;

class CValidateDlg : public wxDialog {
 public:
  CValidateDlg(bool card, wxWindow* parent);

  const wxString& Code() const { return m_strCode; }
  void SetTyped(const wxString& text);
  // OK: closes only when the code was typed exactly.
  bool TryAccept();

 private:
  wxString m_strCode;
  wxTextCtrl* m_typed;
};

// Runs the dialog; true when the user typed the code.
bool g_fConfirmDestructiveCommand(bool card);
