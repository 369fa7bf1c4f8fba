/*
 * Checks whether a main module can carry the extension modules placed at its addresses, and shows
 * the outcome as four icons. Choosing a series fills the main module list and the grid's module
 * choices; picking a module shows its currents, and that or a new main module runs CheckBudget.
 * The figures come from the queryer, which the constructor creates before the controls because the
 * grid's width depends on its module names. Without a queryer the dialog still opens, with empty
 * lists.
 */
#include "tools/powerbudget/DorvikDlg.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/tokenzr.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/query/IDorvikQueryer.h"
#include "platform/query/IQueryerCreater.h"
#include "tools/powerbudget/DorvikResources.h"
#include "tools/powerbudget/DorvikTexts.h"
#include "tools/powerbudget/ModuleCellEditor.h"
#include "tools/powerbudget/PowerBudget.h"

namespace {
// The order matters: the first five match kColumnTwips, and loops running from COL_MODEL or COL_5V
// up to COL_COUNT clear what depends on the series or on the module.
enum Column { COL_ADDRESS, COL_MODEL, COL_5V, COL_24V, COL_COM, COL_KIND, COL_COUNT };

// Column widths of columns 0 to 4 in twips (1/1440 inch).
constexpr int kColumnTwips[] = {800, 1200, 800, 800, 800};
constexpr int kResultIconSize = 16;

int TwipsToPixels(const wxWindow* window, int twips) {
  // At 96 pixels per inch 800 twips give 53 pixels and 1200 give 80, the fraction being dropped;
  // FromDIP then scales for the window's display.
  return window->FromDIP(twips * 96 / 1440);
}
}  // namespace

CDorvikDlg::CDorvikDlg(wxWindow* parent, const wxString& moduleData, Warn warn)
    : wxDialog(parent, wxID_ANY, g_fDorvikDialogText(0), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxMINIMIZE_BOX) {
  const wxBitmapBundle icon = g_fDorvikBitmap(IDB_DORVIK_ICON, wxSize(32, 32));
  wxIconBundle icons;
  for (int side : {16, 32, 48}) icons.AddIcon(icon.GetIcon(wxSize(side, side)));
  SetIcons(icons);
  // m_queryer is the sign of success: if it is still null after this, the user is warned and the
  // handlers that need it do nothing with the module data.
  if (!moduleData.empty()) IQueryerCreater().CreateDorvikQueryer(moduleData, m_queryer);
  if (!m_queryer && warn) warn(g_fDorvikString(IDS_DORVIK_NO_MODULE_DATA));

  // Has to follow the queryer's creation, as SetUpGrid measures the module names it delivers.
  CreateControls();
  if (wxArrayString series; m_queryer && m_queryer->GetSeriesList(&series))
    m_series->Append(series);

  m_series->Bind(wxEVT_CHOICE, &CDorvikDlg::OnSeriesChange, this);
  m_mainModule->Bind(wxEVT_CHOICE, &CDorvikDlg::OnMainModuleChange, this);
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CDorvikDlg::OnCellChanged, this);
  m_grid->Bind(wxEVT_GRID_EDITOR_SHOWN, &CDorvikDlg::OnEditorShown, this);
  m_grid->Bind(wxEVT_KEY_DOWN, &CDorvikDlg::OnGridKey, this);
}

CDorvikDlg::~CDorvikDlg() {
  // The queryer is given back through its own Release, not deleted.
  if (m_queryer) m_queryer->Release();
}

