#include "editors/text/TextDoc.h"

#include "editors/text/ZRDTextCtrl.h"
#include "platform/datamodel/TextBaseData.h"

bool CTextDoc::IsModified() const {
  if (m_data && m_data->GetEncryptFlag()) return false;
  return IsTextModified();
}

bool CTextDoc::SetMonitorMode(int mode) {
  if (!CMDIDocBase::SetMonitorMode(mode)) return false;
  ApplyEditLock();
  return true;
}

bool CTextDoc::SetOnlineEditMode(int mode) {
  if (!CMDIDocBase::SetOnlineEditMode(mode)) return false;
  ApplyEditLock();
  return true;
}

void CTextDoc::ApplyEditLock() {
  if (CZRDTextCtrl* editor = GetEditWnd()) editor->SetEditReadOnly(IsEditLocked() || IsEncrypted());
}

void CTextDoc::SetPassword(const wxString& verifier) {
  if (m_data) m_data->SetPassword(verifier);
}

bool CTextDoc::GetEncryptFlag() { return m_data && m_data->GetEncryptFlag(); }
