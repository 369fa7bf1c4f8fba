// The element monitor table's view: the monitor grid (the pane's twin)
// over the document's rows in a child frame. Its edits mark the document
// modified; the menu bar's commands reach the grid's own.
#pragma once
#include <wx/weakref.h>

#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "tables/ElemMonWindow.h"

class CElemMonTableView : public CWorkspaceView {
 public:
  CElemMonTableView();
  ~CElemMonTableView() override;

  int GetViewKind() const override;
  CElemMonWindow* GetWindow() const { return m_window; }
  CElemMonSheet* GetSheet() const { return m_window ? &m_window->GetSheet() : nullptr; }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  bool OnClose(bool deleteWindow) override;
  void SetMonitorMode(bool on);
  // Builds the grid inside `parent` (the child frame, or a test window).
  wxWindow* CreateTableWindow(wxWindow* parent);

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateTableWindow(parent); }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void ExportFile();
  void ImportFile();

  std::unique_ptr<IElemCommandSender> m_sender;
  wxWeakRef<CElemMonWindow> m_window;
};

// What the table's grid asks of the main frame (its batch context, Unforce
// All, Read All Forced), installed by the frame with its monitor pane.
void g_fSetElemMonTableHooks(const CElemMonWindow::Hooks& hooks);
const CElemMonWindow::Hooks& g_fGetElemMonTableHooks();
