/*
 * Shows the rows of the CTableInput object m_logic in a grid and passes edits and menu commands to
 * it. The logic's rows are the real data: an edited cell is copied there first, the logic adapts
 * the row, and RefreshGrid then rewrites the whole grid and its read-only flags. Code that changes
 * the rows must therefore end in RefreshGrid. When a check fails, the logic remembers the cell and
 * SelectFailedCell moves the cursor to it. A drawing is read into a configuration of its own and
 * reaches the table only after its dialog is confirmed.
 */
#include "wizards/pos/TableInputDlg.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include "wizards/pos/CorrectionDialogs.h"
#include "wizards/pos/DXFImportDlg.h"
#include "wizards/pos/DXFReader.h"
#include "wizards/pos/POSGuide.h"
#include "wizards/pos/POSTexts.h"

namespace {
// The escape character 0 turns off wxSplit's backslash handling, so backslashes in a text stay as
// they are.
wxArrayString Pieces(int textId) { return wxSplit(g_fPOSText(textId), '|', 0); }
}  // namespace

CTableInputDlg::CTableInputDlg(wxWindow* parent, tagPOSConfigData* config, bool modify)
    : CPageBase(parent, config, modify), m_logic(config, this) {
  m_grid = new wxGrid(this, 1020, wxDefaultPosition, FromDIP(wxSize(640, 300)));
  // The grid starts without rows; RefreshGrid adds as many as the logic has.
  m_grid->CreateGrid(0, TC_COUNT);
  m_grid->SetRowLabelSize(0);
  const wxArrayString top = Pieces(1), below = Pieces(10040);
  for (int c = 0; c < TC_COUNT && c < static_cast<int>(top.size()); ++c) {
    // The two header rows as two lines of one label.
    const wxString second = c < static_cast<int>(below.size()) && below[c] != top[c] ? below[c] : "";
    m_grid->SetColLabelValue(c, second.empty() ? top[c] : top[c] + "\n" + second);
  }
  m_grid->SetColLabelSize(m_grid->GetCharHeight() * 3);
  for (int c = 0; c < TC_COUNT; ++c) m_grid->AutoSizeColLabelSize(c);
  auto* types = new wxGridCellAttr;
  // The choices come from the same text that CTableInput::TypeOf compares with. Other wording here
  // would leave a chosen type unrecognised.
  types->SetEditor(new wxGridCellChoiceEditor(Pieces(23)));
  // The grid takes over the attribute, so it must not be released here.
  m_grid->SetColAttr(TC_TYPE, types);
  auto* modes = new wxGridCellAttr;
  modes->SetEditor(new wxGridCellChoiceEditor(Pieces(25)));
  m_grid->SetColAttr(TC_CENTRE_MODE, modes);
  auto* load = new wxButton(this, ID_LOAD_DXF, g_fPOSText(10139));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(m_grid, 1, wxEXPAND | wxALL, 6);
  sizer->Add(load, 0, wxLEFT | wxBOTTOM, 6);
  SetSizer(sizer);

  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CTableInputDlg::OnCellChanged, this);
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, &CTableInputDlg::OnRightClick, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnLoadDXF(); }, ID_LOAD_DXF);
  // The row commands act on the cursor row, which OnRightClick has just moved to the clicked cell.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_logic.InsertSection(m_grid->GetGridCursorRow()); RefreshGrid(); }, ID_INSERT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_logic.AddEmptyRow(); RefreshGrid(); }, ID_ADD);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { m_logic.DeleteRow(m_grid->GetGridCursorRow()); RefreshGrid(); }, ID_DELETE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowPath(true); }, ID_SHOW_CURRENT);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ShowPath(false); }, ID_SHOW_ALL);
  RefreshGrid();
}

void CTableInputDlg::RefreshGrid() {
  const int wanted = static_cast<int>(m_logic.rows.size());
  // The row count is matched before any cell is written, because SetCellValue needs an existing
  // row.
  if (m_grid->GetNumberRows() < wanted) m_grid->AppendRows(wanted - m_grid->GetNumberRows());
  if (m_grid->GetNumberRows() > wanted) m_grid->DeleteRows(wanted, m_grid->GetNumberRows() - wanted);
  m_grid->BeginBatch();
  for (int r = 0; r < wanted; ++r)
    for (int c = 0; c < TC_COUNT; ++c) {
      m_grid->SetCellValue(r, c, m_logic.rows[r][c]);
      // One edit can open or lock other cells: a type decides about its own row, and a filled row
      // opens the type cell of the next. So the flags are set anew for the whole grid.
      m_grid->SetReadOnly(r, c, !m_logic.CanEdit(r, c));
    }
  m_grid->EndBatch();
}

void CTableInputDlg::OnCellChanged(wxGridEvent& event) {
  const int r = event.GetRow(), c = event.GetCol();
  if (r < 0 || r >= static_cast<int>(m_logic.rows.size())) return;
  // The new text must be in the logic before TypeChosen runs, as that reads the type from the
  // logic's row.
  m_logic.rows[r][c] = m_grid->GetCellValue(r, c);
  if (c == TC_TYPE) m_logic.TypeChosen(r);
  RefreshGrid();
}

