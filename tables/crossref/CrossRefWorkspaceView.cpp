/*
 * Sets up the cross-reference grid and keeps it in step with the data centre. Activation, a change
 * of addressing way and Renew all end in Refill, which fetches the data pointer and project path
 * again before filling the grid. Double clicks and the locate command go on to the table, which
 * makes the jump through GotoProjectPosition.
 */
#include "tables/crossref/CrossRefWorkspaceView.h"

#include <wx/tokenzr.h>

#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/services/AppServices.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
constexpr int ID_LOCATE_ELEMENT = 32983;
constexpr int ID_ELEMENT_FILTER = 33087;
constexpr int ID_RENEW = 33113;
constexpr int IDS_CRT_HEADER = 62208;  // "| Element name| program block | context | position"
}  // namespace

CCrossRefWorkspaceView::CCrossRefWorkspaceView() {
  for (int id : {ID_LOCATE_ELEMENT, ID_ELEMENT_FILTER, ID_RENEW}) {
    Bind(wxEVT_MENU, &CCrossRefWorkspaceView::OnCommand, this, id);
    Bind(wxEVT_UPDATE_UI, &CCrossRefWorkspaceView::OnUpdateCommand, this, id);
  }
}

std::unique_ptr<CTableView> CCrossRefWorkspaceView::MakeTable(CTableGridWindow& grid) {
  // Empty tokens are kept so that titles line up with column numbers: the header text starts with
  // "|", so titles[0] is the empty corner and titles[1] belongs to CRT_COL_ELEM.
  const wxArrayString titles = wxStringTokenize(CResString(IDS_CRT_HEADER), "|", wxTOKEN_RET_EMPTY_ALL);
  // The second bound covers a header text with too few titles; the remaining columns then stay
  // untitled instead of reading past the array.
  for (int column = CRT_COL_ELEM; column <= CRT_COL_POSITION && column < static_cast<int>(titles.size()); ++column)
    grid.SetText(0, column, wxString(titles[column]).Trim().Trim(false));
  grid.SetRowLabelSize(grid.FromDIP(53));
  // wxGrid's columns count from 0 without the row numbers, hence the - 1: table column 1 is grid
  // column 0.
  grid.SetColSize(CRT_COL_ELEM - 1, grid.FromDIP(130));
  grid.SetColSize(CRT_COL_FILE - 1, grid.FromDIP(130));
  grid.SetColSize(CRT_COL_CONTEXT - 1, grid.FromDIP(80));
  grid.SetColSize(CRT_COL_POSITION - 1, grid.FromDIP(300));
  grid.SetColumnHidden(CRT_COL_RECORD, true);
  auto table = std::make_unique<CCrossRefTblView>(grid);
  table->onJump = &GotoProjectPosition;
  return table;
}

void CCrossRefWorkspaceView::Refill() {
  CCrossRefTblView* table = GetCrossRefTable();
  if (!table) return;
  CDataManageCenter* center = DataCenter();
  // Without a data centre the table gets null and an empty path, so no stale pointer stays behind
  // and the grid shows just its header.
  table->SetData(center ? center->GetCrossRefData() : nullptr, center ? center->GetProjectPath() : wxString());
  table->FillGrid();
}

void CCrossRefWorkspaceView::ShowAddressingWay(int way) {
  CDataManageCenter* center = DataCenter();
  if (CCrossRefData* data = center ? center->GetCrossRefData() : nullptr)
    data->SetAddressingWay(center->GetGVTList(), way ? 1 : 0);
  // Must follow the change of form, because the grid holds the names as texts and would go on
  // showing the old ones.
  Refill();
}

void CCrossRefWorkspaceView::OnActivateView(bool activate, wxView* activeView, wxView* deactiveView) {
  // Activation may come before the table is made, in which case only the base class handles it.
  // showSymbol starts at 0, so the address form applies when there are no stored settings.
  if (activate && m_table) {
    int showSymbol = 0;
    if (CResourceCenter::m_pSimpleDatas) CResourceCenter::m_pSimpleDatas->Read("bShowSymbol", &showSymbol);
    ShowAddressingWay(showSymbol);
  }
  CReadOnlyTableWorkspaceView::OnActivateView(activate, activeView, deactiveView);
}

void CCrossRefWorkspaceView::OnCellDoubleClick(int row, int) {
  // Row 0 is the header and has no entry.
  if (CCrossRefTblView* table = GetCrossRefTable(); table && row > 0) table->GotoEntry(row);
}

void CCrossRefWorkspaceView::OnCommand(wxCommandEvent& event) {
  CCrossRefTblView* table = GetCrossRefTable();
  if (!table) return;
  switch (event.GetId()) {
    case ID_LOCATE_ELEMENT: table->LocateCursorEntry(); break;
    case ID_RENEW:
      // The rebuild comes first so that Refill shows its result; without services the grid is just
      // filled again from the present data.
      if (CAppServices* services = Services()) services->RenewCrossRefTable();
      Refill();
      break;
    default: break;
  }
}

void CCrossRefWorkspaceView::OnUpdateCommand(wxUpdateUIEvent& event) {
  CCrossRefTblView* table = GetCrossRefTable();
  switch (event.GetId()) {
    case ID_LOCATE_ELEMENT: event.Enable(table && table->CanLocate()); break;
    case ID_RENEW: event.Enable(Services() && Services()->IsProjectOpen()); break;
    default: event.Enable(false);  // the filter belongs to the usage table
  }
}
