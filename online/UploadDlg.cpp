/*
 * Lets the user choose which parts to upload and ends with wxID_OK only after the upload password
 * was proven. The check boxes drive the Upload button through OnPart, and TryUpload tests the same
 * choice again before it contacts the controller. The caller takes the choice from Parts().
 */
#include "online/UploadDlg.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>

#include "app/common/ResString.h"
#include "online/PasswordDlg.h"
#include "online/TransferPassword.h"
#include "app/common/EndDialog.h"

CUpLoadDlg::CUpLoadDlg(wxWindow* parent) : wxDialog(parent, wxID_ANY, CResString(65205)) {
  auto* parts = new wxStaticBoxSizer(wxVERTICAL, this, CResString(65215));
  // The check boxes are children of the static box, as wxWidgets advises for controls laid out
  // inside one.
  wxWindow* box = parts->GetStaticBox();
  m_program = new wxCheckBox(box, wxID_ANY, CResString(65201));
  m_sysBlock = new wxCheckBox(box, wxID_ANY, CResString(65213));
  m_dataBlock = new wxCheckBox(box, wxID_ANY, CResString(65214));
  for (wxCheckBox* c : {m_program, m_sysBlock, m_dataBlock}) {
    c->SetValue(true);
    parts->Add(c, 0, wxALL, 4);
    c->Bind(wxEVT_CHECKBOX, &CUpLoadDlg::OnPart, this);
  }
  // The button has no standard id, so wxDialog does not close on it by itself; TryUpload decides.
  m_upload = new wxButton(this, wxID_ANY, CResString(65205));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  buttons->Add(m_upload, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(64404)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(parts, 0, wxEXPAND | wxALL, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);
  m_upload->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryUpload(); });
}

tagTransferParts CUpLoadDlg::Parts() const {
  tagTransferParts parts;
  parts.bProgram = m_program->GetValue();
  // Set without a check box, so bGVT says nothing about whether the user chose something; the
  // tests below leave it out.
  parts.bGVT = true;
  parts.bSysBlock = m_sysBlock->GetValue();
  parts.bDataBlock = m_dataBlock->GetValue();
  return parts;
}

void CUpLoadDlg::OnPart(wxCommandEvent&) {
  // At least one box must be ticked, because the global variables alone are not offered as an
  // upload.
  m_upload->Enable(m_program->GetValue() || m_sysBlock->GetValue() || m_dataBlock->GetValue());
}

bool CUpLoadDlg::TryUpload() {
  const tagTransferParts parts = Parts();
  // Repeated from OnPart because TryUpload is public and can be called without the button.
  if (!parts.bProgram && !parts.bSysBlock && !parts.bDataBlock) return false;
  if (!g_fProveTransferPassword(kUploadPasswordRoad, g_fAskControllerPassword, this)) return false;
  g_fEndDialog(*this, wxID_OK);
  return true;
}
