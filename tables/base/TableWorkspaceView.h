// The base of the views whose window is a grid table: the main frame finds
// them by this class and commits an open cell edit before it saves,
// compiles or closes.
#pragma once
#include "app/childframe/WorkspaceView.h"
#include "tables/base/TableView.h"

class CTableWorkspaceView : public CWorkspaceView {
 public:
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
};