void CDorvikDlg::CreateControls() {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* lists = new wxBoxSizer(wxHORIZONTAL);
  lists->Add(new wxStaticText(this, IDC_DORVIK_SERIES_LABEL,
                              g_fDorvikDialogText(IDC_DORVIK_SERIES_LABEL)),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
  m_series = new wxChoice(this, IDC_DORVIK_SERIES, wxDefaultPosition, FromDIP(wxSize(130, -1)));
  lists->Add(m_series, 0, wxRIGHT, FromDIP(16));
  lists->Add(new wxStaticText(this, IDC_DORVIK_MAIN_LABEL,
                              g_fDorvikDialogText(IDC_DORVIK_MAIN_LABEL)),
             0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
  m_mainModule =
      new wxChoice(this, IDC_DORVIK_MAIN_MODULE, wxDefaultPosition, FromDIP(wxSize(130, -1)));
  lists->Add(m_mainModule, 0);
  top->Add(lists, 0, wxALL, FromDIP(8));

  m_grid = new wxGrid(this, IDC_DORVIK_GRID);
  // Sets the grid's minimum size, which SetSizerAndFit needs at the end to size the dialog.
  SetUpGrid();
  top->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, FromDIP(8));

  auto* results = new wxBoxSizer(wxHORIZONTAL);
  const int ids[] = {IDC_DORVIK_RESULT_5V, IDC_DORVIK_RESULT_24V, IDC_DORVIK_RESULT_COM,
                     IDC_DORVIK_RESULT_POWER};
  const wxString labels[] = {"5V/GND", "24V/GND", "24V/COM",
                             g_fDorvikDialogText(IDC_DORVIK_POWER_LABEL)};
  const wxBitmapBundle holds =
      g_fDorvikBitmap(IDB_DORVIK_HOLDS, wxSize(kResultIconSize, kResultIconSize));
  // The order is 5V, 24V, COM, power, the same as that of the results in CheckBudget.
  for (int i = 0; i < 4; ++i) {
    const int labelId = i == 3 ? IDC_DORVIK_POWER_LABEL : wxID_ANY;
    results->Add(new wxStaticText(this, labelId, labels[i]), 0,
                 wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(4));
    // Created with a real bitmap so that the control has its size from the start, and hidden until
    // a check has run.
    m_results[i] = new wxStaticBitmap(this, ids[i], holds);
    m_results[i]->Hide();
    results->Add(m_results[i], 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, FromDIP(16));
  }
  top->Add(results, 0, wxALL, FromDIP(8));
  m_noResult = new wxStaticText(this, IDC_DORVIK_NO_RESULT, wxString());
  m_noResult->Hide();
  top->Add(m_noResult, 0, wxLEFT | wxRIGHT, FromDIP(8));

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  // With the id wxID_CANCEL, wxDialog itself closes the dialog on this button and on Escape.
  buttons->Add(new wxButton(this, wxID_CANCEL, g_fDorvikDialogText(IDC_DORVIK_CLOSE)));
  top->Add(buttons, 0, wxEXPAND | wxALL, FromDIP(8));
  SetSizerAndFit(top);
}

void CDorvikDlg::SetUpGrid() {
  m_grid->CreateGrid(kDorvikAddressCount, COL_COUNT);
  m_grid->SetRowLabelSize(0);
  // Empty fields are kept as tokens; otherwise an empty caption would shift the ones after it one
  // column to the left.
  wxStringTokenizer headers(g_fDorvikString(IDS_DORVIK_GRID_HEADERS), "|",
                            wxTOKEN_RET_EMPTY_ALL);
  for (int col = 0; col < COL_COUNT && headers.HasMoreTokens(); ++col)
    m_grid->SetColLabelValue(col, headers.GetNextToken());
  // The given widths, or wider where a header would be cut.
  int width = 0;
  for (int col = 0; col < COL_COUNT; ++col) {
    m_grid->AutoSizeColLabelSize(col);
    // The last column has no given width and keeps that of its caption.
    if (col < COL_KIND)
      m_grid->SetColSize(col, std::max(m_grid->GetColSize(col),
                                       TwipsToPixels(this, kColumnTwips[col])));
    width += m_grid->GetColSize(col);
  }
  // The module type's drop-down list is wider than its caption: the column
  // takes the list's width for the longest module of any series, or the list
  // spills over the address beside it.
  if (const int list = ModuleListWidth(); list > m_grid->GetColSize(COL_MODEL)) {
    // The total was summed before this widening, so only the difference is added: a list of 120
    // over a column of 80 adds 40.
    width += list - m_grid->GetColSize(COL_MODEL);
    m_grid->SetColSize(COL_MODEL, list);
  }
  // Room for the vertical scroll bar is included, so that the bar does not cover part of the last
  // column.
  m_grid->SetMinSize(wxSize(width + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, this) +
                                FromDIP(4),
                            FromDIP(320)));
  // Only the module type is edited; the rest is shown.
  for (int col = 0; col < COL_COUNT; ++col) {
    if (col == COL_MODEL) continue;
    // Each column needs an attribute of its own, because SetColAttr takes over the reference
    // passed to it.
    auto* attr = new wxGridCellAttr;
    attr->SetReadOnly();
    m_grid->SetColAttr(col, attr);
  }
  const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  for (int row = 0; row < kDorvikAddressCount; ++row) {
    m_grid->SetCellValue(row, COL_ADDRESS, wxString::Format("%d", row));
    m_grid->SetCellBackgroundColour(row, COL_ADDRESS, face);
  }
}

