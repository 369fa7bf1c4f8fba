/*
 * Lays the usage records out as marks in a grid and reads an element's name back from a marked
 * cell. Fill opens a row per label and adds a closing count row when the filter left records out.
 * GetCellElemName rebuilds the name from the row label and the cursor column, and LocateElement
 * looks that name up in a freshly taken list to make the jump.
 */
#include "tables/usage/UsageTable.h"

#include "app/common/ResString.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
constexpr int IDS_USED_MARK = 62840;       // "X"
constexpr int IDS_NO_DIGIT = 62902;        // "None"
constexpr int IDS_FILTERED_COUNT = 62865;  // "%d elements have been filtered"
}  // namespace

CCRTUsageView::CCRTUsageView(ITableGrid& grid) : CTableView(grid) {}

void CCRTUsageView::FillGrid() { Fill(false); }

void CCRTUsageView::FillFiltered() { Fill(true); }

void CCRTUsageView::Fill(bool filtered) {
  CGridUpdate update(m_grid);
  // The list is taken anew each time: its records point into the entries,
  // which a Renew replaces.
  const std::vector<tagUsageRecord> records = m_data ? m_data->GetUsageList(m_gvt) : std::vector<tagUsageRecord>();
  const int n = static_cast<int>(records.size());
  // Cutting back to the header first drops the rows of the last fill. One row per record is then
  // enough, since a record opens at most one; the surplus is cut below.
  m_grid.SetRowCount(1);
  m_grid.SetRowCount(n + 1);
  const wxString mark = CResString(IDS_USED_MARK);
  const wxString none = CResString(IDS_NO_DIGIT);
  wxString label;
  int row = 0;
  int shown = 0;
  for (const tagUsageRecord& r : records) {
    if (filtered && !g_fPassesUsageFilter(m_filter, r)) continue;
    ++shown;
    // A row starts when the label differs from that of the last record shown, so the records of a
    // group have to come one after another.
    if (r.rowLabel != label) {
      label = r.rowLabel;
      ++row;
      m_grid.SetText(row, 0, label);
    }
    m_grid.SetText(row, r.digitColumn + 1, mark);
    if (r.kind == "X" || r.kind == "Y") {
      // Columns 9 and 10 stand for the digits 8 and 9, which octal numbers do not have.
      m_grid.SetText(row, 9, none);
      m_grid.SetText(row, 10, none);
    }
  }
  if (shown == n) {
    m_grid.SetRowCount(row + 1);
    return;
  }
  m_grid.SetRowCount(row + 2);
  m_grid.SetText(row + 1, 0, wxString());  // a grid may keep an old row label there
  const wxString left = wxString::Format(CResString(IDS_FILTERED_COUNT), n - shown);
  for (int column = 1; column < kUsageColumnCount; ++column) m_grid.SetText(row + 1, column, left);
  m_grid.SpanCells(row + 1, 1, kUsageColumnCount - 1);
}

wxString CCRTUsageView::GetCellElemName() const {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  if (row < 1 || column < 1 || column >= kUsageColumnCount || row >= m_grid.GetRowCount()) return wxString();
  // This also turns away the "None" cells and the closing count row.
  if (m_grid.GetText(row, column) != CResString(IDS_USED_MARK)) return wxString();
  const wxString label = m_grid.GetText(row, 0);
  if (label.length() < 2) return wxString();
  // Two-letter kinds (SM, SD, LM) have a letter in second place.
  const size_t letters = wxIsdigit(label[1]) ? 1 : 2;
  unsigned long first = 0;
  if (!label.Mid(letters).ToULong(&first)) return wxString();
  // Column 1 is digit 0: label "SM10" with the cursor in column 4 gives 10 + 4 - 1, so "SM13".
  return wxString::Format("%s%lu", label.Left(letters), first + column - 1);
}

bool CCRTUsageView::LocateElement(int k) {
  const wxString name = GetCellElemName();
  if (name.empty() || !m_data) return false;
  int seen = 0;
  for (const tagUsageRecord& r : m_data->GetUsageList(m_gvt)) {
    // The counter moves only for records whose name matches, so k = 2 passes over the first match
    // and takes the second.
    if (r.elemName != name || ++seen < k) continue;
    return r.entry && g_fGotoCrossRefUse(*r.entry, m_projectPath, onJump);
  }
  return false;
}
