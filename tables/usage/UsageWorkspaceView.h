// The element usage table's window: the read-only grid of used elements,
// its filter dialog (made hidden with the view, shown by Element Filter),
// the filtered fill on activation and after the filter is applied, and the
// jump to the first use of a marked element.
#pragma once
#include <wx/weakref.h>

#include "tables/base/ReadOnlyTableWorkspaceView.h"
#include "tables/usage/FilterDlg.h"
#include "tables/usage/UsageTable.h"

class CWindowMessageEvent;

class CUsageWorkspaceView : public CReadOnlyTableWorkspaceView {
 public:
  CUsageWorkspaceView();
  ~CUsageWorkspaceView() override;

  int GetViewKind() const override { return 10; }
  CCRTUsageView* GetUsageTable() { return static_cast<CCRTUsageView*>(m_table.get()); }
  CFilterDlg* GetFilterDlg() const { return m_filterDlg; }
  void OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) override;

 protected:
  int ColumnCount() const override { return kUsageColumnCount; }
  std::unique_ptr<CTableView> MakeTable(CTableGridWindow& grid) override;
  void OnTableMade() override;
  void OnCellDoubleClick(int row, int column) override;
  std::vector<int> PrintWidths() const override { return {10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}; }

 private:
  void OnCommand(wxCommandEvent& event);
  void OnUpdateCommand(wxUpdateUIEvent& event);
  void OnFilterApplied(CWindowMessageEvent& event);
  // Takes the project's cross reference again; the fill is the caller's.
  void Attach();

  wxWeakRef<CFilterDlg> m_filterDlg;
};