int CDorvikDlg::ModuleListWidth() {
  wxArrayString series, modules;
  // A result of 0 makes the caller keep the column's width, as it does when no series has modules.
  if (!m_queryer || !m_queryer->GetSeriesList(&series)) return 0;
  for (const wxString& name : series)
    if (wxString choices; m_queryer->GetExtendModuleList(name, &choices))
      for (const wxString& module : wxSplit(choices, '|', '\0')) modules.Add(module);
  if (modules.empty()) return 0;
  // Measured on a list like the grid's editor: read-only, in the cells' font.
  auto* probe = new wxComboBox(m_grid, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                               modules, wxCB_READONLY);
  probe->SetFont(m_grid->GetDefaultCellFont());
  const int width = probe->GetBestSize().GetWidth();
  // The probe is a child of the grid and is only needed for measuring, so it goes at once.
  probe->Destroy();
  return width;
}

void CDorvikDlg::OnSeriesChange(wxCommandEvent&) {
  const wxString series = m_series->GetStringSelection();
  // Choosing the same series again keeps the modules already entered.
  if (series == m_strSeries) return;
  m_strSeries = series;
  m_mainModule->Clear();
  // Modules of the old series mean nothing in the new one, so all but the addresses is cleared.
  // SetCellValue sends no change event, so no check runs for the rows.
  for (int row = 0; row < kDorvikAddressCount; ++row)
    for (int col = COL_MODEL; col < COL_COUNT; ++col) m_grid->SetCellValue(row, col, wxString());
  HideResults();
  if (series.empty() || !m_queryer) return;
  // The new list has no selection yet, so CheckBudget returns early until a main module is picked.
  if (wxArrayString models; m_queryer->GetMainModuleList(series, &models))
    m_mainModule->Append(models);
  if (wxString choices; m_queryer->GetExtendModuleList(series, &choices)) {
    auto* attr = new wxGridCellAttr;
    // The null character as escape turns escaping off in wxSplit, so a backslash in a module name
    // stays as it is.
    attr->SetEditor(new CModuleCellEditor(wxSplit(choices, '|', '\0')));
    m_grid->SetColAttr(COL_MODEL, attr);
  }
}

// The rows' currents do not depend on the main module, so only the check is repeated.
void CDorvikDlg::OnMainModuleChange(wxCommandEvent&) { CheckBudget(); }

void CDorvikDlg::OnEditorShown(wxGridEvent& event) {
  if (event.GetCol() != COL_MODEL) event.Veto();
  else event.Skip();
}

void CDorvikDlg::OnCellChanged(wxGridEvent& event) {
  event.Skip();
  if (event.GetCol() != COL_MODEL) return;
  // The row's figures are for display; CheckBudget asks the queryer again and does not read them
  // back from the cells.
  ShowModuleCurrents(event.GetRow());
  CheckBudget();
}

