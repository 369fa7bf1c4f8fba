// Tables exchanged with spreadsheet programs as SpreadsheetML 2003 files
// (an XML workbook they open and save under "*.xls"): one worksheet, one
// string cell per grid cell, the header row first.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

using SpreadsheetRows = std::vector<std::vector<wxString>>;

// What a file may hold before it is refused as no table of ours.
struct tagSpreadsheetLimits {
  int maxRows = 65536;  // header included
  int maxColumns = 64;
  int maxCellLength = 1024;
};

std::vector<uint8_t> g_fWriteSpreadsheet(const SpreadsheetRows& rows);
// False, `rows` untouched, for bytes that are not such a workbook or pass a limit.
bool g_fReadSpreadsheet(const std::vector<uint8_t>& bytes, const tagSpreadsheetLimits& limits,
                        SpreadsheetRows* rows);
