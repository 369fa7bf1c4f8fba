// Where the cells of a ladder lie, apart from any window: document units
// are pixels at zoom 100, column c of row r spans x = margin + c × W ..
// + W and y = r × H .. + H; x below the margin is the network-number margin.
#pragma once
#include <wx/gdicmn.h>

#include "platform/datamodel/ladder/LDData.h"

struct tagLDGrid {
  int nWidth = 0;   // W
  int nHeight = 0;  // H
  int nMargin = 0;
  bool IsMeasured() const { return nWidth > 0 && nHeight > 0; }
};

// The grid the shared statics hold now.
tagLDGrid g_fCurrentLDGrid();

// Margin for the text width of the highest network label: width + 3, at
// least CLDElement::kMinLeftMargin.
int g_fLDMarginForLabelWidth(int labelWidth);

struct tagLDScrollSizes {
  wxSize total;
  wxSize page;
  wxSize line;
};
// Zoomed scroll sizes for `lastRow` (the last row the cursor may reach):
// pages hold whole cells, at least one.
tagLDScrollSizes g_fLDScrollSizes(const tagLDGrid& grid, int lastRow, int zoomPercent,
                                  const wxSize& client);
// Rows a page key moves: whole rows in the client height, at least 1.
int g_fLDPageRows(const tagLDGrid& grid, int clientHeight, int zoomPercent);

// Cell rectangle of `width` cells starting at (row, column).
wxRect g_fLDCellRect(const tagLDGrid& grid, int row, int column, int width = 1);
// The whole row, margin excluded.
wxRect g_fLDRowRect(const tagLDGrid& grid, int row);
// Rows first..last and columns first..last.
wxRect g_fLDRangeRect(const tagLDGrid& grid, int firstRow, int lastRow, int firstCol, int lastCol);

// Cell under a document point, clamped to the grid; false when the point
// lies in the margin (the row is still given).
bool g_fLDCellAtPoint(const tagLDGrid& grid, const wxPoint& point, int lastRow, int& row,
                      int& column);

// Cells a document rectangle (a selection) covers.
struct tagLDCellRange {
  int nFirstRow = 0;
  int nLastRow = 0;
  int nFirstCol = 0;
  int nLastCol = 0;
};
tagLDCellRange g_fLDCellsOfRect(const tagLDGrid& grid, const wxRect& rect);

// Start cell and width of the element covering (row, column) in the model;
// a cell outside any element is its own, one cell wide.
int g_fLDElementSpan(const CLDData& model, int row, int& column);
