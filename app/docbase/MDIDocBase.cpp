/*
 * Carries a document through opening, editing and saving, with the document host supplying its
 * file record and the program's state. Opening decrypts the file and passes the plain bytes to
 * LoadContent; saving takes the variable pane's rows back, asks SaveContent for the bytes and
 * writes them. The modified flag drives the title marker, the close prompt and the Save command,
 * so each path sets it before the title is refreshed. Derived classes supply the content through
 * the two virtual hooks.
 */
#include "app/docbase/MDIDocBase.h"

#include <sys/stat.h>
#include <wx/utils.h>

#include <cerrno>
#include <stdexcept>

#include "app/childframe/ChildFrame.h"
#include "app/childframe/LVTPaneHook.h"
#include "app/childframe/WorkspaceView.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/InstructionRules.h"
#include "platform/datamodel/Crypter.h"
#include "platform/base/FileBytes.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/SymbolNameParser.h"

wxIMPLEMENT_ABSTRACT_CLASS(CMDIDocBase, wxDocument);

CMDIDocBase::CMDIDocBase() {
  Bind(wxEVT_UPDATE_UI, &CMDIDocBase::OnUpdateFileSave, this, kFileSaveCommand);
}

namespace {
constexpr int IDS_OPEN_FAILED = 61697;      // "Failed to open document."
constexpr int IDS_SAVE_CHANGES = 61699;     // "Save changes to %1?"
constexpr int IDS_UNTITLED = 61443;         // "Untitled"
constexpr int IDS_CANNOT_WRITE = 63109;     // "The file cannot be written in, save failed: \n%s"
constexpr const char* kModifiedMarker = " *";
}  // namespace

