/*
 * Carries an instruction list between m_data and the editor, keeps protected units unchanged and
 * renews the cross reference. Opening exchanges the text, clears the modified states and then
 * either locks the editor or picks the addressing way. Saving takes the way and the text from the
 * editor, writes the file and renews the cross reference last. Without an editor the data alone is
 * loaded and saved.
 */
#include "editors/text/ILDoc.h"

#include <wx/filename.h>

#include <stdexcept>

#include "app/crossref/UnitCrossRef.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/crossref/ILCrossRef.h"
#include "app/services/AppServices.h"
#include "editors/text/ILTextCtrl.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

wxIMPLEMENT_DYNAMIC_CLASS(CILDoc, CTextDoc);

namespace {
constexpr int IDS_PROGRAM_ENCRYPTED = 62841;
}

CILDoc::CILDoc() { SetData(&m_data); }

CILDoc::~CILDoc() {
  if (m_editor) m_editor->SetDocument(nullptr);
}

void CILDoc::AttachEditor(CILTextCtrl* editor, IILViewLink* view) {
  m_editor = editor;
  m_view = view;
}

CZRDTextCtrl* CILDoc::GetEditWnd() const { return m_editor; }

bool CILDoc::DeleteContents() {
  if (m_editor) {
    wxBusyCursor wait;
    m_editor->SetTextQuietly(wxString());
    m_editor->EmptyUndoBuffer();
  }
  return CTextDoc::DeleteContents();
}

void CILDoc::LoadContent(const std::vector<uint8_t>& content) {
  if (!m_data.LoadFromBytes(content)) throw std::runtime_error(m_data.GetErrorText().utf8_string());
}

bool CILDoc::OnOpenDocument(const wxString& path) {
  if (!CTextDoc::OnOpenDocument(path)) return false;
  const bool encrypted = IsEncrypted();
  ExchangeText(true, encrypted);
  if (m_editor) m_editor->SetModifyState(false);
  Modify(false);
  if (encrypted) {
    ApplyEditLock();
  } else if (m_editor) {
    int showSymbol = 0;
    CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
    // Any stored number other than 0 becomes 1, so that it compares properly with the data's
    // addressing way: a stored 5 counts as 1, and a text in way 0 is then switched.
    showSymbol = showSymbol ? 1 : 0;
    // The text is in the stored way until a switch succeeds.
    m_editor->SetAddressingWayFlag(m_data.GetAddressWay());
    if (showSymbol != m_data.GetAddressWay()) m_editor->SetAddressingWay(showSymbol);
  }
  // Comes after the addressing switch, so the title shows whatever modified state the switch left.
  UpdateModifiedTitle();
  // During a conversion the cross reference is renewed on opening too, without waiting for a save.
  if (g_fDocumentHost().IsConverting()) RefreshCrossRef(path);
  return true;
}

void CILDoc::ExchangeText(bool load, bool encrypted) {
  if (!m_editor) return;
  if (load) {
    if (encrypted) {
      // The editor holds just the notice while m_data keeps the real program. The notice must not
      // flow back, which the encryption test in the save direction prevents.
      m_editor->SetTextQuietly(CResString(IDS_PROGRAM_ENCRYPTED));
      m_editor->EmptyUndoBuffer();
      m_editor->SetEditReadOnly(true);
      return;
    }
    m_editor->SetTextQuietly(m_data.GetText());
    m_editor->EmptyUndoBuffer();
    m_editor->UpdateLineNumberMargin();
    // Data of another version shows its text, but its stored bookmarks and error marks are not
    // restored.
    if (!m_data.IsCurrentVersion()) return;
    RestoreMarkers(m_editor, kBookmarkMarker, kErrorMarker);
    return;
  }
  // The program text of a protected unit stays as it was loaded.
  if (IsEncrypted()) return;
  // Checking the caret's line may rewrite it, so this comes before the text and the markers are
  // taken.
  m_editor->CheckLine(m_editor->GetCurrentLine(), true);
  m_data.SetText(m_editor->GetText());
  StoreMarkers(m_editor, kBookmarkMarker, kErrorMarker);
}

bool CILDoc::DoSaveDocument(const wxString& path) {
  if (m_editor && !IsEncrypted()) {
    // The way is recorded together with the text written in it, so the next opening knows how to
    // read the text. For a protected unit both are skipped.
    m_data.SetAddressWay(m_editor->GetAddressingWay(), nullptr, false);
    ExchangeText(false, false);
  }
  if (!m_data.SaveFile(path)) {
    g_fMessageBox(m_data.GetErrorText(), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  if (m_editor) m_editor->SetModifyState(false);
  // Runs only once the file is written; a failed save returns earlier and leaves the cross
  // reference alone.
  RefreshCrossRef(path);
  return true;
}

void CILDoc::RefreshCrossRef(const wxString& path) {
  g_fRenewUnitCrossRef(g_fDocumentHost().GetServices(), path,
                       [this](CCrossRefData* data, const wxString& file, ICompileExecuter* verifier,
                              const CGVTList* globals) {
                         g_fAddILToCrossRef(&m_data, file, data, verifier, globals);
                       });
}

bool CILDoc::IsTextModified() const {
  return wxDocument::IsModified() || (m_editor && m_editor->CountsAsModified());
}

void CILDoc::SetAddressingWay(int way) {
  if (m_editor) m_editor->SetAddressingWay(way);
}

void CILDoc::DropInstruction(const wxString& name, int x, int y) {
  // The drop point only decides whether the drop is accepted: the instruction goes in at the
  // caret, not under the mouse.
  if (IsEditLocked() || !m_view || !m_editor) return;
  if (m_view->CanDropAt(wxPoint(x, y))) m_editor->InsertInstructionAtCaret(name);
}

void CILDoc::InsertInstruction(const wxString& name) {
  if (!IsEditLocked() && m_editor) m_editor->InsertInstructionAtCaret(name);
}

bool CILDoc::CanDropInstruction(const wxString&, int x, int y) {
  // The answer depends on the lock and the screen point; the instruction's name plays no part.
  if (IsEditLocked() || !m_view) return false;
  return m_view->CanDropAt(wxPoint(x, y));
}

void CILDoc::PrintPreview() {
  if (m_view) m_view->PrintPreview();
}

void CILDoc::Print() {
  if (m_view) m_view->Print();
}
