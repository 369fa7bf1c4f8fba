// The element monitor table's view: its grid in the child frame, the edit,
// row, fill, find, print, spreadsheet and Debug commands, and the context
// menu. Its edits mark the document modified.
#pragma once
#include <wx/weakref.h>

#include <memory>

#include "tables/ElemMonWindow.h"
#include "tables/base/TableWorkspaceView.h"
#include "tables/mon/ElemMonTable.h"
#include "tables/mon/ElemMonTableGrid.h"

class CElemMonTableView : public CTableWorkspaceView {
 public:
  CElemMonTableView();
  ~CElemMonTableView() override;

  int GetViewKind() const override;
  CTableView* GetTable() override { return m_table.get(); }
  CElemMonTable* GetMonTable() const { return m_table.get(); }
  CElemMonTableGrid* GetWindow() const { return m_grid; }
  CElemMonSheet* GetSheet() const { return m_table ? &m_table->GetSheet() : nullptr; }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  void SetMonitorMode(bool on);
  // Builds the grid inside `parent` (the child frame, or a test window).
  wxWindow* CreateTableWindow(wxWindow* parent);
  // A command of the menu bar or the context menu, and whether it applies now.
  void RunCommand(int id);
  bool IsCommandEnabled(int id) const;

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateTableWindow(parent); }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  // The sheet reads the frame's context (model, force table, symbols) anew.
  void RefreshContext();
  void OnSelectCell(wxGridEvent& event);
  void OnDoubleClick(wxGridEvent& event);
  void OnRowsMoved(wxScrollWinEvent& event);
  void OnResized(wxSizeEvent& event);
  void ExportFile();
  void ImportFile();
  void Print(bool preview);

  std::unique_ptr<IElemCommandSender> m_sender;
  // The window may go before the view (its frame deleted first).
  wxWeakRef<CElemMonTableGrid> m_grid;
  std::unique_ptr<CElemMonTable> m_table;
};

// What the table's grid asks of the main frame (its batch context, Unforce
// All, Read All Forced), installed by the frame with its monitor pane.
void g_fSetElemMonTableHooks(const CElemMonWindow::Hooks& hooks);
const CElemMonWindow::Hooks& g_fGetElemMonTableHooks();
