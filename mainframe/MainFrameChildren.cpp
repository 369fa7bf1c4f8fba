// The main frame's child windows: one notebook page per open document, the
// lookups by file id, and what the frame asks of every open document.
#include <wx/aui/auibook.h>
#include <wx/docview.h>
#include <wx/menu.h>

#include <iterator>

#include "app/childframe/ChildFrame.h"
#include "app/childframe/WorkspaceView.h"
#include "app/common/IconBundle.h"
#include "app/docbase/MDIDocBase.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "app/services/AppServices.h"
#include "app/startup/DocTemplates.h"
#include "app/tree/WorkspaceBar.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/HelpKeyword.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "mainframe/instructions/InstructionBar.h"
#include "mainframe/instructions/InstructionTreeContent.h"
#include "platform/base/FileTypes.h"
#include "resources/ResourceModule.h"

namespace {
constexpr int IDR_TAB_MENU = 247;
}  // namespace

// The notebook is the parent, but the frame is not a page yet. ActivateChildFrame adds it on first
// activation.
CChildFrame* CMainFrame::CreateChildFrame(CWorkspaceView* view, bool programLayout) {
  return new CChildFrame(m_notebook, view, programLayout);
}

// Brings a frame to the front and adds its page if it has none. The order matters: the page must
// exist before it can be selected, and the view is activated after that.
void CMainFrame::ActivateChildFrame(CChildFrame* frame) {
  if (!frame) return;
  int index = m_notebook->GetPageIndex(frame);
  // First activation: the tab takes the document's title, or stays blank while the view has no
  // document. The index is read again because the one above was wxNOT_FOUND.
  if (index == wxNOT_FOUND) {
    wxView* view = frame->GetProgramView();
    const wxString title = view && view->GetDocument() ? view->GetDocument()->GetTitle() : wxString();
    m_notebook->AddPage(frame, title, true);
    index = m_notebook->GetPageIndex(frame);
  }
  if (m_notebook->GetSelection() != index) m_notebook->SetSelection(index);
  if (frame->GetProgramView()) frame->GetProgramView()->Activate(true);
  // Not from inside the menu handler that may have caused this.
  CallAfter(&CMainFrame::UpdateMenuForActiveChild);
}

void CMainFrame::RefreshChildTitle(CChildFrame* frame) {
  const int index = m_notebook->GetPageIndex(frame);
  wxView* view = frame->GetProgramView();
  if (index != wxNOT_FOUND && view && view->GetDocument())
    m_notebook->SetPageText(index, view->GetDocument()->GetTitle());
}

// A frame that is a page must go through the notebook, which removes the tab and destroys the
// window together. A frame that was never added is destroyed directly.
void CMainFrame::DestroyChildFrame(CChildFrame* frame) {
  const int index = m_notebook->GetPageIndex(frame);
  if (index != wxNOT_FOUND)
    m_notebook->DeletePage(index);
  else
    frame->Destroy();
  CallAfter(&CMainFrame::UpdateMenuForActiveChild);
  OnActiveDocChanged();
}

// Null when the notebook does not exist yet, when no page is selected, or when the selected page
// is not a CChildFrame. The other methods that ask for the active document or view kind build on
// this and pass the null case on.
CChildFrame* CMainFrame::GetActiveChild() const {
  if (!m_notebook) return nullptr;
  const int index = m_notebook->GetSelection();
  return index == wxNOT_FOUND ? nullptr : dynamic_cast<CChildFrame*>(m_notebook->GetPage(index));
}

CMDIDocBase* CMainFrame::GetActiveDocument() const {
  CChildFrame* child = GetActiveChild();
  return child ? child->GetActiveDocument() : nullptr;
}

int CMainFrame::GetActiveViewKind() const {
  CChildFrame* child = GetActiveChild();
  return child ? child->GetActiveViewKind() : VIEW_KIND_NONE;
}

bool CMainFrame::FocusActiveChild() {
  CChildFrame* child = GetActiveChild();
  if (!child) return false;
  // The editor itself, not the first control of the page (the local
  // variable table above a program).
  wxWindow* editor = child->GetViewWindow();
  (editor ? editor : child)->SetFocus();
  return true;
}

// Finds a page by the document active in it, so a document that is not the active one of its page
// is not found. With a shared id the first page in tab order wins.
CChildFrame* CMainFrame::FindChildByFileId(int fileId) const {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveDocument() && child->GetActiveFileID() == fileId) return child;
  }
  return nullptr;
}

