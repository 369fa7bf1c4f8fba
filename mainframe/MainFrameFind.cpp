// The frame's side of the find sheet: showing it, passing its requests to
// the active view, following the active document.
#include <wx/docview.h>

#include "app/childframe/ChildFrame.h"
#include "app/docbase/MDIDocBase.h"
#include "app/find/FindReplaceDlg.h"
#include "mainframe/MainFrame.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

// Keeps the find sheet tied to the active child frame: it opens only when there is a program view,
// and replacing is disabled while the document is edit locked.
void CMainFrame::ShowFindReplace(int page) {
  CChildFrame* child = GetActiveChild();
  if (!child || !child->GetProgramView()) return;
  m_findDlg->Show(page, this);
  CMDIDocBase* doc = child->GetActiveDocument();
  m_findDlg->EnableReplace(!(doc && doc->IsEditLocked()));
}

// The request's two parameters pass through unchanged; without a program view the request is
// dropped.
void CMainFrame::OnFindRequest(CWindowMessageEvent& event) {
  CChildFrame* child = GetActiveChild();
  if (wxView* view = child ? child->GetProgramView() : nullptr)
    g_fSendWindowMessage(view, WM_FIND_REQUEST, event.GetWParam(), event.GetLParam());
}

void CMainFrame::OnActiveDocChanged() {
  CChildFrame* child = GetActiveChild();
  CMDIDocBase* doc = child ? child->GetActiveDocument() : nullptr;
  if (m_findDlg && m_findDlg->HasWindow()) {
    // A sheet left without any active document is closed, as it has nothing to search.
    if (doc) m_findDlg->EnableReplace(!doc->IsEditLocked());
    else m_findDlg->DestroyWindow();
  }
}
