// The cross-reference table's window: the read-only grid over the project's
// cross reference, refilled whenever it becomes active; a double click or
// Element Positioning opens the use, Renew rebuilds the cross reference.
#pragma once
#include "tables/base/ReadOnlyTableWorkspaceView.h"
#include "tables/crossref/CrossRefTable.h"

class CCrossRefWorkspaceView : public CReadOnlyTableWorkspaceView {
 public:
  CCrossRefWorkspaceView();

  int GetViewKind() const override { return 7; }
  CCrossRefTblView* GetCrossRefTable() { return static_cast<CCrossRefTblView*>(m_table.get()); }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;
  // The names in symbol (1) or address (0) form, and the grid filled again.
  void ShowAddressingWay(int way);

 protected:
  int ColumnCount() const override { return CRT_COL_COUNT; }
  std::unique_ptr<CTableView> MakeTable(CTableGridWindow& grid) override;
  void OnTableMade() override { Refill(); }
  void OnCellDoubleClick(int row, int column) override;
  std::vector<int> PrintWidths() const override { return {8, 18, 18, 14, 40, 0}; }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void Refill();
};
