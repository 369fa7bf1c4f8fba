// A monitor table exchanged with spreadsheet programs: the grid's seven
// columns out, and rows read back as if typed, each checked.
#pragma once
#include "tables/ElemMonSheet.h"
#include "tables/base/SpreadsheetFile.h"

// Every grid row, the header first, all seven columns.
SpreadsheetRows g_fElemMonExportRows(const IElemMonGrid& grid);
// Replaces the table's rows with a spreadsheet's (header row first);
// columns past the seventh and rows past the table's limit are left out.
void g_fElemMonImportRows(CElemMonSheet& sheet, IElemMonGrid& grid, CElemMonArray& rows,
                          const SpreadsheetRows& file);
// The same from and to files; false after telling the user why (a failed
// import changes nothing).
bool g_fElemMonExportFile(const IElemMonGrid& grid, const wxString& path);
bool g_fElemMonImportFile(CElemMonSheet& sheet, IElemMonGrid& grid, CElemMonArray& rows,
                          const wxString& path);
