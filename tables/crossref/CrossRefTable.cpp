/*
 * Fills the grid from the project's cross reference, words each entry's position and turns a row
 * back into a jump to the use it shows. FillGrid, GotoEntry and OnRowsSorted all rest on one rule:
 * grid row r stands for entry r - 1. The jump itself is the onJump callback, reached only after
 * the position and the program path have been checked.
 */
#include "tables/crossref/CrossRefTable.h"

#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/InterfaceLanguage.h"
#include "platform/datamodel/ElemAddressSort.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
constexpr int IDS_ROW_COL = 62688;        // "Row %d, Col %d"
constexpr int IDS_EMBEDDED_LADDER = 62689;
constexpr int IDS_NO_POSITION = 62863;    // "***"
constexpr int32_t kNoPosition = 0x0F000000;
}  // namespace

// Only the upper bound is tested. Negative coordinates pass, because g_fCrossRefPositionText reads
// a negative pair as a part the entry does not have.
bool g_fCrossRefHasPosition(const CCrossRefInfo& e) {
  return e.m_nRow < kNoPosition && e.m_nCol < kNoPosition && e.m_nSFCRow < kNoPosition &&
         e.m_nSFCCol < kNoPosition;
}

tagCrossRefPositionTexts::tagCrossRefPositionTexts()
    : rowCol(CResString(IDS_ROW_COL)), embedded(CResString(IDS_EMBEDDED_LADDER)),
      none(CResString(IDS_NO_POSITION)), chartFirst(g_fGetInterfaceLanguage() == 2052) {}

wxString g_fCrossRefPositionText(const CCrossRefInfo& e, const tagCrossRefPositionTexts& texts) {
  if (!g_fCrossRefHasPosition(e)) return texts.none;
  // Stored coordinates count from 0 and shown ones from 1: row 2, column 3 with a chart position
  // of -1, -1 reads as row 3, column 4.
  if (e.m_nSFCRow < 0 && e.m_nSFCCol < 0) return wxString::Format(texts.rowCol, e.m_nRow + 1, e.m_nCol + 1);
  // No ladder position, so the chart's own row and column are shown. Entries with both parts fall
  // through to the embedded text.
  if (e.m_nRow < 0 && e.m_nCol < 0) return wxString::Format(texts.rowCol, e.m_nSFCRow + 1, e.m_nSFCCol + 1);
  // Each language's text names the parts in its own order.
  if (texts.chartFirst)
    return wxString::Format(texts.embedded, e.GetSFCName(), e.m_nSFCRow + 1, e.m_nSFCCol + 1, e.m_nRow + 1,
                            e.m_nCol + 1);
  return wxString::Format(texts.embedded, e.m_nRow + 1, e.m_nCol + 1, e.GetSFCName(), e.m_nSFCRow + 1,
                          e.m_nSFCCol + 1);
}

// An empty result means there is no program to open, and g_fGotoCrossRefUse then gives up before
// calling the jump.
wxString g_fCrossRefProgramPath(const wxString& projectPath, const wxString& fileName) {
  if (projectPath.empty() || !g_fIsSafeFileName(fileName)) return wxString();
  // Joined as the project joins its records' paths, so the two compare equal.
  return g_fJoinPath(g_fJoinPath(projectPath, "POUS"), fileName);
}

bool g_fGotoCrossRefUse(const CCrossRefInfo& e, const wxString& projectPath, const CrossRefJump& jump) {
  // An unset jump must be caught here, since calling an empty std::function throws.
  if (!jump || !g_fCrossRefHasPosition(e)) return false;
  const wxString path = g_fCrossRefProgramPath(projectPath, e.GetFileName());
  if (path.empty()) return false;
  return jump(path, e.m_nRow, e.m_nCol, e.m_nSFCRow, e.m_nSFCCol);
}

CCrossRefTblView::CCrossRefTblView(ITableGrid& grid) : CTableView(grid) { SetHiddenColumn(CRT_COL_RECORD); }

void CCrossRefTblView::FillGrid() {
  CGridUpdate update(m_grid);
  // Without data only the header row remains.
  const int n = m_data ? m_data->GetSize() : 0;
  m_grid.SetRowCount(n + 1);
  WriteRowNumbers(1);
  const tagCrossRefPositionTexts texts;
  for (int i = 0; i < n; ++i) {
    const CCrossRefInfo& e = *m_data->GetCrossRefArray()[i];
    const int row = i + 1;
    m_grid.SetText(row, CRT_COL_ELEM, e.GetElemName());
    m_grid.SetText(row, CRT_COL_FILE, e.GetFileName());
    m_grid.SetText(row, CRT_COL_CONTEXT, e.GetConText());
    m_grid.SetText(row, CRT_COL_POSITION, g_fCrossRefPositionText(e, texts));
    // A missing part is written as 0: chart -1, -1 with ladder row 2, column 3 gives "0,0,3,4,"
    // followed by the chart element's name.
    m_grid.SetText(row, CRT_COL_RECORD,
                   wxString::Format("%d,%d,%d,%d,%s", e.m_nSFCRow + 1, e.m_nSFCCol + 1, e.m_nRow + 1,
                                    e.m_nCol + 1, e.GetSFCName()));
  }
}

bool CCrossRefTblView::GotoEntry(int row) {
  if (!m_data) return false;
  // Entries count from 0 below the header row, so row 1 is entry 0. A null entry makes the answer
  // false.
  const CCrossRefInfo* e = m_data->GetAt(row - 1);
  return e && g_fGotoCrossRefUse(*e, m_projectPath, onJump);
}

bool CCrossRefTblView::CanLocate() const {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  return row > 0;
}

bool CCrossRefTblView::LocateCursorEntry() {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  return row > 0 && GotoEntry(row);
}

void CCrossRefTblView::SortByColumn(int column, int) {
  // Every row is an entry, whatever its cell in this column holds.
  CTableView::SortByColumn(column, m_grid.GetRowCount() - 1);
}

// Element names are compared by the key g_fMakeSortKey builds, the other columns by the text they
// show.
wxString CCrossRefTblView::SortKey(int column, const wxString& text) const {
  return column == CRT_COL_ELEM ? g_fMakeSortKey(text) : text;
}

// Replaces the default, which writes the grid back into the data. For the order {2, 0, 1}, row 1
// now shows former entry 2, so the entries must take the same order or GotoEntry would open the
// wrong use.
void CCrossRefTblView::OnRowsSorted(const std::vector<int>& order) {
  // The entries move as they are, so nothing the grid does not show is lost.
  if (m_data) m_data->Reorder(order);
}