CMDIDocBase* CMainFrame::FindDocByFileId(int fileId) const {
  CChildFrame* child = FindChildByFileId(fileId);
  return child ? child->GetActiveDocument() : nullptr;
}

void CMainFrame::CloseDocument(int fileId) {
  if (CMDIDocBase* doc = FindDocByFileId(fileId)) CloseWithoutQuestion(doc);
}

void CMainFrame::CloseWithoutQuestion(CMDIDocBase* doc) {
  // The window goes without a question, as when the file itself goes; the
  // editors keep their own change state, so the flag alone would not do.
  doc->Modify(false);
  // Must come before the close, together with the cleared flag above, so that neither the document
  // nor its editors have changes left to ask about.
  doc->DiscardChanges();
  if (m_docManager) m_docManager->CloseDocument(doc, true);
}

// Returns false when OnSaveModified refuses, and the document then stays open and unchanged by
// this method. After a yes or a no to saving, what is still marked as changed is discarded by the
// forced close.
bool CMainFrame::CloseAskingOnce(CMDIDocBase* doc) {
  // The toolkit's close asks the document again when its views go, and the
  // editors' own change state outlives the question: ask here, then close.
  if (!doc->OnSaveModified()) return false;
  CloseWithoutQuestion(doc);
  return true;
}

// Lists the names of open files whose type is at most 2, the active page first and the rest in tab
// order with wrap-around. With 4 pages and page 2 active the order is 2, 3, 0, 1. The list is
// emptied first and stays empty when no page is selected.
void CMainFrame::GetOpenProgramNames(wxArrayString& names, bool activeOnly) {
  names.clear();
  const int count = static_cast<int>(m_notebook->GetPageCount());
  const int active = m_notebook->GetSelection();
  if (active == wxNOT_FOUND) return;
  for (int step = 0; step < count; ++step) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage((active + step) % count));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    tagDocFileInfo info;
    if (doc && GetFileInfo(doc->GetFileID(), &info) && info.nType <= 2) names.Add(info.strName);
    // Leaves after the first step whether or not the active page gave a name, so activeOnly yields
    // one name at most.
    if (activeOnly) break;
  }
}

// A file that is not open has nothing to save and counts as success; callers can pass any file id.
bool CMainFrame::SaveDocIfModified(int fileId) {
  CChildFrame* child = FindChildByFileId(fileId);
  return child ? child->SaveActiveDocument() : true;
}

void CMainFrame::RefreshDocumentName(int fileId, const wxString& newPath) {
  CMDIDocBase* doc = FindDocByFileId(fileId);
  if (!doc) return;
  // The title goes back to its base form before UpdateModifiedTitle works on it, and the tab is
  // refreshed last so that it shows the finished title. An empty newPath leaves the path as it is.
  doc->SetTitle(doc->GetBaseTitle());
  if (!newPath.empty()) doc->SetPathName(newPath);
  doc->UpdateModifiedTitle();
  if (CChildFrame* child = FindChildByFileId(fileId)) RefreshChildTitle(child);
}

// Stops at the first document that fails to save and returns false. Documents saved before it stay
// saved, and those after it are not tried.
bool CMainFrame::SaveAllModified() {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc->IsModified() && !doc->Save()) return false;
  }
  return true;
}

// Closes without asking, so unsaved changes are lost; callers that want them kept must save first.
// Embedded ladders are left out of the list.
void CMainFrame::CloseAllDocuments() {
  // The documents are collected first because closing one removes its page, which would shift the
  // indexes under a running loop.
  std::vector<CMDIDocBase*> docs;
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && !doc->IsEmbeddedLadder()) docs.push_back(doc);
  }
  for (CMDIDocBase* doc : docs) CloseWithoutQuestion(doc);
}

// The asking variant: each document gets its own question, and a refusal keeps that one open while
// the loop goes on with the next. With holdCurrent the active document is left out; without it,
// current is null and excludes nothing.
void CMainFrame::CloseAllDocuments(bool holdCurrent) {
  CMDIDocBase* current = holdCurrent ? GetActiveDocument() : nullptr;
  std::vector<CMDIDocBase*> docs;
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc != current && !doc->IsEmbeddedLadder()) docs.push_back(doc);
  }
  for (CMDIDocBase* doc : docs) CloseAskingOnce(doc);
}

