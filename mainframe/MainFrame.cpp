#include "mainframe/MainFrame.h"

#include <wx/menu.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/language/MenuBarBuilder.h"
#include "app/language/ResMenuList.h"
#include "app/startup/SplashWnd.h"
#include "app/startup/WendralApp.h"
#include "resources/ResourceModule.h"

IMainFrameAccess* g_fCreateMainFrame(wxDocManager* manager) { return new CMainFrame(manager); }

CMainFrame::CMainFrame(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, kProductName, wxDefaultPosition,
                       wxSize(1024, 720)) {
  ReloadMenuBar();
  Bind(wxEVT_MENU, &CMainFrame::OnAbout, this, ID_APP_ABOUT);
  Bind(wxEVT_MENU, &CMainFrame::OnExit, this, ID_APP_EXIT);
  Bind(wxEVT_MENU, &CMainFrame::OnRecent, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
  Bind(wxEVT_UPDATE_UI, &CMainFrame::OnUpdateRecent, this, ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST);
  CentreOnScreen();
  CSplashWnd::ShowSplashScreen(this);
}

void CMainFrame::ReloadMenuBar() {
  auto tree = g_fBuildMenuTree(*g_fGetCurrentResourceModule(), IDR_MAINFRAME);
  if (!tree) return;
  wxMenuBar* old = GetMenuBar();
  SetMenuBar(g_fBuildMenuBar(*tree));
  delete old;
  // The placeholder entry of the recent list marks where the entries go.
  m_recentMenu = nullptr;
  wxMenuItem* placeholder = GetMenuBar()->FindItem(ID_FILE_MRU_FIRST, &m_recentMenu);
  if (placeholder && m_recentMenu) {
    const auto& items = m_recentMenu->GetMenuItems();
    m_recentPosition = 0;
    for (auto node = items.GetFirst(); node && node->GetData() != placeholder; node = node->GetNext())
      ++m_recentPosition;
    m_recentPlaceholder = placeholder->GetItemLabel();
  }
  RefreshRecentMenu();
}

void CMainFrame::RefreshRecentMenu() {
  if (!m_recentMenu) return;
  for (int id = ID_FILE_MRU_FIRST; id <= ID_FILE_MRU_LAST; ++id)
    if (m_recentMenu->FindItem(id)) m_recentMenu->Destroy(id);
  const auto& entries = wxGetApp().GetRecentProjects().Entries();
  if (entries.empty()) {
    m_recentMenu->Insert(m_recentPosition, ID_FILE_MRU_FIRST, m_recentPlaceholder);
    return;
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    m_recentMenu->Insert(m_recentPosition + i, ID_FILE_MRU_FIRST + static_cast<int>(i),
                         wxString::Format("&%zu %s", i + 1, entries[i]));
}

void CMainFrame::OnAbout(wxCommandEvent&) { wxGetApp().OnAppAbout(); }

void CMainFrame::OnExit(wxCommandEvent&) { Close(); }

void CMainFrame::OnRecent(wxCommandEvent& event) { wxGetApp().OnOpenRecentFile(event.GetId()); }

void CMainFrame::OnUpdateRecent(wxUpdateUIEvent& event) {
  const bool hasEntries = !wxGetApp().GetRecentProjects().Entries().empty();
  event.Enable(hasEntries && !IsBusy());
}
