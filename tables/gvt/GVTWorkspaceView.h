// The global variable table's view: its grid window in the child frame, the
// edit, row, find, print and spreadsheet commands, the context menu, and the
// edit lock while monitoring or editing online.
#pragma once
#include <wx/weakref.h>

#include <memory>

#include "tables/base/TableGridWindow.h"
#include "tables/base/TableWorkspaceView.h"
#include "tables/gvt/GVTView.h"

class CGVTWorkspaceView : public CTableWorkspaceView {
 public:
  CGVTWorkspaceView();
  ~CGVTWorkspaceView() override;

  int GetViewKind() const override { return 3; }
  CTableView* GetTable() override { return m_table.get(); }
  CGVTView* GetGVTTable() { return m_table.get(); }
  CTableGridWindow* GetGridWindow() const { return m_grid; }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  // A CGlobalListChangedHint: the list changed outside the window.
  void OnUpdate(wxView* sender, wxObject* hint) override;
  void SetMonitorState(bool on);
  void SetOnlineEditState(int mode);
  // Builds the grid inside `parent` (the child frame, or a test window).
  wxWindow* CreateGridWindow(wxWindow* parent);
  // Loads the project's list into the grid again.
  void Refill();

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateGridWindow(parent); }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void ShowContextMenu(const wxPoint& at);
  void ExportFile();
  void ImportFile();
  void Print(bool preview);

  // The window may go before the view (its frame deleted first).
  wxWeakRef<CTableGridWindow> m_grid;
  std::unique_ptr<CGVTView> m_table;
};
