/*
 * Ties a view to its child frame from creation to deletion, through one process-wide host that
 * makes and destroys the frames. OnCreate puts the view's window into the frame and publishes its
 * table before the frame comes forward. Without a host m_childFrame stays null, which the later
 * steps check.
 */
#include "app/childframe/WorkspaceView.h"

#include "app/childframe/ChildFrame.h"

namespace {
IChildFrameHost* g_childFrameHost = nullptr;
}  // namespace

void g_fSetChildFrameHost(IChildFrameHost* host) { g_childFrameHost = host; }
IChildFrameHost* g_fGetChildFrameHost() { return g_childFrameHost; }

bool CWorkspaceView::OnCreate(wxDocument* doc, long flags) {
  if (!wxView::OnCreate(doc, flags)) return false;
  if (!g_childFrameHost) return true;  // headless: a view without a window
  m_childFrame = g_childFrameHost->CreateChildFrame(this, g_fIsProgramViewKind(GetViewKind()));
  if (!m_childFrame) return false;
  SetFrame(m_childFrame);
  m_childFrame->SetViewWindow(CreateViewWindow(m_childFrame->GetViewParent()));
  m_childFrame->OnProgramViewActivated();
  g_childFrameHost->ActivateChildFrame(m_childFrame);
  return true;
}

bool CWorkspaceView::OnClose(bool) { return true; }

void CWorkspaceView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  wxView::OnActivateView(activate, activeView, deactiveView);
  if (activate && m_childFrame) m_childFrame->OnProgramViewActivated();
}

void CWorkspaceView::OnChangeFilename() {
  if (m_childFrame && g_childFrameHost) g_childFrameHost->RefreshChildTitle(m_childFrame);
}

CWorkspaceView::~CWorkspaceView() {
  // The derived view is already gone here, so GetViewKind must not be called; OnProgramViewClosing
  // works from its remembered pointer alone.
  if (m_childFrame) {
    m_childFrame->OnProgramViewClosing();
    m_childFrame->DetachView();
    if (g_childFrameHost) g_childFrameHost->DestroyChildFrame(m_childFrame);
  }
}