void CMainFrame::BroadcastMonitorMode(int mode) {
  if (!m_docManager) return;
  // Goes through the document manager's list and not the notebook pages, so documents that are not
  // the active one of a page get the mode too.
  for (wxDocument* doc : m_docManager->GetDocumentsVector())
    if (auto* base = dynamic_cast<CMDIDocBase*>(doc)) base->SetMonitorMode(mode);
  OnActiveDocChanged();
}

void CMainFrame::InvalidateLDLayouts(int how) {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveViewKind() == 1) child->GetActiveDocument()->InvalidateElements(how);
  }
}

void CMainFrame::RelayoutLDViews() {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveViewKind() == 1) child->GetActiveDocument()->OnCommentLinesChanged();
  }
}

void CMainFrame::DropInstruction(const wxString& text, int x, int y) {
  if (CMDIDocBase* doc = GetActiveDocument()) doc->DropInstruction(text, x, y);
}

bool CMainFrame::CanDropInstruction(const wxString& text, int x, int y) {
  CMDIDocBase* doc = GetActiveDocument();
  return doc && doc->CanDropInstruction(text, x, y);
}

void CMainFrame::InsertInstruction(const wxString& text) {
  if (CMDIDocBase* doc = GetActiveDocument()) doc->InsertInstruction(text);
}

void CMainFrame::ClearProjectPanes() {
  SetStatusPaneText(ID_INDICATOR_MODEL, wxString());
  m_workspaceBar->ClearProjectTree();
  m_instructionBar->Clear();
}

// Chooses the instruction set by the active view's kind. SetType is skipped when the type is
// unchanged, so switching between pages of the same kind leaves the tree alone; force sets it
// regardless.
void CMainFrame::SyncInstructionTree(bool force) {
  const int type = g_fInstructionTreeType(GetActiveViewKind());
  if (force || type != m_instructionBar->GetType()) m_instructionBar->SetType(type);
}

void CMainFrame::ShowHelpKeyword(const wxString& keyword) {
  const CWendralApp* app = mainframe_detail::App();
  g_fOpenHelp(app ? app->GetHelpFilePath() : wxString(), g_fHelpKeyword(keyword));
}

// Without an open project only the title is updated. When the model cannot be read, the status
// pane keeps its text, but the project tree is still refreshed.
void CMainFrame::RefreshProjectView() {
  if (m_services && m_services->IsProjectOpen()) {
    wxString model;
    if (m_services->GetPLCModel(&model)) {
      SetStatusPaneText(ID_INDICATOR_MODEL, model);
      // The series without a network port talk over the serial link.
      if ((model == "HX5" || model == "HX5S") && m_nLinkCode != 0 && m_nLinkCode != 1)
        ResetLinkForModel();
    }
    m_workspaceBar->RefreshProjectTree();
  }
  UpdateTitle();
}

wxDocument* CMainFrame::ActivateChildByFileId(int fileId) {
  CChildFrame* child = FindChildByFileId(fileId);
  if (!child) return nullptr;
  ActivateChildFrame(child);
  return child->GetActiveDocument();
}

// Creates the document through the template for its type, then gives it id, path and title. Null
// means there was no document manager or template, creation failed, or the file could not be
// loaded. It does not look for an open page with the same id; ActivateChildByFileId does that.
wxDocument* CMainFrame::OpenDocument(int fileId, int fileType, const wxString& path,
                                     const wxString& title) {
  CVVDocTemplate* t = m_docManager ? g_fGetDocTemplate(m_docManager, fileType) : nullptr;
  if (!t) return nullptr;
  wxDocument* doc = t->CreateDocument(wxString(), wxDOC_NEW);
  auto* base = dynamic_cast<CMDIDocBase*>(doc);
  // Covers both a failed creation, where doc is null, and a document of another class, which is
  // handed back without id, path or title.
  if (!base) return doc;
  base->SetFileID(fileId);
  if (!path.empty()) {
    // An empty path skips loading and leaves a new, empty document. If loading fails, the
    // half-made document is closed by force, so no page of it is left behind.
    if (!base->OnOpenDocument(path)) {
      m_docManager->CloseDocument(base, true);
      return nullptr;
    }
    base->SetPathName(path);
  }
  base->SetTitle(title);
  // The page may have been added while the view was being created, before the title was set, so
  // its tab text is brought up to date here.
  if (CChildFrame* child = FindChildByFileId(fileId)) RefreshChildTitle(child);
  return base;
}

