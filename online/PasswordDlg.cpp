/*
 * Asks for one controller password in a modal dialog with a masked field. The helper function runs
 * it through the user-interaction service and hands back the text, so callers need not deal with
 * the dialog.
 */
#include "online/PasswordDlg.h"

#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "online/ControllerPasswordCheck.h"

CPassWordDlg::CPassWordDlg(const wxString& kindName, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(65211)) {
  auto* box = new wxStaticBoxSizer(wxVERTICAL, this, wxString::Format(CResString(63119), kindName));
  m_password = new wxTextCtrl(box->GetStaticBox(), wxID_ANY, "", wxDefaultPosition,
                              wxSize(GetCharWidth() * 30, -1), wxTE_PASSWORD);
  m_password->SetMaxLength(kMaxControllerPasswordLength);
  box->Add(m_password, 0, wxEXPAND | wxALL, 8);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(box, 0, wxEXPAND | wxALL, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  m_password->SetFocus();
}

wxString CPassWordDlg::GetPassword() const { return m_password->GetValue(); }
void CPassWordDlg::SetPassword(const wxString& text) {
  // SetMaxLength limits typing only, so text set from code is cut here to the same length.
  // ChangeValue sends no text event.
  m_password->ChangeValue(text.Left(kMaxControllerPasswordLength));
}

bool g_fAskControllerPassword(const wxString& kindName, wxString* entered) {
  CPassWordDlg dialog(kindName, nullptr);
  // On cancel the caller's string stays untouched.
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return false;
  *entered = dialog.GetPassword();
  return true;
}