void CDorvikDlg::OnGridKey(wxKeyEvent& event) {
  const bool del = event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE;
  // While the cell editor is open, Delete belongs to it and is passed on below.
  if (del && !m_grid->IsCellEditControlShown() && m_grid->GetGridCursorCol() == COL_MODEL &&
      m_grid->GetGridCursorRow() >= 0) {
    // The values and the result stay until the next edit or main module change.
    m_grid->SetCellValue(m_grid->GetGridCursorRow(), COL_MODEL, wxString());
    return;
  }
  event.Skip();
}

void CDorvikDlg::ShowModuleCurrents(int row) {
  const wxString model = m_grid->GetCellValue(row, COL_MODEL);
  if (model.empty()) {
    for (int col = COL_5V; col < COL_COUNT; ++col) m_grid->SetCellValue(row, col, wxString());
    return;
  }
  // The power figure is there only because the call delivers four values; the grid does not show
  // it.
  long v5 = 0, v24 = 0, com = 0, power = 0;
  if (!m_queryer || !m_queryer->GetModuleCurrent(false, m_strSeries, model, &v5, &v24, &com, &power))
    return;
  m_grid->SetCellValue(row, COL_5V, wxString::Format("%ld", v5));
  m_grid->SetCellValue(row, COL_24V, wxString::Format("%ld", v24));
  m_grid->SetCellValue(row, COL_COM, wxString::Format("%ld", com));
  // The sign of the 5V figure decides the kind: -100 is active, while 0 and above are passive.
  m_grid->SetCellValue(row, COL_KIND,
                       g_fDorvikString(v5 < 0 ? IDS_DORVIK_ACTIVE : IDS_DORVIK_PASSIVE));
}

void CDorvikDlg::CheckBudget() {
  if (!m_queryer || m_series->GetSelection() == wxNOT_FOUND ||
      m_mainModule->GetSelection() == wxNOT_FOUND)
    return;
  const wxString mainModel = m_mainModule->GetStringSelection();
  // Stays empty when the queryer does not know the main module, which is kept apart from a
  // capacity of zero.
  std::optional<tagMainCapacity> main;
  if (tagMainCapacity capacity;
      m_queryer->GetModuleCurrent(true, m_strSeries, mainModel, &capacity.rails.n5V,
                                  &capacity.rails.n24V, &capacity.rails.nCOM, &capacity.nPower))
    main = capacity;
  // One entry per address, so row 3 stays entry 3 even if the rows before it are empty. An entry
  // without a module, or with one the queryer does not know, stays empty.
  std::vector<std::optional<tagRailCurrents>> rows(kDorvikAddressCount);
  for (int row = 0; row < kDorvikAddressCount; ++row) {
    const wxString model = m_grid->GetCellValue(row, COL_MODEL);
    long power = 0;
    if (tagRailCurrents currents;
        !model.empty() && m_queryer->GetModuleCurrent(false, m_strSeries, model, &currents.n5V,
                                                      &currents.n24V, &currents.nCOM, &power))
      rows[row] = currents;
  }
  const std::optional<tagBudgetResult> result = g_fCheckPowerBudget(main, rows);
  // Without a result the icons would show an outdated check, so they are hidden and a text naming
  // the main module takes their place.
  if (!result) {
    HideResults();
    // Set after HideResults, which hides this text as well.
    m_noResult->SetLabel(
        wxString::Format(g_fDorvikString(IDS_DORVIK_NO_MAIN_MODULE), mainModel));
    m_noResult->Show();
    Layout();
    return;
  }
  const bool holds[] = {result->b5VHolds, result->b24VHolds, result->bCOMHolds,
                        result->bPowerHolds};
  const wxSize size(kResultIconSize, kResultIconSize);
  for (int i = 0; i < 4; ++i) {
    m_results[i]->SetBitmap(
        g_fDorvikBitmap(holds[i] ? IDB_DORVIK_HOLDS : IDB_DORVIK_EXCEEDED, size));
    m_results[i]->Show();
  }
  m_noResult->Hide();
  // Hidden controls take no room in the sizers, so the layout is redone after showing or hiding
  // them.
  Layout();
}

void CDorvikDlg::HideResults() {
  for (wxStaticBitmap* icon : m_results) icon->Hide();
  m_noResult->Hide();
  Layout();
}