// Untitled documents all get file id -1, so FindChildByFileId could return another untitled page.
// The page is therefore reached through this document's own first view.
wxDocument* CMainFrame::OpenUntitledDocument(int fileType, const wxString& title, const char* icon) {
  wxDocument* doc = OpenDocument(-1, fileType, wxString(), title);
  wxView* view = doc ? doc->GetFirstView() : nullptr;
  auto* workspaceView = dynamic_cast<CWorkspaceView*>(view);
  CChildFrame* child = workspaceView ? workspaceView->GetChildFrame() : nullptr;
  const int index = child ? m_notebook->GetPageIndex(child) : wxNOT_FOUND;
  if (index != wxNOT_FOUND) {
    m_notebook->SetPageText(index, doc->GetTitle());
    if (icon) m_notebook->SetPageBitmap(index, g_fIconBundle(icon));
  }
  return doc;
}

// Takes the ladder pair first and the chart pair second, and swaps them for a chart view. For
// example (3, 5, 2, 1) reaches a chart as (2, 1, 3, 5), meaning chart element 2, 1 and then ladder
// cell 3, 5 in it; other views get the numbers unchanged.
void CMainFrame::GoToPositionInActiveView(int a, int b, int c, int d) {
  FocusActiveChild();
  CChildFrame* child = GetActiveChild();
  auto* view = child ? dynamic_cast<CWorkspaceView*>(child->GetProgramView()) : nullptr;
  if (!view) return;
  // A position is (ladder row or text line, ladder column, chart row, chart
  // column); a chart's view takes its element first, then the ladder cell in it.
  if (view->GetViewKind() == FILE_TYPE_SFC)
    view->GoToPosition(c, d, a, b);
  else
    view->GoToPosition(a, b, c, d);
}

// Gives open documents the paths the project now holds for their ids. Documents without a file
// name, such as untitled ones, are passed over, as are ids the project cannot resolve. The result
// is true in every case, also with no project open.
bool CMainFrame::UpdateDocumentPaths() {
  if (!m_services || !m_services->IsProjectOpen()) return true;
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    wxString path;
    if (doc && !doc->GetFilename().empty() && m_services->GetFilePathById(doc->GetFileID(), &path))
      doc->SetPathName(path);
  }
  return true;
}

bool CMainFrame::HasModifiedDocuments() const {
  for (std::size_t i = 0; i < m_notebook->GetPageCount(); ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    if (doc && doc->IsModified()) return true;
  }
  return false;
}

void CMainFrame::OnNotebookPageChanged(wxAuiNotebookEvent& event) {
  // Lets the notebook's own handling and other handlers see the event as well.
  event.Skip();
  CChildFrame* child = GetActiveChild();
  if (child) child->ActivateProgramView();
  CallAfter(&CMainFrame::UpdateMenuForActiveChild);
  OnActiveDocChanged();
  // Runs after the page has changed, because the instruction type is taken from the view that is
  // active now.
  SyncInstructionTree();
}

void CMainFrame::OnNotebookPageClose(wxAuiNotebookEvent& event) {
  // The document decides; its views take the page with them. Not from here:
  // the tab bar's click handler is still running and goes on using the tab
  // bar, which the last page's removal destroys at the next idle time, and
  // the question's modal loop is such a time.
  event.Veto();
  // The window is kept, not the index, because tabs may move or close before the deferred call
  // runs. The call first looks the pointer up among the pages, which only compares it, and uses it
  // as an object only if it is still there.
  wxWindow* page = m_notebook->GetPage(event.GetSelection());
  CallAfter([this, page] {
    if (m_notebook->GetPageIndex(page) == wxNOT_FOUND) return;  // gone meanwhile
    auto* child = dynamic_cast<CChildFrame*>(page);
    CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
    // With a document the user may refuse, and the page stays. A child without a document has
    // nothing to ask about and is destroyed directly.
    if (doc) CloseAskingOnce(doc);
    else if (child) DestroyChildFrame(child);
  });
}

void CMainFrame::OnNotebookTabMenu(wxAuiNotebookEvent& event) {
  // Selects the clicked tab first, so that menu commands which act on the active child reach that
  // page and not the one that was in front.
  if (event.GetSelection() != wxNOT_FOUND) m_notebook->SetSelection(event.GetSelection());
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_TAB_MENU);
  if (!tree || tree->items.empty()) return;
  // PopupMenu does not take ownership and returns only once the menu is closed, so the menu can be
  // freed at the end of this method.
  std::unique_ptr<wxMenu> menu(g_fBuildMenu(tree->items.front()));
  PopupMenu(menu.get());
}

