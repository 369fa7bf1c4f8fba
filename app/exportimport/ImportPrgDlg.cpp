/*
 * Lists the library files of the chosen folder in the grid and imports the checked ones into the
 * open project. Row i of the grid and m_rows[i] describe the same file: ListFolder fills both,
 * RunAction copies checks and typed names back into m_rows, and the importer works on m_rows.
 * Browsing for a folder starts over with ListFolder.
 */
#include "app/exportimport/ImportPrgDlg.h"

#include <wx/grid.h>

#include "app/common/ResString.h"
#include "app/exportimport/ProgramGrid.h"
#include "app/exportimport/ProgramLibrary.h"

CImportPrgDlg::CImportPrgDlg(CAppServices& services, wxWindow* parent)
    : CProgramLibraryDlg(parent, 64271, 64273, 64275, CResString(62982), false),
      m_services(services) {
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CImportPrgDlg::OnCellChanged, this);
  ListFolder();
}

void CImportPrgDlg::ListFolder() {
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  m_rows = g_fListLibraryPrograms(m_folder);
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    const tagImportRow& row = m_rows[i];
    g_fAppendProgramRow(m_grid, row.strFileTitle, g_fProgramRoleText(row.record.nProgType),
                        row.strImportName, row.strDescription, false);
    // Marks a bad proposed name without a message box; OnCellChanged, for a typed name, shows one.
    g_fMarkProgramName(m_grid, i, !g_fIsValidImportName(g_fTrimProgramName(row.strImportName)));
  }
  FitGridWidth();
}

void CImportPrgDlg::OnCellChanged(wxGridEvent& event) {
  event.Skip();
  if (event.GetCol() != PROGRAM_COL_TARGET_NAME) return;
  const wxString text = m_grid->GetCellValue(event.GetRow(), PROGRAM_COL_TARGET_NAME);
  g_fMarkProgramName(m_grid, event.GetRow(), !g_fCheckTypedImportName(text, this));
}

void CImportPrgDlg::RunAction() {
  // Commits a cell still being edited; without this the loop would read its old text.
  m_grid->SaveEditControlValue();
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
    m_rows[i].bChecked = g_fIsProgramRowChecked(m_grid, i);
    m_rows[i].strImportName = m_grid->GetCellValue(i, PROGRAM_COL_TARGET_NAME);
  }
  g_fImportPrograms(m_services, m_folder, m_rows, this);
  // Imported rows come back unchecked, failed ones still checked for another try.
  for (int i = 0; i < static_cast<int>(m_rows.size()); ++i)
    g_fSetProgramRowChecked(m_grid, i, m_rows[i].bChecked);
}
