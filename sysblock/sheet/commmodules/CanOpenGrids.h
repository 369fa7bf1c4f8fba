// The CANopen pages' read-only grids: captions from one "a|b|c" string,
// widths in twips, no row labels (column 0 numbers the rows).
#pragma once
#include <initializer_list>

class wxGrid;
class wxString;

void g_fSetUpCanOpenGrid(wxGrid& grid, int rows, const wxString& header, std::initializer_list<int> twips);
// The same for a grid over a table of its own.
void g_fStyleCanOpenGrid(wxGrid& grid, const wxString& header, std::initializer_list<int> twips);
// Sets the row count and empties every cell, keeping the columns.
void g_fClearCanOpenGrid(wxGrid& grid, int rows);
