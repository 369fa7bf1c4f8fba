/*
 * Collects an old password, a new one and its confirmation, and hands them to
 * g_fSetControllerPassword, which does the checking, the sending and the message boxes. TryAccept
 * reads the refusal that comes back and either keeps the dialog open or ends it.
 */
#include "online/SetPasswordDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/ResString.h"
#include "online/SetPasswordRoad.h"
#include "app/common/EndDialog.h"

// An out-of-range kind is stored as 0, matching the fallback of g_fPasswordKindInfo, so title and
// command agree: kind 7 shows and sets kind 0.
CSetPassWordDlg::CSetPassWordDlg(int kind, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(g_fPasswordKindInfo(kind).nTitleId)),
      m_nKind(kind >= 0 && kind < 5 ? kind : 0) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  auto field = [&](int labelId) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(labelId)), 0, wxALIGN_CENTER_VERTICAL);
    auto* text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(GetCharWidth() * 24, -1),
                                wxTE_PASSWORD);
    text->SetMaxLength(kMaxControllerPasswordLength);
    grid->Add(text, 1, wxEXPAND);
    return text;
  };
  m_old = field(65226);
  m_new = field(65227);
  m_confirm = field(65228);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // The handler does not call Skip, so wxDialog's own OK handling cannot close the dialog after a
  // refusal.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryAccept(); }, wxID_OK);
}

void CSetPassWordDlg::SetTexts(const wxString& oldPassword, const wxString& newPassword, const wxString& confirm) {
  m_old->ChangeValue(oldPassword);
  m_new->ChangeValue(newPassword);
  m_confirm->ChangeValue(confirm);
}

bool CSetPassWordDlg::TryAccept() {
  const tagPasswordSetting s =
      g_fSetControllerPassword(m_nKind, m_old->GetValue(), m_new->GetValue(), m_confirm->GetValue(), this);
  // Both parts count: declining to remove the password gives a focus field with message id 0.
  if (s.refusal.messageId || s.refusal.focus != PASSWORD_FIELD_NONE) {
    (s.refusal.focus == PASSWORD_FIELD_CONFIRM ? m_confirm : m_new)->SetFocus();
    return false;
  }
  g_fEndDialog(*this, wxID_OK);
  return true;
}
