/*
 * Connects the usage table with its window, its filter dialog and the project data. Attach passes
 * the current data pointers to the table and the hardware queryer to the dialog, and it runs
 * before each fill so that the fill reads the project's present data. Activation and an applied
 * filter lead to the filtered fill, while the first fill and Renew show all records. The dialog
 * writes into the table's filter and reports back by WM_FILTER_APPLIED.
 */
#include "tables/usage/UsageWorkspaceView.h"

#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {
constexpr int ID_LOCATE_ELEMENT = 32983;
constexpr int ID_ELEMENT_FILTER = 33087;
constexpr int ID_RENEW = 33113;
}  // namespace

CUsageWorkspaceView::CUsageWorkspaceView() {
  for (int id : {ID_LOCATE_ELEMENT, ID_ELEMENT_FILTER, ID_RENEW}) {
    Bind(wxEVT_MENU, &CUsageWorkspaceView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CUsageWorkspaceView::OnUpdateCommand, this, id);
  }
  Bind(EVT_WINDOW_MESSAGE, &CUsageWorkspaceView::OnFilterApplied, this, WM_FILTER_APPLIED);
}

CUsageWorkspaceView::~CUsageWorkspaceView() {
  // The dialog is a child of the main window, not of this view, so it has to be destroyed here: it
  // refers to the table's filter and to this view as its handler. The weak reference is null if
  // its parent destroyed it first.
  if (m_filterDlg) m_filterDlg->Destroy();
}

std::unique_ptr<CTableView> CUsageWorkspaceView::MakeTable(CTableGridWindow& grid) {
  for (int digit = 0; digit <= 9; ++digit) grid.SetText(0, digit + 1, wxString::Format("%d", digit));
  grid.SetRowLabelSize(grid.FromDIP(80));
  // Widths count only the ten digit columns, 0 to 9, whereas SetText counts the row labels as
  // column 0, hence digit + 1 above.
  for (int column = 0; column < kUsageColumnCount - 1; ++column) grid.SetColSize(column, grid.FromDIP(53));
  grid.SetDefaultCellAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
  auto table = std::make_unique<CCRTUsageView>(grid);
  table->onJump = &GotoProjectPosition;
  return table;
}

void CUsageWorkspaceView::OnTableMade() {
  wxWindow* owner = g_fDocumentHost().GetMainWindow();
  // The dialog starts without a hardware queryer; Attach supplies it, and also gives the table the
  // data that FillGrid reads.
  m_filterDlg = new CFilterDlg(owner ? owner : wxGetTopLevelParent(m_grid), GetUsageTable()->GetFilter(), this,
                               nullptr);
  Attach();
  GetUsageTable()->FillGrid();
}

void CUsageWorkspaceView::Attach() {
  CCRTUsageView* table = GetUsageTable();
  if (!table) return;
  CDataManageCenter* center = DataCenter();
  // Without a data center the table gets null pointers, and its fill then leaves just the header
  // row.
  table->SetData(center ? center->GetCrossRefData() : nullptr, center ? center->GetGVTList() : nullptr,
                 center ? center->GetProjectPath() : wxString());
  if (m_filterDlg) m_filterDlg->SetHardware(center ? center->GetHardwareQueryer() : nullptr);
}

void CUsageWorkspaceView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  if (activate && m_table) {
    Attach();
    GetUsageTable()->FillFiltered();
  }
  CReadOnlyTableWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CUsageWorkspaceView::OnFilterApplied(CWindowMessageEvent&) {
  if (!m_table) return;
  Attach();
  GetUsageTable()->FillFiltered();
}

void CUsageWorkspaceView::OnCellDoubleClick(int row, int column) {
  if (!m_table || !m_grid) return;
  // LocateElement works on the cursor cell, so the cursor has to move to the clicked cell first.
  m_grid->SetCursor(row, column);
  GetUsageTable()->LocateElement(1);
}

void CUsageWorkspaceView::OnCommand(wxCommandEvent& event) {
  CCRTUsageView* table = GetUsageTable();
  if (!table) return;
  switch (event.GetId()) {
    case ID_LOCATE_ELEMENT: table->LocateElement(1); break;
    case ID_ELEMENT_FILTER:
      if (m_filterDlg) {
        m_filterDlg->Show();
        m_filterDlg->CentreOnParent();
        m_filterDlg->Raise();
      }
      break;
    case ID_RENEW:
      if (CAppServices* services = Services()) services->RenewCrossRefTable();
      // Every record shows until the filter is applied or the window is activated again.
      Attach();
      table->FillGrid();
      break;
    default: break;
  }
}

void CUsageWorkspaceView::OnUpdateCommand(wxUpdateUIEvent& event) {
  CCRTUsageView* table = GetUsageTable();
  switch (event.GetId()) {
    // Enabled only while the cursor is on a marked cell, the same test LocateElement makes.
    case ID_LOCATE_ELEMENT: event.Enable(table && !table->GetCellElemName().empty()); break;
    case ID_ELEMENT_FILTER: event.Enable(m_filterDlg != nullptr); break;
    case ID_RENEW: event.Enable(Services() && Services()->IsProjectOpen()); break;
    default: event.Skip();
  }
}
