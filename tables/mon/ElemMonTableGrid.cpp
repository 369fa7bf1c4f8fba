#include "tables/mon/ElemMonTableGrid.h"

#include <wx/tokenzr.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "tables/ForceStateRenderer.h"

namespace {
constexpr int IDS_MON_HEADER = 62344;  // "| Element Name| data type | display format| current value| new value| error code"
}  // namespace

CElemMonTableGrid::CElemMonTableGrid(wxWindow* parent) : CTableGridWindow(parent, MON_COL_COUNT) {
  const wxArrayString titles = wxStringTokenize(CResString(IDS_MON_HEADER), "|", wxTOKEN_RET_EMPTY_ALL);
  for (int column = MON_COL_NAME; column < MON_COL_COUNT && column < static_cast<int>(titles.size()); ++column)
    SetText(0, column, titles[column].Strip(wxString::both));
  SetRowLabelSize(FromDIP(53));
  const int widths[] = {0, 110, 100, 110, 130, 110};
  for (int column = MON_COL_NAME; column < MON_COL_ERROR; ++column) {
    // Wide enough for its title in either language.
    AutoSizeColLabelSize(column - 1);
    SetColSize(column - 1, std::max(GetColSize(column - 1), FromDIP(widths[column])));
  }
  SetColumnHidden(MON_COL_ERROR, true);
}

void CElemMonTableGrid::SetForceState(int row, int state) {
  if (row < 1 || row > GetNumberRows()) return;
  const int r = row - 1, c = MON_COL_CURRENT - 1;
  // Unforced cells without a mark of their own keep no attribute: the grid
  // moves every cell attribute on each row inserted or deleted.
  if (state == FORCE_NONE) {
    wxGridCellAttr* own = GetTable()->GetAttr(r, c, wxGridCellAttr::Cell);
    if (!own) return;
    own->DecRef();
  }
  SetCellRenderer(r, c, new CForceStateRenderer(state));
}

void CElemMonTableGrid::SetCellEdit(int row, int column, const CElemMonSheet::CellEdit& edit) {
  if (row < 1 || row > GetNumberRows() || column < 1) return;
  if (!edit.list.empty()) {
    SetCellEditor(row - 1, column - 1, new wxGridCellChoiceEditor(wxSplit(edit.list, '|', '\0')));
    return;
  }
  // A cell that had a list (a BOOL row's new value) types again.
  if (wxGridCellAttr* own = GetTable()->GetAttr(row - 1, column - 1, wxGridCellAttr::Cell)) {
    own->DecRef();
    SetCellEditor(row - 1, column - 1, new wxGridCellTextEditor);
  }
}
