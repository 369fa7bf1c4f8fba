// The base of the views of read-only tables (cross reference, element
// usage): their grid window in the child frame, copy, select all, find,
// go to line and printing; editing commands stay disabled. The derived view
// builds its table logic and adds its own commands.
#pragma once
#include <wx/weakref.h>

#include <memory>
#include <vector>

#include "tables/base/TableGridWindow.h"
#include "tables/base/TableWorkspaceView.h"

class CAppServices;
class CDataManageCenter;

class CReadOnlyTableWorkspaceView : public CTableWorkspaceView {
 public:
  CReadOnlyTableWorkspaceView();
  ~CReadOnlyTableWorkspaceView() override;

  CTableView* GetTable() override { return m_table.get(); }
  CTableGridWindow* GetGridWindow() const { return m_grid; }
  // Builds the grid inside `parent` (the child frame, or a test window).
  wxWindow* CreateGridWindow(wxWindow* parent);

 protected:
  wxWindow* CreateViewWindow(wxWindow* parent) override { return CreateGridWindow(parent); }
  // The open project's services and data; null without a project.
  static CAppServices* Services();
  static CDataManageCenter* DataCenter();
  // Opens a program of the project and places its editor (GotoPosition).
  static bool GotoProjectPosition(const wxString& path, int row, int column, int chartRow, int chartColumn);
  // Columns of the grid, the row-number column included.
  virtual int ColumnCount() const = 0;
  // The table logic over the new grid window.
  virtual std::unique_ptr<CTableView> MakeTable(CTableGridWindow& grid) = 0;
  // The table exists: the first fill.
  virtual void OnTableMade() {}
  // A double click on a cell (row and column in the table's numbering).
  virtual void OnCellDoubleClick(int, int) {}
  // Printed widths in characters, the row-number column first.
  virtual std::vector<int> PrintWidths() const = 0;
  // The context menu (popup 394 of both tables).
  void ShowContextMenu(const wxPoint& at);

  wxWeakRef<CTableGridWindow> m_grid;
  std::unique_ptr<CTableView> m_table;

 private:
  void OnEditCommand(wxCommandEvent& event);
  void OnUpdateEditCommand(wxUpdateUIEvent& event);
  void OnDoubleClick(wxGridEvent& event);
};
