/*
 * Shows the import rows in a grid and passes the user's edits to CDXFImport. The rows in m_logic
 * are the master copy: a changed cell is written there first, and RefreshGrid then redraws the
 * grid from them. The context menu acts on the grid cursor's row, so a right click moves the
 * cursor before the menu opens. The dialog is also the logic's IStepInputUser, so warnings and
 * questions raised during a check appear on top of it.
 */
#include "wizards/pos/DXFImportDlg.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/pos/CorrectionDialogs.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/POSTexts.h"
#include "wizards/pos/POSWizardFrame.h"

namespace {
void EndImportDialog(wxDialog& dialog, int code) {
  if (dialog.IsModal()) {
    dialog.EndModal(code);
  } else {
    dialog.SetReturnCode(code);
    dialog.Hide();
  }
}
}  // namespace

CMoveFigureDlg::CMoveFigureDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, g_fPOSText(10147)) {
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPOSText(10148)), 0, wxALIGN_CENTER_VERTICAL);
  m_x = new wxTextCtrl(this, 1075, "0");
  // Eight typed characters hold at most 99999999 or -9999999, so the long values in TryOk fit an
  // int.
  m_x->SetMaxLength(8);
  grid->Add(m_x, 1);
  grid->Add(new wxStaticText(this, wxID_ANY, g_fPOSText(10149)), 0, wxALIGN_CENTER_VERTICAL);
  m_y = new wxTextCtrl(this, 1076, "0");
  m_y->SetMaxLength(8);
  grid->Add(m_y, 1);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxALL, 10);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  // The handler does not call Skip, so wxDialog's own OK handling does not run and the dialog
  // stays open when TryOk refuses.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); }, wxID_OK);
}

bool CMoveFigureDlg::TryOk() {
  long x = 0, y = 0;
  if (!m_x->GetValue().ToLong(&x) || !m_y->GetValue().ToLong(&y)) {
    wxString text = g_fPOSText(10017);
    // X is parsed again to find the field to name: if it is a number, Y was at fault. When both
    // are wrong, X is named.
    text.Replace("%s", m_x->GetValue().ToLong(&x) ? g_fPOSText(10149) : g_fPOSText(10148));
    g_fPOSWarn(text, this);
    return false;
  }
  m_nMoveX = static_cast<int>(x);
  m_nMoveY = static_cast<int>(y);
  EndImportDialog(*this, wxID_OK);
  return true;
}

CLoadDXFDlg::CLoadDXFDlg(tagPOSConfigData* config, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, g_fPOSText(10140), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_pConfig(config),
      m_logic(this) {
  m_grid = new wxGrid(this, 1020, wxDefaultPosition, FromDIP(wxSize(640, 360)));
  // The grid starts without rows; RefreshGrid adds as many as m_logic holds.
  m_grid->CreateGrid(0, IC_COUNT);
  m_grid->SetRowLabelSize(0);
  const wxArrayString top = wxSplit(g_fPOSText(36), '|', 0), below = wxSplit(g_fPOSText(10042), '|', 0);
  for (int c = 0; c < IC_COUNT && c < static_cast<int>(top.size()); ++c) {
    // The second heading line is left out where it repeats the first.
    const bool two = c < static_cast<int>(below.size()) && below[c] != top[c];
    m_grid->SetColLabelValue(c, two ? top[c] + "\n" + below[c] : top[c]);
  }
  m_grid->SetColLabelSize(m_grid->GetCharHeight() * 3);
  for (int c = 0; c < IC_COUNT; ++c) m_grid->AutoSizeColLabelSize(c);
  auto* types = new wxGridCellAttr;
  types->SetEditor(new wxGridCellChoiceEditor(wxSplit(g_fPOSText(23), '|', 0)));
  // The grid takes ownership of the attribute, and the attribute of its editor, so neither is
  // deleted here.
  m_grid->SetColAttr(IC_TYPE, types);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND | wxALL, 8);
  sizer->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 8);
  SetSizerAndFit(sizer);

  // Fill copies the segments into text rows, so config stays unchanged until Accept replaces its
  // segments.
  m_logic.Fill(*config);
  RefreshGrid();
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CLoadDXFDlg::OnRightClick, this);
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, [this](wxGridEvent& e) {
    if (e.GetRow() < static_cast<int>(m_logic.rows.size()))
      m_logic.rows[e.GetRow()][e.GetCol()] = m_grid->GetCellValue(e.GetRow(), e.GetCol());
    // A new type changes which centre cells may be edited, so the whole grid is redrawn.
    // SetCellValue sends no change event, so this does not call itself again.
    RefreshGrid();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryOk(); }, wxID_OK);
  for (int id : {ID_DELETE, ID_MOVE_CURRENT, ID_MOVE_ALL, ID_REVERSE_CURRENT, ID_REVERSE_ALL, ID_UP,
                 ID_DOWN, ID_SHOW_CURRENT, ID_SHOW_ALL})
    Bind(wxEVT_MENU, [this, id](wxCommandEvent&) { Command(id); }, id);
}