void CTableInputDlg::OnRightClick(wxGridEvent& event) {
  // The inner max keeps the upper bound at 0 for a grid without rows; std::clamp requires that it
  // is not below the lower one.
  const int row = std::clamp(event.GetRow(), 0, std::max(0, m_grid->GetNumberRows() - 1));
  m_grid->SetGridCursor(row, std::clamp(event.GetCol(), 0, TC_COUNT - 1));
  wxMenu menu;
  menu.Append(ID_INSERT, g_fPOSText(10133));
  menu.Append(ID_ADD, g_fPOSText(10134));
  menu.Append(ID_DELETE, g_fPOSText(10135));
  auto* show = new wxMenu;
  show->Append(ID_SHOW_CURRENT, g_fPOSText(10137));
  show->Append(ID_SHOW_ALL, g_fPOSText(10138));
  menu.AppendSubMenu(show, g_fPOSText(10136));
  // Filled rows count from the top, so the path can be shown only if the first row is filled.
  const bool anyFilled = m_logic.FilledCount() > 0;
  menu.Enable(ID_SHOW_CURRENT, anyFilled);
  menu.Enable(ID_SHOW_ALL, anyFilled);
  menu.Enable(ID_DELETE, m_grid->GetNumberRows() > 0);
  PopupMenu(&menu);
}

bool CTableInputDlg::Save(bool quiet) {
  const bool saved = m_logic.SaveTable(quiet);
  if (!saved) SelectFailedCell();
  // Needed after a failed save too, because an accepted end-point correction has changed the row
  // although the save was refused.
  RefreshGrid();
  return saved;
}

void CTableInputDlg::Enter() {
  // With no stored segments the table keeps its present rows, including anything typed but not yet
  // saved.
  if (!m_pConfig->m_mapStep.empty()) m_logic.LoadConfig();
  RefreshGrid();
}

void CTableInputDlg::SelectFailedCell() {
  if (m_logic.failedRow < 0 || m_logic.failedRow >= m_grid->GetNumberRows()) return;
  m_grid->SetGridCursor(m_logic.failedRow, m_logic.failedColumn);
  m_grid->MakeCellVisible(m_logic.failedRow, m_logic.failedColumn);
}

void CTableInputDlg::ShowPath(bool upToCurrent) {
  std::vector<int> arrays[7];
  int count = 0;
  // The cursor row is included: with the cursor on row 2, segments 1 to 3 are drawn. -1 takes all
  // filled rows.
  const bool ok = m_logic.Path(upToCurrent ? m_grid->GetGridCursorRow() : -1, arrays, &count);
  // Comes before the early return so that a correction accepted during the check appears in the
  // grid.
  RefreshGrid();
  if (!ok) return SelectFailedCell();
  CViewPIC view(count, this);
  // The view gets its own copies of the arrays, and they must be filled before ShowPath.
  for (int i = 0; i < 7; ++i) view.Array(i) = arrays[i];
  view.ShowPath();
  g_fRunPOSModal(view);
}

void CTableInputDlg::OnLoadDXF() {
  wxFileDialog chooser(this, wxString(), wxString(), wxString(), "DXF Files (*.DXF)|*.DXF;*.dxf",
                       wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fRunPOSModal(chooser) != wxID_OK) return;
  LoadDrawing(chooser.GetPath());
}

void CTableInputDlg::LoadDrawing(const wxString& path) {
  const tagDXFReadResult read = CReadDXF::ReadFile(path);
  // No configuration means the file gave no path; the message names the file and the table stays
  // as it is.
  if (!read.config) {
    wxString text = g_fPOSText(10014);
    text.Replace("%s", path);
    return Warn(text, 0);
  }
  if (read.droppedOutOfRange > 0)
    Warn(wxString::Format(g_fPOSText(10150), read.droppedOutOfRange), 0);
  // The wizard's own segments change only when the table is saved.
  CLoadDXFDlg import(read.config.get(), this);
  if (g_fRunPOSModal(import) != wxID_OK) return;
  // The rows are replaced by the drawing's segments. The read result owns that configuration, so
  // it must live until this call is done.
  m_logic.LoadFrom(*read.config);
  RefreshGrid();
}

// The field id is ignored, since the table marks a wrong cell through failedRow and failedColumn.
void CTableInputDlg::Warn(const wxString& text, int) { g_fPOSWarn(text, this); }

int CTableInputDlg::ChooseCorrection(const wxString& text) {
  CDlgMsg dialog(this, text);
  if (g_fRunPOSModal(dialog) != wxID_OK) return -1;
  return dialog.GetChoice();
}

int CTableInputDlg::AskYesNoCancel(const wxString& text) {
  // The box offers only Yes and No, so wxID_CANCEL is not returned here, and any answer but yes
  // counts as no.
  return g_fPOSAsk(text, wxYES_NO, this) == wxYES ? wxID_YES : wxID_NO;
}

bool CTableInputDlg::AskOkCancel(const wxString& text) {
  return g_fPOSAsk(text, wxOK | wxCANCEL, this) == wxOK;
}
