/*
 * Carries the data block's text between m_data and the attached editor control. ExchangeText does
 * the copying both ways: opening pushes the loaded text into the editor, saving pulls it back
 * before the file is written. Without an editor the exchange does nothing and m_data alone is
 * loaded and saved.
 */
#include "editors/text/DBDoc.h"

#include <stdexcept>

#include "app/common/CommonRoutines.h"
#include "editors/text/DBTextCtrl.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDBDoc, CTextDoc);

CDBDoc::CDBDoc() { SetData(&m_data); }

CDBDoc::~CDBDoc() {
  if (m_editor) m_editor->SetDocument(nullptr);
}

void CDBDoc::AttachEditor(CDBTextCtrl* editor, IDBViewLink* view) {
  m_editor = editor;
  m_view = view;
}

CZRDTextCtrl* CDBDoc::GetEditWnd() const { return m_editor; }

bool CDBDoc::IsEditLocked() {
  return g_fDocumentHost().IsMonitoring() || g_fDocumentHost().IsOnlineEditing();
}

// The undo buffer goes with the text, otherwise Undo could bring back the contents of the block
// that was just closed.
bool CDBDoc::DeleteContents() {
  if (m_editor) {
    m_editor->SetTextQuietly(wxString());
    m_editor->EmptyUndoBuffer();
  }
  return CTextDoc::DeleteContents();
}

// There is no return value to report a refused file, so the error text travels in the exception.
void CDBDoc::LoadContent(const std::vector<uint8_t>& content) {
  if (!m_data.LoadFromBytes(content)) throw std::runtime_error(m_data.GetErrorText().utf8_string());
}

bool CDBDoc::OnOpenDocument(const wxString& path) {
  if (!CTextDoc::OnOpenDocument(path)) return false;
  ExchangeText(true, false);
  if (m_editor) m_editor->SetModifyState(false);
  Modify(false);
  ApplyEditLock();
  UpdateModifiedTitle();
  return true;
}

void CDBDoc::ExchangeText(bool load, bool) {
  if (!m_editor) return;
  if (load) {
    m_editor->SetTextQuietly(m_data.GetText());
    m_editor->EmptyUndoBuffer();
    m_editor->UpdateLineNumberMargin();
    RestoreMarkers(m_editor, MARKER_BOOKMARK, MARKER_ERROR);
    return;
  }
  // The caret's line is checked before the text is read, so a rewrite by the check is part of what
  // gets saved.
  m_editor->CheckLine(m_editor->GetCurrentLine(), true);
  m_data.SetText(m_editor->GetText());
  StoreMarkers(m_editor, MARKER_BOOKMARK, MARKER_ERROR);
}

bool CDBDoc::DoSaveDocument(const wxString& path) {
  ExchangeText(false, false);
  if (!m_data.SaveFile(path)) {
    g_fMessageBox(m_data.GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  // Reached only after a successful write; a failed save leaves the editor marked as modified.
  if (m_editor) m_editor->SetModifyState(false);
  return true;
}

bool CDBDoc::IsTextModified() const {
  return wxDocument::IsModified() || (m_editor && m_editor->CountsAsModified());
}

void CDBDoc::PrintPreview() {
  if (m_view) m_view->PrintPreview();
}

void CDBDoc::Print() {
  if (m_view) m_view->Print();
}