void CLoadDXFDlg::RefreshGrid() {
  const int wanted = static_cast<int>(m_logic.rows.size());
  // The row count has to match m_logic before the cells are written, since SetCellValue needs an
  // existing row.
  if (m_grid->GetNumberRows() < wanted) m_grid->AppendRows(wanted - m_grid->GetNumberRows());
  if (m_grid->GetNumberRows() > wanted) m_grid->DeleteRows(wanted, m_grid->GetNumberRows() - wanted);
  m_grid->BeginBatch();
  for (int r = 0; r < wanted; ++r) {
    // Rows without a type are treated like lines: their centre cells are read-only.
    const bool line = m_logic.rows[r][IC_TYPE].CmpNoCase(wxSplit(g_fPOSText(23), '|', 0)[0]) == 0 ||
                      m_logic.rows[r][IC_TYPE].empty();
    for (int c = 0; c < IC_COUNT; ++c) {
      m_grid->SetCellValue(r, c, m_logic.rows[r][c]);
      m_grid->SetReadOnly(r, c, c == IC_NUMBER || (line && (c == IC_CENTRE_X || c == IC_CENTRE_Y)));
      // Grey start cells can still be edited, and CheckTable still tests them, though Accept does
      // not store them.
      if (c == IC_START_X || c == IC_START_Y) m_grid->SetCellTextColour(r, c, wxColour(160, 160, 160));
    }
  }
  m_grid->EndBatch();
}

void CLoadDXFDlg::OnRightClick(wxGridEvent& event) {
  const int row = std::clamp(event.GetRow(), 0, std::max(0, m_grid->GetNumberRows() - 1));
  // Command reads the cursor's row, so the cursor has to be on the clicked row before the menu
  // runs.
  m_grid->SetGridCursor(row, std::clamp(event.GetCol(), 0, IC_COUNT - 1));
  const bool data = m_grid->GetNumberRows() > 0;
  // Moving, reversing and showing depend on the first row having a type, while up and down look at
  // the clicked row. The data test comes first, so an empty table is not indexed.
  const bool typed = data && !m_logic.rows[0][IC_TYPE].empty();
  const bool numbered = data && !m_logic.rows[row][IC_NUMBER].empty();
  wxMenu menu;
  menu.Append(ID_DELETE, g_fPOSText(10135));
  auto* move = new wxMenu;
  move->Append(ID_MOVE_CURRENT, g_fPOSText(10142));
  move->Append(ID_MOVE_ALL, g_fPOSText(10143));
  // A menu owns its submenus, so move, reverse and show are destroyed together with the local
  // menu.
  menu.AppendSubMenu(move, g_fPOSText(10141));
  auto* reverse = new wxMenu;
  reverse->Append(ID_REVERSE_CURRENT, g_fPOSText(10142));
  reverse->Append(ID_REVERSE_ALL, g_fPOSText(10143));
  menu.AppendSubMenu(reverse, g_fPOSText(10144));
  menu.Append(ID_UP, g_fPOSText(10145));
  menu.Append(ID_DOWN, g_fPOSText(10146));
  auto* show = new wxMenu;
  show->Append(ID_SHOW_CURRENT, g_fPOSText(10137));
  show->Append(ID_SHOW_ALL, g_fPOSText(10138));
  menu.AppendSubMenu(show, g_fPOSText(10136));
  menu.Enable(ID_DELETE, data);
  for (int id : {ID_MOVE_CURRENT, ID_MOVE_ALL, ID_REVERSE_CURRENT, ID_REVERSE_ALL, ID_SHOW_CURRENT, ID_SHOW_ALL})
    menu.Enable(id, typed);
  menu.Enable(ID_UP, numbered && row > 0);
  menu.Enable(ID_DOWN, numbered && row + 1 < m_grid->GetNumberRows());
  PopupMenu(&menu);
}

