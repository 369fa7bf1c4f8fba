/*
 * Lays out the window that export and import share and wires its controls. The constructor reads
 * the library folder, sets up an empty grid and binds the buttons; a derived class fills the grid
 * and supplies RunAction. Browse stores a new folder through ChooseFolder and then calls
 * OnFolderBrowsed, where a derived class can list again. FitGridWidth is for use after rows were
 * added.
 */
#include "app/exportimport/ProgramLibraryDlg.h"

#include <wx/button.h>
#include <wx/dirdlg.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/exportimport/ProgramGrid.h"
#include "app/exportimport/ProgramLibrary.h"

CProgramLibraryDlg::CProgramLibraryDlg(wxWindow* parent, int titleId, int folderLabelId,
                                       int actionId, const wxString& captions,
                                       bool descriptionEditable)
    : wxDialog(parent, wxID_ANY, CResString(titleId), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_folder(g_fGetLibraryFolder()) {
  auto* folderBox = new wxStaticBoxSizer(wxHORIZONTAL, this, CResString(folderLabelId));
  m_folderText = new wxTextCtrl(folderBox->GetStaticBox(), wxID_ANY, m_folder, wxDefaultPosition,
                                wxDefaultSize, wxTE_READONLY);
  auto* browse = new wxButton(folderBox->GetStaticBox(), wxID_ANY, "...", wxDefaultPosition,
                              wxDefaultSize, wxBU_EXACTFIT);
  folderBox->Add(m_folderText, 1, wxALIGN_CENTER_VERTICAL | wxALL, 4);
  folderBox->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 4);

  m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(600, 220));
  g_fSetUpProgramGrid(m_grid, captions, descriptionEditable);
  // At least 600 wide, more if the columns need it; set before SetSizerAndFit, which takes the
  // minimum into account.
  m_grid->SetMinSize(wxSize(std::max(600, g_fProgramGridWidth(m_grid)), 220));

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* action = new wxButton(this, wxID_ANY, CResString(actionId));
  buttons->Add(action, 0, wxRIGHT, 24);
  // wxID_OK lets wxDialog close itself; the action button has no such id, so a run leaves the
  // dialog open.
  buttons->Add(new wxButton(this, wxID_OK, CResString(64404)));

  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(folderBox, 0, wxEXPAND | wxALL, 8);
  sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
  sizer->Add(buttons, 0, wxALIGN_CENTER | wxALL, 8);
  SetSizerAndFit(sizer);

  browse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
  action->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunAction(); });
  // A click on a check box toggles it at once; the other cells edit on a double click.
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& e) {
    // No Skip for column 0: the grid's own click handling is bypassed, so the cursor is moved by
    // hand below.
    if (e.GetCol() != 0) return e.Skip();
    g_fSetProgramRowChecked(m_grid, e.GetRow(), !g_fIsProgramRowChecked(m_grid, e.GetRow()));
    m_grid->SetGridCursor(e.GetRow(), e.GetCol());
  });
}

void CProgramLibraryDlg::FitGridWidth() {
  const int needed = g_fProgramGridWidth(m_grid);
  // Grows but never shrinks: columns needing 680 in a 600 wide grid raise the minimum to 680, and
  // Fit widens the dialog.
  if (needed <= m_grid->GetSize().GetWidth()) return;
  m_grid->SetMinSize(wxSize(needed, m_grid->GetMinSize().GetHeight()));
  Fit();
}

void CProgramLibraryDlg::ChooseFolder(const wxString& folder) {
  // OnFolderBrowsed is left to Browse, so a direct caller must refresh the rows itself.
  m_folder = g_fSetLibraryFolder(folder);
  m_folderText->ChangeValue(m_folder);
}

void CProgramLibraryDlg::Browse() {
  wxString start = m_folder;
  // The root "/" keeps its slash, as it would otherwise become empty.
  if (start.length() > 1 && start.EndsWith("/")) start.RemoveLast();
  wxDirDialog chooser(this, CResString(64407), start, wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (g_fUserInteraction().RunModal(chooser) == wxID_OK) ChooseFolder(chooser.GetPath());
  // Runs on a cancel too: the import dialog then lists the folder afresh, which resets checks and
  // typed names.
  OnFolderBrowsed();
}
