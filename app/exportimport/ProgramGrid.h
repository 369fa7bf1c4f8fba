// The grid both program dialogs show: a check box, the program's name, its
// kind, the name it is exported or imported under, and its description.
#pragma once
#include <wx/grid.h>

enum EProgramGridColumn {
  PROGRAM_COL_SELECT = 0,
  PROGRAM_COL_NAME = 1,
  PROGRAM_COL_KIND = 2,
  PROGRAM_COL_TARGET_NAME = 3,
  PROGRAM_COL_DESCRIPTION = 4,
};

// Sets up five columns captioned from a "|"-separated text; only the check
// box, the target name (at most kMaxImportNameLength characters) and, when
// `descriptionEditable`, the description can be edited.
void g_fSetUpProgramGrid(wxGrid* grid, const wxString& captions, bool descriptionEditable);
// Appends a row; `descriptionEditable` as above.
void g_fAppendProgramRow(wxGrid* grid, const wxString& name, const wxString& kind,
                         const wxString& targetName, const wxString& description,
                         bool descriptionEditable);
// The width the grid needs to show every column whole, with room for the
// vertical scroll bar.
int g_fProgramGridWidth(const wxGrid* grid);
bool g_fIsProgramRowChecked(const wxGrid* grid, int row);
void g_fSetProgramRowChecked(wxGrid* grid, int row, bool checked);
// Marks a target name as invalid (red, underlined) or clears the mark.
void g_fMarkProgramName(wxGrid* grid, int row, bool invalid);
// Puts the cursor on a cell and the focus on the grid.
void g_fFocusProgramCell(wxGrid* grid, int row, int column);