void CLoadDXFDlg::Command(int id) {
  const int row = m_grid->GetGridCursorRow();
  switch (id) {
    case ID_DELETE: m_logic.DeleteRow(row); break;
    case ID_MOVE_CURRENT: Move(false); break;
    case ID_MOVE_ALL: Move(true); break;
    case ID_REVERSE_CURRENT: m_logic.ReverseRow(row); break;
    case ID_REVERSE_ALL:
      // Reverses each row in place; the order of the rows stays the same.
      for (int r = 0; r < static_cast<int>(m_logic.rows.size()); ++r) m_logic.ReverseRow(r);
      break;
    case ID_UP:
      // The cursor follows the moved row, so repeating the command moves the same segment further.
      if (m_logic.MoveUp(row)) m_grid->SetGridCursor(row - 1, m_grid->GetGridCursorCol());
      break;
    case ID_DOWN:
      if (m_logic.MoveDown(row)) m_grid->SetGridCursor(row + 1, m_grid->GetGridCursorCol());
      break;
    case ID_SHOW_CURRENT: ShowPath(true); break;
    case ID_SHOW_ALL: ShowPath(false); break;
  }
  RefreshGrid();
}

void CLoadDXFDlg::Move(bool all) {
  CMoveFigureDlg dialog(this);
  const bool moved = g_fRunPOSModal(dialog) == wxID_OK;
  // A cancelled dialog gives a displacement of 0, 0.
  const int dx = moved ? dialog.m_nMoveX : 0, dy = moved ? dialog.m_nMoveY : 0;
  if (!all) return m_logic.MoveRow(m_grid->GetGridCursorRow(), dx, dy);
  for (int r = 0; r < static_cast<int>(m_logic.rows.size()); ++r) m_logic.MoveRow(r, dx, dy);
}

void CLoadDXFDlg::ShowPath(bool upToCurrent) {
  std::vector<int> arrays[7];
  int count = 0;
  if (!m_logic.Path(upToCurrent ? m_grid->GetGridCursorRow() : -1, arrays, &count)) {
    // A failed check may still have written a corrected end point into the rows, so the grid is
    // redrawn before the cell is selected.
    RefreshGrid();
    return SelectFailedCell();
  }
  CViewPIC view(count, this);
  // The arrays have to be in place before ShowPath, which passes pointers into them.
  for (int i = 0; i < 7; ++i) view.Array(i) = arrays[i];
  view.ShowPath();
  g_fRunPOSModal(view);
}

void CLoadDXFDlg::SelectFailedCell() {
  if (m_logic.failedRow < 0 || m_logic.failedRow >= m_grid->GetNumberRows()) return;
  m_grid->SetGridCursor(m_logic.failedRow, m_logic.failedColumn);
  m_grid->MakeCellVisible(m_logic.failedRow, m_logic.failedColumn);
}

bool CLoadDXFDlg::TryOk() {
  const bool accepted = m_logic.Accept(*m_pConfig);
  // Needed on refusal too, since ChooseCorrection may have led to a changed end point.
  RefreshGrid();
  if (!accepted) {
    SelectFailedCell();
    return false;
  }
  EndImportDialog(*this, wxID_OK);
  return true;
}

void CLoadDXFDlg::Warn(const wxString& text, int) { g_fPOSWarn(text, this); }

int CLoadDXFDlg::ChooseCorrection(const wxString& text) {
  CDlgMsg dialog(this, text);
  // -1 matches neither choice in CheckTable, so the entered end point is kept.
  if (g_fRunPOSModal(dialog) != wxID_OK) return -1;
  return dialog.GetChoice();
}

int CLoadDXFDlg::AskYesNoCancel(const wxString& text) {
  // g_fPOSAsk's answer is compared with wxYES, while CDXFImport expects wxID_YES. Only Yes and No
  // are offered, and anything but Yes counts as No.
  return g_fPOSAsk(text, wxYES_NO, this) == wxYES ? wxID_YES : wxID_NO;
}

bool CLoadDXFDlg::AskOkCancel(const wxString& text) {
  return g_fPOSAsk(text, wxOK | wxCANCEL, this) == wxOK;
}
