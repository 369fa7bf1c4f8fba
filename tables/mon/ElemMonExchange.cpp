/*
 * Moves a monitor table to and from spreadsheet files. Export copies the grid's texts as they
 * stand. Import parses the whole file first, then rebuilds the rows and passes each through the
 * sheet's own edit handling.
 */
#include "tables/mon/ElemMonExchange.h"

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/docbase/DocumentHost.h"
#include "platform/base/FileBytes.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "tables/base/TableView.h"

namespace {
constexpr int IDS_IMPORT_FAILED = 62862;
}  // namespace

SpreadsheetRows g_fElemMonExportRows(const IElemMonGrid& grid) {
  SpreadsheetRows rows;
  // Starts at 0 so that the header is written; import counts on it and skips the first row.
  for (int row = 0; row < grid.GetRowCount(); ++row) {
    std::vector<wxString> cells;
    for (int column = 0; column < MON_COL_COUNT; ++column) cells.push_back(grid.GetText(row, column));
    rows.push_back(std::move(cells));
  }
  return rows;
}

void g_fElemMonImportRows(CElemMonSheet& sheet, IElemMonGrid& grid, CElemMonArray& rows,
                          const SpreadsheetRows& file) {
  CGridUpdate update(grid);
  // The header is not counted: a file of 6 rows gives 5, and an empty file gives -1, raised to 0,
  // which leaves no rows. The upper bound leaves room for the grid's own header.
  const int count = std::clamp(static_cast<int>(file.size()) - 1, 0, CTableView::kMaxRows - 1);
  rows.ReleaseAll();
  rows.AddElemtoEnd(count);
  grid.SetRowCount(count + 1);
  for (int row = 1; row <= count; ++row) {
    const std::vector<wxString>& cells = file[row];
    // Only the four input columns are taken from the file. A row with too few cells gives empty
    // texts for the rest.
    for (int column : {MON_COL_NAME, MON_COL_TYPE, MON_COL_FORMAT, MON_COL_NEW})
      grid.SetText(row, column, column < static_cast<int>(cells.size()) ? cells[column] : wxString());
    // The current value and the error state are not taken from the file, so both start afresh.
    grid.SetText(row, MON_COL_CURRENT, wxString());
    grid.SetText(row, MON_COL_ERROR, "0");
    // As typed: the element decides the type and format it keeps, then the value is checked.
    sheet.OnEditEnded(row, MON_COL_NAME);
    sheet.OnEditEnded(row, MON_COL_NEW);
  }
  // Shows what the elements kept, which may differ from the texts in the file.
  sheet.FillGrid();
}

bool g_fElemMonExportFile(const IElemMonGrid& grid, const wxString& path) {
  wxString error;
  if (g_fWriteFileAtomic(path, g_fWriteSpreadsheet(g_fElemMonExportRows(grid)), &error)) return true;
  g_fMessageBox(error, MB_ICONWARNING, g_fDocumentHost().GetMainWindow());
  return false;
}

bool g_fElemMonImportFile(CElemMonSheet& sheet, IElemMonGrid& grid, CElemMonArray& rows,
                          const wxString& path) {
  std::vector<uint8_t> bytes;
  wxString error;
  SpreadsheetRows file;
  tagSpreadsheetLimits limits;
  limits.maxRows = CTableView::kMaxRows;
  // Reading and parsing both finish before any row is touched, so a failure here leaves the table
  // as it was.
  if (!g_fReadFileBytes(path, &bytes, &error) || !g_fReadSpreadsheet(bytes, limits, &file)) {
    g_fTableWarning(IDS_IMPORT_FAILED);
    return false;
  }
  g_fElemMonImportRows(sheet, grid, rows, file);
  return true;
}
