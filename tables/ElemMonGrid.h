// The element monitor pane's grid columns (ElemMonColumn); its grid is a
// table grid (TableGrid.h) whose row 0 is the header.
#pragma once
#include "tables/TableGrid.h"

enum ElemMonColumn {
  MON_COL_NUMBER = 0,
  MON_COL_NAME = 1,
  MON_COL_TYPE = 2,
  MON_COL_FORMAT = 3,
  MON_COL_CURRENT = 4,
  MON_COL_NEW = 5,
  MON_COL_ERROR = 6,  // hidden: the row's check result
  MON_COL_COUNT = 7,
};

// The pane's grid is a table grid.
using IElemMonGrid = ITableGrid;
using tagElemMonSelection = tagTableSelection;
