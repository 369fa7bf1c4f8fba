// Row removal shared by the tables whose grid rows are the items of a
// list (row r is item r - 1): the list and the grid lose the same rows.
#pragma once
#include <algorithm>

#include "tables/TableGrid.h"

template <class List>
void g_fRemoveListRow(List* list, ITableGrid& grid, int row) {
  if (!list || row < 1 || row > list->GetSize() || row >= grid.GetRowCount()) return;
  list->RemoveAt(row - 1);
  grid.RemoveRowAt(row);
}

template <class List>
void g_fRemoveLastListRows(List* list, ITableGrid& grid, int count) {
  if (!list) return;
  const int rows = grid.GetRowCount();
  count = std::min(count, std::min(rows - 1, list->GetSize()));
  if (count <= 0) return;
  for (int i = 0; i < count; ++i) list->RemoveAt(list->GetSize() - 1);
  grid.SetRowCount(rows - count);
}
