/*
 * Shows a grid with one row per expansion slot and turns what the user does in it into calls on
 * the page logic. A model picked in the list or removed with Delete goes through ChooseModel,
 * which hands the text to the logic and redraws the row from what the logic then holds. The cell
 * button and a double click go through OpenModule, which runs the module's dialog and gives the
 * edited record back after OK. The rows do not exist until ShowValues has run, and m_filling tells
 * cells written by code from cells changed by the user.
 */
#include "sysblock/sheet/modules/SpecModalPage.h"

#include <wx/grid.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/modules/ModuleDialogFactory.h"
#include "sysblock/sheet/GridCellButton.h"
#include "sysblock/sheet/GridColumns.h"
#include "sysblock/sheet/modules/ModuleDialog.h"

namespace {
constexpr int kSpecModalHeaderText = 63168;  // "addr.|Module Type|Module Property"
constexpr int kSetText = 63169;     // "Set->"
enum { kAddressColumn = 0, kModelColumn = 1, kPropertyColumn = 2 };
}  // namespace

CSpecModalPage::CSpecModalPage(wxWindow* parent, CSpecModalPageLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  m_grid = new wxGrid(this, kGridId, wxDefaultPosition, FromDIP(wxSize(460, 260)));
  m_grid->CreateGrid(0, 3);
  m_grid->HideRowLabels();
  // The zero escape character switches off wxSplit's escaping, so a backslash in the text stays an
  // ordinary character.
  const wxArrayString headers = wxSplit(CResString(kSpecModalHeaderText), '|', '\0');
  for (int c = 0; c < 3 && c < static_cast<int>(headers.size()); ++c) m_grid->SetColLabelValue(c, headers[c]);
  g_fSizeGridColumns(*m_grid, {g_fTwipsToPixels(1000), g_fTwipsToPixels(2000), g_fTwipsToPixels(1500)});
  m_grid->DisableDragRowSize();
  g_fEnableCellButtons(*m_grid);
  column->Add(m_grid, 1, wxEXPAND | wxALL, 12);
  SetSizer(column);

  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CSpecModalPage::OnCellChanged, this);
  g_fCommitChoicesAtOnce(*m_grid);
  m_grid->Bind(EVT_GRID_CELL_BUTTON, [this](wxGridEvent& event) { OpenModule(event.GetRow()); });
  // A double click opens the slot's module; on an empty slot it edits the cell.
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
    // Skip hands the click on to the grid, which then starts its own cell editing. Once the dialog
    // has been shown the click counts as used, so no editor opens after it.
    if (event.GetCol() == kAddressColumn || !OpenModule(event.GetRow())) event.Skip();
  });
  // Delete in the model column removes the slot's module, as the blank entry does.
  m_grid->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    // The row is -1 while the grid has no cursor cell, hence the check for slot >= 0 below.
    const int slot = m_grid->GetGridCursorRow();
    if ((event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE) &&
        m_grid->GetGridCursorCol() == kModelColumn && slot >= 0 && m_logic.CanChooseModels()) {
      ChooseModel(slot, wxString());
      return;
    }
    // Other keys must be passed on, or moving and typing in the grid would stop working.
    event.Skip();
  });
}

void CSpecModalPage::ShowValues() {
  m_filling = true;
  // Rebuilding from no rows drops the editors and read-only marks of the last fill, since the slot
  // count or the right to choose may differ now.
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  m_grid->AppendRows(m_logic.SlotCount());
  const wxColour fixed = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  const wxArrayString models = m_logic.ModelChoices();
  for (int slot = 0; slot < m_logic.SlotCount(); ++slot) {
    m_grid->SetCellValue(slot, kAddressColumn, wxString::Format("%d", slot));
    m_grid->SetReadOnly(slot, kAddressColumn, true);
    m_grid->SetCellBackgroundColour(slot, kAddressColumn, fixed);
    // Each cell gets an editor of its own because the grid takes over the reference it is given
    // and releases it with the cell.
    if (m_logic.CanChooseModels())
      m_grid->SetCellEditor(slot, kModelColumn, new wxGridCellChoiceEditor(models));
    else
      m_grid->SetReadOnly(slot, kModelColumn, true);
    ShowRow(slot);
  }
  m_filling = false;
}

void CSpecModalPage::ShowRow(int slot) {
  // The old flag is put back rather than cleared: inside ShowValues it stays true for the
  // remaining rows, while after ChooseModel it returns to false.
  const bool filling = m_filling;
  m_filling = true;
  const wxString model = m_logic.ModelText(slot);
  m_grid->SetCellValue(slot, kModelColumn, model);
  m_grid->SetCellValue(slot, kPropertyColumn, model.empty() ? wxString() : CResString(kSetText));
  g_fSetCellButton(*m_grid, slot, kPropertyColumn, !model.empty());
  m_grid->RefreshBlock(slot, kModelColumn, slot, kPropertyColumn);
  m_filling = filling;
}

void CSpecModalPage::TakeValues() {
  // Saving raises the cell-changed event, so text still in an open editor reaches the logic
  // through OnCellChanged. It has to come before hiding the editor.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue(), m_grid->HideCellEditControl();
}

void CSpecModalPage::OnCellChanged(wxGridEvent& event) {
  if (m_filling || event.GetCol() != kModelColumn) return;
  ChooseModel(event.GetRow(), m_grid->GetCellValue(event.GetRow(), kModelColumn));
}

void CSpecModalPage::ChooseModel(int slot, const wxString& text) {
  std::optional<wxString> failure;
  {
    // The inner block ends the busy cursor before a message box can appear.
    wxBusyCursor wait;
    failure = m_logic.ChooseModel(slot, text);
  }
  // The row is redrawn after a failure too, so the cell shows the logic's model and not the text
  // just entered.
  ShowRow(slot);
  if (failure) g_fMessageBox(*failure, MB_ICONWARNING, this);
}

bool CSpecModalPage::OpenModule(int slot) {
  const SpecModal* module = m_logic.Module(slot);
  if (!module) return false;
  tagModuleDialogContext context;
  context.catalogue = m_logic.Catalogue();
  context.hardware = m_logic.Hardware();
  context.channelPauseMs = m_channelPauseMs;
  std::unique_ptr<CModuleDialogLogic> logic = g_fMakeModuleDialogLogic(*module, context);
  if (!logic) return false;
  CModuleDialog dialog(this, *logic);
  // The dialog edits the separate logic object, so leaving it without OK changes nothing in the
  // slot.
  if (g_fUserInteraction().RunModal(dialog) == wxID_OK) m_logic.ReplaceModule(slot, logic->Record());
  return true;
}
