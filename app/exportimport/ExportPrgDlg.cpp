/*
 * Lets the user pick, rename and describe programs for export. The row list and the grid run
 * parallel by index: the rows fill the grid, and RunAction copies the edits back, exports and
 * shows the resulting ticks.
 */
#include "app/exportimport/ExportPrgDlg.h"

#include <wx/grid.h>

#include "app/common/ResString.h"
#include "app/exportimport/ProgramGrid.h"
#include "app/exportimport/ProgramLibrary.h"
#include "app/services/AppServices.h"

CExportPrgdlg::CExportPrgdlg(CAppServices& services, wxWindow* parent)
    : CProgramLibraryDlg(parent, 64270, 64272, 64274, CResString(62927), true) {
  // Without a file list the rows stay empty, and so does the grid.
  if (const auto* files = services.GetFileList()) m_rows = g_fListExportRows(*files);
  for (const tagExportRow& row : m_rows)
    g_fAppendProgramRow(m_grid, row.record.strName, g_fProgramRoleText(row.record.nProgType),
                        row.strExportName, row.strDescription, true);
  FitGridWidth();
}

void CExportPrgdlg::RunAction() {
  // Text in a cell still being edited is not yet a grid value, so it would be missed by the loop
  // below.
  m_grid->SaveEditControlValue();
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    m_rows[i].bChecked = g_fIsProgramRowChecked(m_grid, i);
    m_rows[i].strExportName = m_grid->GetCellValue(i, PROGRAM_COL_TARGET_NAME);
    m_rows[i].strDescription = m_grid->GetCellValue(i, PROGRAM_COL_DESCRIPTION);
  }
  const tagExportResult result = g_fExportPrograms(m_folder, m_rows, this);
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
    g_fSetProgramRowChecked(m_grid, i, m_rows[i].bChecked);
  // A negative row means there is no cell to send the user to.
  if (result.nFocusRow >= 0) g_fFocusProgramCell(m_grid, result.nFocusRow, result.nFocusColumn);
}
