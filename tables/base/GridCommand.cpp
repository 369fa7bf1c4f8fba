/*
 * Replays a recorded change on the table view in either direction, using the row numbers and the
 * old and new cell texts stored with it. Rows and texts are handled in separate steps, and both
 * directions finish by checking the data and marking the document modified.
 */
#include "tables/base/GridCommand.h"

#include <algorithm>

#include "tables/base/TableView.h"

void CGridCommand::PutTexts(bool newTexts, bool onlyUnlistedRows) {
  ITableGrid& grid = m_view.GetGrid();
  for (const tagGridCellData& cell : m_cells) {
    // After a deletion the numbers of the listed rows belong to other rows, so their cells must be
    // left out.
    if (onlyUnlistedRows && std::find(m_rows.begin(), m_rows.end(), cell.row) != m_rows.end()) continue;
    if (cell.row < 1 || cell.row >= grid.GetRowCount()) continue;
    grid.SetText(cell.row, cell.column, newTexts ? cell.newText : cell.oldText);
    m_view.OnCellRestored(cell.row, cell.column);
  }
}

bool CGridCommand::Execute() {
  switch (m_kind) {
    case GRID_CMD_CELL_EDIT: PutTexts(true); break;
    case GRID_CMD_INSERT_ROWS:
      for (int row : m_rows) m_view.InsertRow(row);
      break;
    case GRID_CMD_APPEND_ROWS:
      for (std::size_t i = 0; i < m_rows.size(); ++i) m_view.AppendRows(1);
      break;
    case GRID_CMD_DELETE_ROWS:
      // Works from the back: with rows 2 and 3 listed, row 3 goes first and row 2 keeps its
      // number.
      for (auto it = m_rows.rbegin(); it != m_rows.rend(); ++it) m_view.DeleteRow(*it);
      // The table's last row is emptied, not deleted: it is not listed.
      PutTexts(true, true);
      break;
    case GRID_CMD_PASTE:
      if (!m_rows.empty()) m_view.AppendRows(static_cast<int>(m_rows.size()));
      PutTexts(true);
      break;
  }
  m_view.CheckData(-1);
  m_view.MarkModified();
  return true;
}

bool CGridCommand::Unexecute() {
  switch (m_kind) {
    case GRID_CMD_CELL_EDIT: PutTexts(false); break;
    case GRID_CMD_INSERT_ROWS:
      for (int row : m_rows) m_view.DeleteRow(row);
      break;
    case GRID_CMD_APPEND_ROWS: m_view.RemoveLastRows(static_cast<int>(m_rows.size())); break;
    case GRID_CMD_DELETE_ROWS:
      // Forward again: row 2 returns before row 3, then the old texts fill both.
      for (int row : m_rows) m_view.InsertRow(row);
      PutTexts(false);
      break;
    case GRID_CMD_PASTE:
      PutTexts(false);
      m_view.RemoveLastRows(static_cast<int>(m_rows.size()));
      break;
  }
  m_view.CheckData(-1);
  m_view.MarkModified();
  return true;
}
