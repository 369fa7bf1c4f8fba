/*
 * Guards a destructive command with a code that the user must copy by hand. The code is made once
 * per dialog and shown in large type, and TryAccept compares it with the typed text.
 * g_fConfirmDestructiveCommand turns the modal result into a yes or no for the caller.
 */
#include "online/ValidateDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "online/ControllerPasswordCheck.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/common/EndDialog.h"

CValidateDlg::CValidateDlg(bool card, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(65229)), m_strCode(g_fNewConfirmationCode()) {
  auto* warning = new wxStaticText(this, wxID_ANY, CResString(card ? 65230 : 65231));
  // Wrapped before SetSizerAndFit, so that the dialog's height allows for the broken lines.
  warning->Wrap(GetCharWidth() * 50);
  auto* code = new wxStaticText(this, wxID_ANY, m_strCode);
  code->SetFont(code->GetFont().Bold().Larger());
  m_typed = new wxTextCtrl(this, wxID_ANY);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(warning, 0, wxEXPAND | wxALL, 10);
  sizer->Add(code, 0, wxALIGN_CENTER_HORIZONTAL | wxLEFT | wxRIGHT, 10);
  sizer->Add(m_typed, 0, wxEXPAND | wxALL, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryAccept(); }, wxID_OK);
}

void CValidateDlg::SetTyped(const wxString& text) { m_typed->ChangeValue(text); }

bool CValidateDlg::TryAccept() {
  // The comparison is exact, including case and spaces. After a mismatch the dialog stays open
  // with the same code.
  if (m_typed->GetValue() != m_strCode) {
    g_fMessageBox(CResString(62775), MB_ICONWARNING);
    return false;
  }
  g_fEndDialog(*this, wxID_OK);
  return true;
}

bool g_fConfirmDestructiveCommand(bool card) {
  CValidateDlg dialog(card, nullptr);
  // Cancelling or closing the dialog gives another result than wxID_OK and so counts as a refusal.
  return g_fUserInteraction().RunModal(dialog) == wxID_OK;
}
