/*
 * Runs the encryption or decryption of one program file from a password dialog. TryAccept checks
 * the input, changes the file on disk, updates the cross reference and then closes the unit's
 * document; after decrypting it opens the unit again. A failed step shows its message and returns
 * at once, leaving the dialog open for another try. The mode is fixed at construction and decides
 * both the layout and the path taken.
 */
#include "app/encrypt/CryptDlg.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "app/common/CommonRoutines.h"
#include "app/common/FocusOnOpen.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/docbase/MDIDocBase.h"
#include "app/encrypt/CryptCheck.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
void MarkCrossReference(CAppServices* services, const wxString& path, int encrypted) {
  CCrossRefData* crossRef = services->GetDataManageCenter()
                                ? services->GetDataManageCenter()->GetCrossRefData()
                                : nullptr;
  if (!crossRef) return;
  // Entries are found by the bare file name with its extension, so the folder is cut off first.
  crossRef->CryptChange(path.AfterLast(wxFILE_SEP_PATH), encrypted);
  const wxString file = services->GetFilePathOfType(FILE_TYPE_CROSSREF);
  if (!file.empty()) crossRef->SaveFile(file);
}
}  // namespace

CCryptDlg::CCryptDlg(CAppServices* services, const wxString& path, int fileType, int encrypt,
                     wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(encrypt ? 62903 : 62904)),
      m_services(services),
      m_strPath(path),
      m_nFileType(fileType),
      m_nMode(encrypt) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64202)), 0, wxALIGN_CENTER_VERTICAL);
  const wxSize fieldSize(GetCharWidth() * 30, -1);
  m_password = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, fieldSize, wxTE_PASSWORD);
  m_password->SetMaxLength(kMaxPasswordLength);
  grid->Add(m_password, 1, wxEXPAND);
  m_confirmLabel = new wxStaticText(this, wxID_ANY, CResString(64203));
  grid->Add(m_confirmLabel, 0, wxALIGN_CENTER_VERTICAL);
  m_confirm = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, fieldSize, wxTE_PASSWORD);
  m_confirm->SetMaxLength(kMaxPasswordLength);
  grid->Add(m_confirm, 1, wxEXPAND);
  // The confirmation controls exist in both modes, because TryAccept and SetConfirmation use them
  // without a check. They are hidden before the sizer is fitted, so they take up no room when
  // decrypting.
  if (!encrypt) {
    m_confirmLabel->Hide();
    m_confirm->Hide();
  }
  auto* text = new wxStaticText(this, wxID_ANY, CResString(encrypt ? 62838 : 62839));
  text->Wrap(360);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
  sizer->Add(text, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  Bind(wxEVT_BUTTON, &CCryptDlg::OnOK, this, wxID_OK);
  g_fFocusOnOpen(*this, m_password);
}

// The control's length limit applies to typing, so text set by code is cut here: of 20 characters
// the first 16 remain. ChangeValue sends no text event.
void CCryptDlg::SetPassword(const wxString& text) { m_password->ChangeValue(text.Left(kMaxPasswordLength)); }
void CCryptDlg::SetConfirmation(const wxString& text) { m_confirm->ChangeValue(text.Left(kMaxPasswordLength)); }
bool CCryptDlg::IsConfirmationShown() const { return m_confirm->IsShown(); }

void CCryptDlg::Tell(int messageId) { g_fMessageBox(CResString(messageId), MB_ICONWARNING, this); }

bool CCryptDlg::TryAccept() {
  const wxString password = m_password->GetValue();
  const wxString confirm = m_confirm->GetValue();
  const tagCryptRefusal refusal = g_fCheckCryptInput(m_nMode == 1, password, confirm);
  if (refusal.messageId) {
    Tell(refusal.messageId);
    // The field is recorded besides being focused, so GetFocusField can report it to a caller.
    m_focus = refusal.focus;
    (refusal.focus == CRYPT_FIELD_CONFIRM ? m_confirm : m_password)->SetFocus();
    return false;
  }
  wxBusyCursor wait;
  // If the lookup leaves this at -1, g_fFindOpenDocument finds no document and encryption goes
  // straight to the file.
  int fileId = -1;
  m_services->FindFileIdByPath(m_strPath, &fileId);
  IProjectFrame* frame = m_services->GetProjectFrame();
  if (m_nMode == 1) {
    CMDIDocBase* doc = g_fFindOpenDocument(fileId);
    // Encryption works on the file on disk, so unsaved edits must be written first. If that save
    // fails or is refused, the file has not been encrypted yet and the dialog stays open.
    if (doc && doc->IsModified() && !doc->Save()) {
      Tell(62908);
      return false;
    }
    if (!CCrypter::EncryptFile(m_strPath, password, PROGRAM_CIPHER_PARAM, 0)) {
      Tell(62909);
      return false;
    }
    MarkCrossReference(m_services, m_strPath, 1);
    // The window is closed only after the file was encrypted, so the failures above leave it open.
    if (frame) frame->CloseDocument(fileId);
    Tell(62910);
  } else {
    int match = 0;
    // Two failures are kept apart: a false result means the check itself failed, while `match` of
    // 0 means the password is wrong. Only the second puts the focus back into the password field.
    if (!CCrypter::VerifyPSW(m_strPath, password, PROGRAM_CIPHER_PARAM, match)) {
      Tell(62911);
      return false;
    }
    if (!match) {
      Tell(62842);
      m_focus = CRYPT_FIELD_PASSWORD;
      m_password->SetFocus();
      return false;
    }
    if (!CCrypter::DecryptFile(m_strPath, password, PROGRAM_CIPHER_PARAM, 0)) {
      Tell(62912);
      return false;
    }
    MarkCrossReference(m_services, m_strPath, 0);
    // The old window has to go before the unit is opened again, so that the new one is loaded from
    // the decrypted file.
    if (frame) frame->CloseDocument(fileId);
    m_services->OpenProjectFile(fileId, kOwnFileDocType);
    Tell(62913);
  }
  // EndModal is valid only for a dialog shown modally; a direct call of TryAccept on one that is
  // not shown just gets the result.
  if (IsModal()) EndModal(wxID_OK);
  return true;
}

// The event is not skipped, so the default OK handling of wxDialog does not close the dialog after
// a refusal.
void CCryptDlg::OnOK(wxCommandEvent&) { TryAccept(); }

bool g_fRunCryptDialog(CAppServices* services, const tagFileProp& record) {
  // The record's present state picks the mode: an encrypted unit is offered decryption, a plain
  // one encryption.
  CCryptDlg dialog(services, record.strPath, record.nFileType, record.bEncrypted ? 0 : 1, nullptr);
  return g_fUserInteraction().RunModal(dialog) == wxID_OK;
}
