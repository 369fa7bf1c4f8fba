/*
 * Builds and reads the five-column grid of the program dialogs. g_fSetUpProgramGrid must run
 * first, since it creates the columns that the row functions address by EProgramGridColumn; rows
 * are then appended one at a time and read or changed by index. The check state lives in the grid
 * as cell text.
 */
#include "app/exportimport/ProgramGrid.h"

#include <wx/settings.h>
#include <wx/tokenzr.h>

#include "app/exportimport/ProgramLibrary.h"

namespace {
// Widens a column to what its label and cells need; never narrows it.
void GrowToFit(wxGrid* grid, int col) {
  const int width = grid->GetColSize(col);
  // False keeps the fitted width from becoming the column's minimum, so the user can still drag it
  // narrower.
  grid->AutoSizeColumn(col, false);
  if (grid->GetColSize(col) < width) grid->SetColSize(col, width);
}
}  // namespace

void g_fSetUpProgramGrid(wxGrid* grid, const wxString& captions, bool descriptionEditable) {
  grid->CreateGrid(0, 5);
  grid->HideRowLabels();
  grid->DisableDragRowSize();
  // Empty captions are kept, so "A||C" leaves the second column blank instead of moving C into it.
  wxStringTokenizer parts(captions, "|", wxTOKEN_RET_EMPTY_ALL);
  for (int col = 0; col < 5 && parts.HasMoreTokens(); ++col)
    grid->SetColLabelValue(col, parts.GetNextToken());
  grid->SetColFormatBool(PROGRAM_COL_SELECT);
  grid->SetColSize(PROGRAM_COL_SELECT, grid->GetCharWidth() * 7);
  const int fifth = grid->GetClientSize().GetWidth() / 5;
  // A fifth of the client width, but at least 14 characters: at 500 pixels and 8 per character,
  // max(100, 112) gives 112.
  for (int col = PROGRAM_COL_NAME; col <= PROGRAM_COL_TARGET_NAME; ++col)
    grid->SetColSize(col, std::max(fifth, grid->GetCharWidth() * 14));
  grid->SetColSize(PROGRAM_COL_DESCRIPTION, grid->GetCharWidth() * (descriptionEditable ? 24 : 20));
  for (int col = 0; col < 5; ++col) GrowToFit(grid, col);
  grid->SetTabBehaviour(wxGrid::Tab_Wrap);
}

void g_fAppendProgramRow(wxGrid* grid, const wxString& name, const wxString& kind,
                         const wxString& targetName, const wxString& description,
                         bool descriptionEditable) {
  grid->AppendRows(1);
  const int row = grid->GetNumberRows() - 1;
  grid->SetCellValue(row, PROGRAM_COL_NAME, name);
  grid->SetCellValue(row, PROGRAM_COL_KIND, kind);
  grid->SetCellValue(row, PROGRAM_COL_TARGET_NAME, targetName);
  grid->SetCellValue(row, PROGRAM_COL_DESCRIPTION, description);
  grid->SetReadOnly(row, PROGRAM_COL_NAME);
  grid->SetReadOnly(row, PROGRAM_COL_KIND);
  // The grid takes over the editor. The length limit applies to typing; a longer name set by
  // SetCellValue is kept whole, so validity still has to be checked.
  grid->SetCellEditor(row, PROGRAM_COL_TARGET_NAME, new wxGridCellTextEditor(kMaxImportNameLength));
  if (descriptionEditable)
    grid->SetCellEditor(row, PROGRAM_COL_DESCRIPTION,
                        new wxGridCellTextEditor(kMaxLibraryDescriptionLength));
  else
    grid->SetReadOnly(row, PROGRAM_COL_DESCRIPTION);
  GrowToFit(grid, PROGRAM_COL_KIND);
}

int g_fProgramGridWidth(const wxGrid* grid) {
  int width = grid->GetSize().GetWidth() - grid->GetClientSize().GetWidth();  // the border
  for (int col = 0; col < grid->GetNumberCols(); ++col) width += grid->GetColSize(col);
  return width + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
}

bool g_fIsProgramRowChecked(const wxGrid* grid, int row) {
  // The grid's boolean cells hold "1" for checked and empty text for unchecked.
  return grid->GetCellValue(row, PROGRAM_COL_SELECT) == "1";
}

void g_fSetProgramRowChecked(wxGrid* grid, int row, bool checked) {
  grid->SetCellValue(row, PROGRAM_COL_SELECT, checked ? "1" : "");
}

void g_fMarkProgramName(wxGrid* grid, int row, bool invalid) {
  // Starting from the default font makes clearing the mark a full reset.
  wxFont font = grid->GetDefaultCellFont();
  font.SetUnderlined(invalid);
  grid->SetCellFont(row, PROGRAM_COL_TARGET_NAME, font);
  grid->SetCellTextColour(row, PROGRAM_COL_TARGET_NAME,
                          invalid ? wxColour(125, 0, 0) : grid->GetDefaultCellTextColour());
}

void g_fFocusProgramCell(wxGrid* grid, int row, int column) {
  grid->SetGridCursor(row, column);
  grid->MakeCellVisible(row, column);
  grid->SetFocus();
}
