// The find sheet's requests on a table: cells are searched in row order,
// never the header, the row numbers or the hidden column; replacing edits
// cells through the table's commit path, so they are checked and recorded.
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/docbase/DocumentHost.h"
#include "app/find/FindRequestRules.h"
#include "tables/base/TableView.h"

namespace {
constexpr int IDS_LINE_RANGE = 62270;     // "exceeds the valid line no. range "
constexpr int IDS_FIND_COMPLETED = 62271; // "Find completed"
constexpr int IDS_REPLACED_COUNT = 62272; // "Replace completed, total %d items replaced"

// An empty search text matches nothing. ReplaceInCell relies on this: an empty needle would be
// found again at the same place and its loop would not end. With wholeWord the cell's entire text
// has to equal the search text; a word inside a longer text does not count.
bool TextMatches(const wxString& text, const tagTableFindOptions& options) {
  if (options.find.empty()) return false;
  if (options.wholeWord)
    return options.matchCase ? text == options.find : text.IsSameAs(options.find, false);
  return options.matchCase ? text.Contains(options.find) : text.Upper().Contains(options.find.Upper());
}
}  // namespace

bool CTableView::CellMatches(int row, int column, const tagTableFindOptions& options) const {
  if (row < 1 || column < 1 || column == m_hiddenColumn) return false;
  return TextMatches(m_grid.GetText(row, column), options);
}

// Starts at the cell after the cursor in the search direction and does not test the cursor's own
// cell, so repeated calls move on from match to match. A match moves the cursor through
// SelectCell, which also takes the cell's text as the start of an edit; a miss leaves the cursor
// where it was.
bool CTableView::FindFrom(const tagTableFindOptions& options) {
  int r0 = 0, c0 = 0;
  m_grid.GetCursor(&r0, &c0);
  const int rows = m_grid.GetRowCount();
  const int lastColumn = m_grid.GetColumnCount() - 1;
  if (options.down) {
    for (int row = r0 < 0 ? 0 : r0; row < rows; ++row)
      for (int column = row == r0 ? c0 + 1 : 1; column <= lastColumn; ++column)
        if (CellMatches(row, column, options)) {
          SelectCell(row, column);
          return true;
        }
  } else {
    for (int row = r0 >= rows ? rows - 1 : r0; row >= 1; --row)
      for (int column = row == r0 ? c0 - 1 : lastColumn; column >= 1; --column)
        if (CellMatches(row, column, options)) {
          SelectCell(row, column);
          return true;
        }
  }
  return false;
}

bool CTableView::FindNextWrap(const tagTableFindOptions& options) {
  if (FindFrom(options)) return true;
  const int rows = m_grid.GetRowCount();
  if (rows < 2) return false;
  // Again from the other end, its first (last) cell included.
  if (options.down) m_grid.SetCursor(1, 0);
  else m_grid.SetCursor(rows - 1, m_grid.GetColumnCount());
  return FindFrom(options);
}

bool CTableView::CurrentCellMatches(const tagTableFindOptions& options) const {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  return IsCellEditable(row, column) && CellMatches(row, column, options);
}

// Returns 1 for a changed cell however many matches it held, otherwise 0. BeginCellEdit has to
// come before SetText, since RecordCellEdit compares the cell with the text kept then. The cell is
// read back after OnCellEdited, so the text recorded is the one that ended up in the grid.
int CTableView::ReplaceInCell(const tagTableFindOptions& options) {
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  if (row < 1 || column < 1 || !IsCellEditable(row, column)) return 0;
  const wxString text = m_grid.GetText(row, column);
  BeginCellEdit();
  int replaced = 0;
  if (CellMatches(row, column, options)) {
    wxString result;
    if (options.wholeWord) {
      result = options.replace;
    } else {
      // Left to right; each search starts after the replacement put in.
      const wxString haystack = options.matchCase ? text : text.Upper();
      // Positions found in the upper-case copies are used to cut the original text. Without
      // matchCase, "abcAB" with find "ab" and replace "x" matches at 0 and 3 and becomes "xcx".
      const wxString needle = options.matchCase ? options.find : options.find.Upper();
      size_t from = 0;
      for (size_t at = haystack.find(needle); at != wxString::npos; at = haystack.find(needle, from)) {
        result += text.substr(from, at - from) + options.replace;
        from = at + needle.length();
      }
      result += text.substr(from);
    }
    m_grid.SetText(row, column, result);
    OnCellEdited(row, column);
    replaced = 1;
  }
  RecordCellEdit();
  SelectCell(row, column);
  MarkModified();
  return replaced;
}

int CTableView::ReplaceAll(const tagTableFindOptions& options) {
  CGridUpdate update(m_grid);
  int row = 0, column = 0;
  m_grid.GetCursor(&row, &column);
  const int rows = m_grid.GetRowCount();
  if (options.down) m_grid.SetCursor(rows > 1 ? 1 : 0, 0);
  else m_grid.SetCursor(rows - 1, m_grid.GetColumnCount() - 1);
  // FindFrom skips the cursor's cell, so the starting cell is handled first. The loop does not
  // wrap: it ends even when the replacement contains the search text or a matching cell cannot be
  // edited, because each match moves the cursor on.
  int count = ReplaceInCell(options);
  while (FindFrom(options)) count += ReplaceInCell(options);
  m_grid.SetCursor(row, column);
  // The kept start text still belongs to a cell visited by the loop, so it is taken again for the
  // restored cursor.
  BeginCellEdit();
  if (count > 0) CheckData(-1);
  return count;
}

bool CTableView::GoToLine(const wxString& lineText) {
  long line = 0;
  if (!lineText.ToLong(&line) || line <= 0 || line >= m_grid.GetRowCount()) {
    g_fTableWarning(IDS_LINE_RANGE);
    return false;
  }
  // SetRowMark may add to the marks already there, so the old ones go first.
  ClearRowMarks();
  SelectCell(static_cast<int>(line), 1);
  m_grid.SetRowMark(static_cast<int>(line), true);
  return true;
}

void CTableView::HandleFindRequest(int request, const tagTableFindOptions& options) {
  switch (request) {
    case FIND_REQUEST_FIND_NEXT:
      if (!FindNextWrap(options) && !FindNextWrap(options)) g_fTableWarning(IDS_FIND_COMPLETED);
      break;
    case FIND_REQUEST_REPLACE:
      if (!CanReplace()) break;
      // When the current cell does not match, the request just moves to the next match, which a
      // second request then replaces.
      if (CurrentCellMatches(options) && ReplaceInCell(options) > 0) CheckData(-1);
      FindNextWrap(options);
      break;
    case FIND_REQUEST_GOTO_LINE: GoToLine(options.find); break;
    case FIND_REQUEST_REPLACE_ALL: {
      if (!CanReplace()) break;
      const int count = ReplaceAll(options);
      wxString text = CResString(IDS_REPLACED_COUNT);
      // The number shown counts changed cells, not occurrences.
      text.Replace("%d", wxString::Format("%d", count));
      g_fMessageBox(text, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
      break;
    }
    default: break;
  }
}
