/*
 * Lets the user pick the parts to download and the upload and clearing options. m_choices holds
 * the state: handlers first read the controls into it, apply the rules, then write it back, so
 * values and enabled states agree. The Download button runs the same rules once more, then the
 * password proof, and only then ends the dialog with wxID_OK.
 */
#include "online/DownloadDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/PasswordDlg.h"
#include "online/TransferPassword.h"
#include "platform/base/MessageBoxTypes.h"
#include "app/common/EndDialog.h"

CDownLoadDlg::CDownLoadDlg(const tagDownloadChoices& initial, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(65200)), m_choices(initial) {
  auto* parts = new wxStaticBoxSizer(wxVERTICAL, this, CResString(65215));
  wxWindow* box = parts->GetStaticBox();
  m_program = new wxCheckBox(box, wxID_ANY, CResString(65201));
  m_gvt = new wxCheckBox(box, wxID_ANY, CResString(65204));
  m_sysBlock = new wxCheckBox(box, wxID_ANY, CResString(65202));
  m_dataBlock = new wxCheckBox(box, wxID_ANY, CResString(65203));
  for (wxCheckBox* c : {m_program, m_gvt, m_sysBlock, m_dataBlock}) parts->Add(c, 0, wxALL, 4);
  const wxString enable[] = {CResString(65206), CResString(65207)};
  m_upload = new wxRadioBox(this, wxID_ANY, CResString(65212), wxDefaultPosition, wxDefaultSize, 2, enable);
  const wxString yesNo[] = {CResString(65209), CResString(65210)};
  m_clear = new wxRadioBox(this, wxID_ANY, CResString(65208), wxDefaultPosition, wxDefaultSize, 2, yesNo);
  m_download = new wxButton(this, wxID_ANY, CResString(65200));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_download, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(64404)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(parts, 0, wxEXPAND | wxALL, 10);
  sizer->Add(m_upload, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  sizer->Add(m_clear, 0, wxEXPAND | wxALL, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);
  ShowChoices();
  // The table's box and the radio boxes have no handler; the next ReadControls picks their values
  // up.
  m_program->Bind(wxEVT_CHECKBOX, &CDownLoadDlg::OnProgram, this);
  m_sysBlock->Bind(wxEVT_CHECKBOX, &CDownLoadDlg::OnPart, this);
  m_dataBlock->Bind(wxEVT_CHECKBOX, &CDownLoadDlg::OnPart, this);
  m_download->Bind(wxEVT_BUTTON, &CDownLoadDlg::OnDownload, this);
}

// Setting values from code sends no checkbox events, so this can run inside the handlers without
// calling them again.
void CDownLoadDlg::ShowChoices() {
  m_program->SetValue(m_choices.bProgram);
  m_program->Enable(m_choices.bProgramExists);
  m_gvt->SetValue(m_choices.bGVT);
  // The table goes with the program: without it the box is disabled even if the table's file
  // exists.
  m_gvt->Enable(m_choices.bProgram && m_choices.bGVTExists);
  m_sysBlock->SetValue(m_choices.bSysBlock);
  m_sysBlock->Enable(m_choices.bSysBlockExists);
  m_dataBlock->SetValue(m_choices.bDataBlock);
  m_dataBlock->Enable(m_choices.bDataBlockExists);
  // An upload mode other than 1 selects the first button, while a clear value other than 0 selects
  // the second, "no".
  m_upload->SetSelection(m_choices.nUploadMode == 1 ? 1 : 0);
  m_upload->Enable(m_choices.bUploadModeChoosable);
  m_clear->SetSelection(m_choices.nClearElements == 0 ? 0 : 1);
  m_download->Enable(g_fCanDownload(m_choices));
}

// The radio indexes are stored as they are, so the button order in the constructor must keep
// matching the meaning of 0 and 1.
void CDownLoadDlg::ReadControls() {
  m_choices.bProgram = m_program->GetValue();
  m_choices.bGVT = m_gvt->GetValue();
  m_choices.bSysBlock = m_sysBlock->GetValue();
  m_choices.bDataBlock = m_dataBlock->GetValue();
  m_choices.nUploadMode = m_upload->GetSelection();
  m_choices.nClearElements = m_clear->GetSelection();
}

void CDownLoadDlg::OnProgram(wxCommandEvent&) {
  // Reading everything first keeps edits in the other controls, which ShowChoices would otherwise
  // overwrite with old values.
  ReadControls();
  g_fChooseProgram(m_choices, m_choices.bProgram);
  ShowChoices();
}

void CDownLoadDlg::OnPart(wxCommandEvent&) {
  ReadControls();
  ShowChoices();
}

// The password comes last, so nobody is asked for it over choices that are refused. Each failure
// returns false and leaves the dialog open for another try.
bool CDownLoadDlg::TryDownload() {
  ReadControls();
  if (!g_fCanDownload(m_choices)) return false;
  // A nonzero refusal is itself the id of the message to show.
  if (const int refusal = g_fDownloadChoiceRefusal(m_choices)) {
    g_fMessageBox(CResString(refusal), MB_ICONWARNING, this);
    return false;
  }
  if (!g_fProveTransferPassword(kDownloadPasswordRoad, g_fAskControllerPassword, this)) return false;
  g_fEndDialog(*this, wxID_OK);
  return true;
}

void CDownLoadDlg::OnDownload(wxCommandEvent&) { TryDownload(); }