bool g_fIsFileWritable(const wxString& path) {
  struct stat st;
  // A missing file counts as writable because saving creates it; any other failure of stat, such
  // as a folder that may not be searched, counts as not writable.
  if (stat(path.fn_str(), &st) != 0) return errno == ENOENT;
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

// The record's name wins over the argument, and the name really used becomes the base title. No
// marker is added here; that is left to UpdateModifiedTitle.
void CMDIDocBase::SetTitle(const wxString& title) {
  const wxString name = g_fDocumentHost().GetFileDisplayName(m_nFileID);
  wxDocument::SetTitle(name.empty() ? title : name);
  m_strBaseTitle = GetTitle();
}

void CMDIDocBase::SetPathName(const wxString& path) {
  if (path.empty()) return;
  // The second argument makes wxDocument tell the views about the new name.
  SetFilename(path, true);
}

void CMDIDocBase::SetFileID(int id) {
  m_nFileID = id;
  tagDocFileInfo info;
  // The pane learns the role only if it already exists when the id is set. Role 3 is no program,
  // so the pane then keeps the role it had.
  if (ILVTPane* pane = GetLVTView(); pane && g_fDocumentHost().GetFileInfo(id, &info) && info.nRole <= 2)
    pane->SetProgramRole(info.nRole);
}

// Goes from each view to its child frame and on to the frame's pane, and takes the first pane
// found. Views of other kinds and views without a frame are passed over.
ILVTPane* CMDIDocBase::GetLVTView() const {
  for (wxView* view : GetViewsVector())
    if (auto* workspace = dynamic_cast<CWorkspaceView*>(view))
      if (CChildFrame* frame = workspace->GetChildFrame())
        if (ILVTPane* pane = frame->GetLVTView()) return pane;
  return nullptr;
}

void CMDIDocBase::UpdateLVTView() {
  if (ILVTPane* pane = GetLVTView()) pane->SaveGridToData();
}

int CMDIDocBase::GetProgType() {
  tagDocFileInfo info;
  return g_fDocumentHost().GetFileInfo(m_nFileID, &info) ? info.nRole : 3;
}

// Gives 0 both for an unknown record and for a file that is not a program.
int CMDIDocBase::GetProgNumber() {
  tagDocFileInfo info;
  if (!g_fDocumentHost().GetFileInfo(m_nFileID, &info) || info.nRole == 3) return 0;
  return info.nNumber;
}

void CMDIDocBase::UpdateModifiedTitle() {
  // Covers a title that was set through wxDocument directly, before SetTitle of this class stored
  // a base.
  if (m_strBaseTitle.empty() && !GetTitle().empty()) m_strBaseTitle = GetTitle();
  if (m_strBaseTitle.empty()) return;
  // The marker is added to the base and not to the current title, so "MAIN" becomes "MAIN *" and
  // repeated calls cannot give "MAIN * *".
  const wxString title = IsModified() ? m_strBaseTitle + kModifiedMarker : m_strBaseTitle;
  if (title == GetTitle()) return;
  wxDocument::SetTitle(title);  // keeps the base title as it is
  for (wxView* view : GetViewsVector()) view->OnChangeFilename();
}

bool CMDIDocBase::OnOpenDocument(const wxString& path) {
  std::vector<uint8_t> content;
  wxString verifier;
  try {
    // Decryption comes before DeleteContents, so a result of 0 leaves the present contents alone.
    // It also returns without a message from here, unlike an exception.
    if (CCrypter::DecryptProg(path, content, PROGRAM_CIPHER_PARAM, 0, verifier) == 0) return false;
    DeleteContents();
    Modify(true);  // for the duration of the load
    wxBusyCursor wait;
    if (!content.empty()) LoadContent(content);
  } catch (const std::exception&) {
    // LoadContent can throw halfway, so whatever it had already read is dropped before the failure
    // is reported.
    DeleteContents();
    g_fMessageBox(CResString(IDS_OPEN_FAILED), MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    Modify(false);
    return false;
  }
  Modify(false);
  SetPassword(verifier);
  return true;
}

// True lets the close go on, false keeps the document open. A failed save after Yes therefore also
// stops the close, and the edits are not lost.
bool CMDIDocBase::OnSaveModified() {
  if (m_bDiscardChanges || !IsModified()) return true;
  wxString name = g_fDocumentHost().GetFileDisplayName(m_nFileID);
  if (name.empty()) name = CResString(IDS_UNTITLED);
  wxString prompt = CResString(IDS_SAVE_CHANGES);
  prompt.Replace("%1", name);
  switch (g_fMessageBoxYesNoCancel(prompt, MB_ICONQUESTION, g_fDocumentHost().GetMainWindow())) {
    case IDCANCEL:
      return false;
    case IDYES:
      return Save();
    default:
      return true;  // No: nothing is reverted
  }
}

bool CMDIDocBase::Save() {
  const wxString path = GetFilename();
  tagDocFileInfo record;
  // The project's own reason is checked before the file's mode bits, and both before
  // OnSaveDocument, so a refused save neither writes the file nor clears the modified flag.
  if (g_fDocumentHost().GetFileInfo(m_nFileID, &record) && !record.strReadOnly.empty()) {
    g_fMessageBox(record.strReadOnly, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  if (!g_fIsFileWritable(path)) {
    wxString text = CResString(IDS_CANNOT_WRITE);
    text.Replace("%s", path);
    g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
    return false;
  }
  if (!OnSaveDocument(path)) return false;
  tagDocFileInfo info;
  // Renumbering waits until the file has been written. Number 256 is kept, 257 is the first to be
  // replaced.
  if (g_fDocumentHost().GetFileInfo(m_nFileID, &info) && info.nNumber > 256)
    g_fDocumentHost().RenumberWizardProgram(m_nFileID);
  return true;
}

bool CMDIDocBase::OnSaveDocument(const wxString& path) {
  UpdateLVTView();  // a variable still being typed is saved too
  if (path.empty() || !DoSaveDocument(path)) return false;
  // The flag has to be cleared first, because UpdateModifiedTitle reads it to take the marker
  // away. After a failed write neither line runs and the document stays modified.
  Modify(false);
  UpdateModifiedTitle();
  return true;
}

bool CMDIDocBase::DoSaveDocument(const wxString& path) {
  wxString error;
  if (g_fWriteFileAtomic(path, SaveContent(), &error)) return true;
  // Saving is the user's request: a failure says why (a folder gone, a full disk).
  g_fMessageBox(error, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
  return false;
}

// Monitoring alone locks the document; online editing during monitoring opens it again.
bool CMDIDocBase::IsEditLocked() {
  return g_fDocumentHost().IsMonitoring() && !g_fDocumentHost().IsOnlineEditing();
}

bool CMDIDocBase::CanSave() { return !g_fDocumentHost().IsActionPending() && IsModified(); }

void CMDIDocBase::OnUpdateFileSave(wxUpdateUIEvent& event) { event.Enable(CanSave()); }

bool CMDIDocBase::ActivateDocFrame() {
  auto* view = dynamic_cast<CWorkspaceView*>(GetFirstView());
  CChildFrame* frame = view ? view->GetChildFrame() : nullptr;
  if (!frame) return false;
  // The host brings the window's page to the front and activates its view.
  if (IChildFrameHost* host = g_fGetChildFrameHost())
    host->ActivateChildFrame(frame);
  else
    view->Activate(true);
  return true;
}

bool CMDIDocBase::CheckInstructionAllowed(const wxString& name, int instructionClass,
                                          int elementKind, bool showBox, int context,
                                          wxString& message, const wxString& shownText) {
  const wxString code =
      g_fInstructionRefusalCode(name, instructionClass, elementKind, context, GetProgType());
  // An empty code means the instruction is allowed, and `message` is then left untouched.
  if (code.empty()) return true;
  message = g_fInstructionRefusalText(code, shownText.empty() ? name : shownText);
  if (showBox) g_fMessageBox(message, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
  return false;
}

bool g_fIsCrossRefOperand(const wxString& text) {
  // Trim changes the string in place, hence the copy; true trims the right end, false the left.
  const wxString trimmed = wxString(text).Trim(true).Trim(false);
  if (trimmed.empty()) return false;
  const int kind = CSymbolNameParser(trimmed, 0).GetSymType();
  return kind == 2 || kind == 14 || kind == 16 || kind == 18;
}

CMDIDocBase* g_fFindOpenDocument(int fileId) {
  wxDocManager* manager = wxDocManager::GetDocumentManager();
  // A document without a record has the id -1, so a negative id must not be searched for: it would
  // match the first such document.
  if (!manager || fileId < 0) return nullptr;
  for (wxDocument* doc : manager->GetDocumentsVector())
    if (auto* base = dynamic_cast<CMDIDocBase*>(doc); base && base->GetFileID() == fileId) return base;
  return nullptr;
}
