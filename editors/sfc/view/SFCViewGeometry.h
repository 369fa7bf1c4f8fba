// Where the chart's cells lie on the screen, apart from any window. Chart
// units are pixels at zoom 100; the view scrolls in device pixels (chart
// units times the zoom) and its client area starts at the scroll position.
#pragma once
#include <wx/gdicmn.h>

#include "platform/datamodel/sfc/SFCElem.h"

// The shown grid: it starts at 32 rows and 16 columns and only grows.
struct tagSFCGrid {
  static constexpr int kInitialRows = 32;
  static constexpr int kInitialCols = 16;
  int nWidth = CSFCElemBase::kDefaultWidth;    // W
  int nHeight = CSFCElemBase::kDefaultHeight;  // H
  int nRows = kInitialRows;
  int nCols = kInitialCols;
};

// What the window shows: client size and scroll position in device pixels.
struct tagSFCViewport {
  wxSize client;
  wxPoint scroll;
  int zoomPercent = 100;
};

// Cell (row, column): left c×W+5, top r×H+5, right and bottom one cell on.
tagSFCRect g_fSFCCellToRect(const tagSFCGrid& grid, int row, int column);
// The cell of a chart point (integer division from the grid origin).
tagSFCCoordinate g_fSFCPointToCell(const tagSFCGrid& grid, const wxPoint& point);
// A chart point moved inside the shown grid.
wxPoint g_fSFCClampPointToGrid(const tagSFCGrid& grid, const wxPoint& point);
bool g_fSFCCellInGrid(const tagSFCGrid& grid, int row, int column);

// Grows the grid to the last used row and column + 2 (+1 where that reaches
// the chart's limit); false, unchanged, for a last row or column beyond it.
bool g_fSFCGrowGrid(tagSFCGrid& grid, int lastRow, int lastCol);
// The scroll extent of the grid at the zoom (device pixels).
wxSize g_fSFCTotalSize(const tagSFCGrid& grid, int zoomPercent);

// Client pixels to chart units and back.
wxPoint g_fSFCClientToChart(const tagSFCViewport& view, const wxPoint& client);
wxPoint g_fSFCChartToClient(const tagSFCViewport& view, const wxPoint& chart);
// The client area in chart units.
tagSFCRect g_fSFCClientChartRect(const tagSFCViewport& view);
// The scroll position that brings `rect` into view: the left (less the grid
// origin) or top edge when it lies before or is larger than the client,
// otherwise the far edge just inside.
wxPoint g_fSFCScrollToShow(const tagSFCViewport& view, const tagSFCRect& rect);
// The client area one cell wider on each side (not below 0): the elements a
// paint draws.
tagSFCRect g_fSFCVisibleArea(const tagSFCViewport& view, const tagSFCGrid& grid);
