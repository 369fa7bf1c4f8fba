/*
 * Keeps a text program's editor in step with its document: the edit lock follows monitoring,
 * online editing and protection, and line markers are carried between the control and the stored
 * data.
 */
#include "editors/text/TextDoc.h"

#include "editors/text/ZRDTextCtrl.h"
#include "platform/datamodel/TextBaseData.h"

bool CTextDoc::IsModified() const {
  if (m_data && m_data->GetEncryptFlag()) return false;
  return IsTextModified();
}

bool CTextDoc::SetMonitorMode(int mode) {
  // A refused mode leaves the editor's lock as it was.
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

// Needs m_data to be set. Stored markers outside the text or of an unknown type are passed over.
void CTextDoc::RestoreMarkers(CZRDTextCtrl* editor, int bookmarkType, int errorType) {
  const int lines = editor->GetLineCount();
  for (int i = 0; i < m_data->MarkerCount(); ++i) {
    int line = 0, type = 0;
    if (!m_data->GetMarker(i, &line, &type) || line < 0 || line >= lines) continue;
    const int marker = type == bookmarkType ? kBookmarkMarker : type == errorType ? kErrorMarker : -1;
    // Scintilla would keep a second copy of the same marker, and deleting one would leave the
    // other.
    if (marker < 0 || (editor->MarkerGet(line) & (1 << marker))) continue;
    editor->AddLineMarker(line, marker);
  }
}

void CTextDoc::StoreMarkers(CZRDTextCtrl* editor, int bookmarkType, int errorType) {
  m_data->CleanMarker();
  constexpr int kBoth = kBookmarkMask | kErrorMask;
  // MarkerNext returns -1 after the last match. A line with both marks is stored twice, once per
  // type.
  for (int line = editor->MarkerNext(0, kBoth); line >= 0; line = editor->MarkerNext(line + 1, kBoth)) {
    const int mask = editor->MarkerGet(line);
    if (mask & kBookmarkMask) m_data->AddMarker(line, bookmarkType);
    if (mask & kErrorMask) m_data->AddMarker(line, errorType);
  }
}
