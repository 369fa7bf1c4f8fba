// The one undo command of every grid table: a row operation or cell texts,
// recorded after the view already made the change, replayed through the
// view's own operations so that every cell put back is checked again.
#pragma once
#include <vector>

#include "app/undo/UndoCommand.h"
#include "tables/GridCellClip.h"

class CTableView;

enum EnumGridCommandKind {
  GRID_CMD_CELL_EDIT = 0,
  GRID_CMD_INSERT_ROWS = 1,
  GRID_CMD_APPEND_ROWS = 2,
  GRID_CMD_DELETE_ROWS = 3,
  GRID_CMD_PASTE = 4,  // rows appended, then texts set
};

class CGridCommand : public UNDO::Command {
 public:
  CGridCommand(CTableView& view, int kind, std::vector<int> rows, std::vector<tagGridCellData> cells)
      : m_view(view), m_kind(kind), m_rows(std::move(rows)), m_cells(std::move(cells)) {}

  bool Execute() override;
  bool Unexecute() override;

  int GetKind() const { return m_kind; }
  const std::vector<int>& GetRows() const { return m_rows; }
  const std::vector<tagGridCellData>& GetCells() const { return m_cells; }

 private:
  void PutTexts(bool newTexts, bool onlyUnlistedRows = false);

  CTableView& m_view;
  int m_kind;
  std::vector<int> m_rows;
  std::vector<tagGridCellData> m_cells;
};
