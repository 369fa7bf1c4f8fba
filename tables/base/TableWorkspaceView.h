// The base of the views whose window is a grid table: the main frame finds
// them by this class and commits an open cell edit before it saves,
// compiles or closes.
#pragma once
#include "app/childframe/WorkspaceView.h"
#include "tables/base/TableView.h"

class CWindowMessageEvent;
class wxGrid;
class wxTextCtrl;

class CTableWorkspaceView : public CWorkspaceView {
 public:
  CTableWorkspaceView();

  // The table's logic; null before the window exists.
  virtual CTableView* GetTable() = 0;
  // Ends an open cell editor, keeping what was typed.
  void CommitCellEdit() {
    if (CTableView* table = GetTable()) table->GetGrid().CommitEdit();
  }
  bool OnClose(bool deleteWindow) override {
    CommitCellEdit();
    return CWorkspaceView::OnClose(deleteWindow);
  }

 protected:
  // Edit > Undo, Redo, Select All, Copy, Cut, Delete, Paste (on the open
  // cell editor's text while there is one), Find, Replace and Go To on the
  // table in `grid`; false for other commands.
  bool RunEditCommand(int id, wxGrid* grid);
  // The find sheet's request (WM_FIND_REQUEST) on the table.
  void OnFindRequest(CWindowMessageEvent& event);
  // Pops up context menu `menuId` at a point of the grid; its commands go
  // through the frame's routing, as the menu bar's do.
  static void PopupTableMenu(int menuId, wxGrid* grid, const wxPoint& at);
  // The open cell editor's text control; null when no cell is being edited
  // or its editor is a list.
  static wxTextCtrl* EditorText(wxGrid* grid);
  // File > Print and Print Preview of the table, the project and program
  // names above; `widths` as g_fPrintTable takes them.
  void PrintTable(wxWindow* grid, bool preview, const std::vector<int>& widths);
};
