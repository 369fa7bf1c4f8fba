// The main window: menu bar from menu 128 of the current language, the
// shell commands (about, exit, recent projects). Panes, toolbars and the
// status bar join with the workspace.
#pragma once
#include <wx/docview.h>

#include "app/startup/MainFrameAccess.h"

constexpr int IDR_MAINFRAME = 128;

class CMainFrame : public wxDocParentFrame, public IMainFrameAccess {
 public:
  explicit CMainFrame(wxDocManager* manager);

  // Rebuilds the menu bar from menu 128 of the current resources.
  void ReloadMenuBar();

  bool IsBusy() const override { return m_bActionPending || m_bMonitoring; }
  void RefreshRecentMenu() override;
  wxFrame* GetFrame() override { return this; }

 private:
  void OnAbout(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnRecent(wxCommandEvent& event);
  void OnUpdateRecent(wxUpdateUIEvent& event);

  bool m_bActionPending = false;
  bool m_bMonitoring = false;
  wxMenu* m_recentMenu = nullptr;  // the menu that holds the recent entries
  int m_recentPosition = -1;       // where the entries start in it
  wxString m_recentPlaceholder;    // label shown while the list is empty
};
