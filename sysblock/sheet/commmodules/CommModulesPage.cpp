/*
 * Lists the communication modules in a two-column grid and opens the settings dialog that fits a
 * row's module type. The logic holds the state: a chosen type or Delete goes to ChooseType, and
 * ShowRow then redraws the row from the logic. The cell button and the double click both lead to
 * OpenSettings, which for a CANopen module first prepares a description folder under the project
 * path and loads the catalogue from it. Grid rows count from 0 and logic rows from 1, hence the
 * shifts by one.
 */
#include "sysblock/sheet/commmodules/CommModulesPage.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/services/AppServices.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/modules/CommCanOpen.h"
#include "platform/query/IHardwareQueryer.h"
#include "sysblock/logic/canopen/EdsCatalogue.h"
#include "sysblock/sheet/GridCellButton.h"
#include "sysblock/sheet/GridColumns.h"
#include "sysblock/sheet/commmodules/CanOpenSheetDlg.h"
#include "sysblock/sheet/commmodules/ModuleDialogs.h"

namespace {
constexpr int kCommModulesHint = 65753;
constexpr int kModuleTypeColumn = 0;
constexpr int kModuleSetColumn = 1;

// Null when the application object does not provide the services; callers have to check.
CDataManageCenter* CommModulesProjectData() {
  auto* services = dynamic_cast<CAppServices*>(wxTheApp);
  return services ? services->GetDataManageCenter() : nullptr;
}
}  // namespace

CCommModulesPage::CCommModulesPage(wxWindow* parent, CCommModulesLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  // The blank first choice lets the user empty a row: it matches no type name in OnTypeChosen,
  // which then passes type 0.
  m_typeTexts.Add(" ");
  for (EnumCommModalType type : m_logic.TypeChoices()) m_typeTexts.Add(CResString(CCommModulesLogic::TypeNameId(type)));

  m_grid = new wxGrid(this, kModuleGridId);
  m_grid->CreateGrid(CCommModulesLogic::kRows, 2);
  m_grid->HideRowLabels();
  const wxString header = CResString(kModuleGridHeader);
  // The header resource holds both titles, parted at the first '|'.
  m_grid->SetColLabelValue(kModuleTypeColumn, header.BeforeFirst('|'));
  m_grid->SetColLabelValue(kModuleSetColumn, header.AfterFirst('|'));
  g_fSizeGridColumns(*m_grid, {g_fTwipsToPixels(2000), g_fTwipsToPixels(1500)});
  m_grid->DisableDragRowSize();
  g_fEnableCellButtons(*m_grid);
  // Each cell gets an editor of its own because the grid takes over the reference passed in;
  // sharing one would need extra IncRef calls.
  for (int r = 0; r < CCommModulesLogic::kRows; ++r) m_grid->SetCellEditor(r, kModuleTypeColumn, new wxGridCellChoiceEditor(m_typeTexts));
  g_fCommitChoicesAtOnce(*m_grid);
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CCommModulesPage::OnTypeChosen, this);
  m_grid->Bind(EVT_GRID_CELL_BUTTON, [this](wxGridEvent& event) { OpenSettings(event.GetRow() + 1); });
  // A double click opens the row's module; on an empty row it edits the cell.
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
    if (!m_logic.Module(event.GetRow() + 1)) {
      event.Skip();
      return;
    }
    // Deferred so that the grid has finished with the mouse event before a modal dialog starts.
    CallAfter([this, row = event.GetRow()] { OpenSettings(row + 1); });
  });
  // Delete in the type column removes the row's module, as the hint says.
  m_grid->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& event) {
    const bool del = event.GetKeyCode() == WXK_DELETE || event.GetKeyCode() == WXK_NUMPAD_DELETE;
    if (del && m_grid->GetGridCursorCol() == kModuleTypeColumn && m_grid->GetGridCursorRow() >= 0) {
      const int row = m_grid->GetGridCursorRow();
      m_logic.ChooseType(row + 1, 0);
      ShowRow(row + 1);
      // Returning without Skip keeps the key from the grid's own handling.
      return;
    }
    event.Skip();
  });

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_grid, 0, wxALL, 12);
  auto* hint = new wxStaticText(this, wxID_ANY, CResString(kCommModulesHint));
  hint->Wrap(FromDIP(420));
  column->Add(hint, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizer(column);
}

void CCommModulesPage::ShowValues() {
  for (int row = 1; row <= CCommModulesLogic::kRows; ++row) ShowRow(row);
}

void CCommModulesPage::ShowRow(int row) {
  const CCommModalBase* module = m_logic.Module(row);
  // Setting a cell from code raises no changed event, so OnTypeChosen can call ShowRow without
  // being entered again.
  m_grid->SetCellValue(row - 1, kModuleTypeColumn, module ? CResString(CCommModulesLogic::TypeNameId(module->m_nType))
                                                    : wxString());
  m_grid->SetCellValue(row - 1, kModuleSetColumn, module ? CResString(kModuleSetText) : wxString());
  g_fSetCellButton(*m_grid, row - 1, kModuleSetColumn, module != nullptr);
}

void CCommModulesPage::TakeValues() {
  // An open editor is saved first, so that a type still being chosen reaches the logic before
  // Check runs.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue();
  // A repeated id puts the cursor on the later line before OK's message.
  if (const PageCheck refusal = m_logic.Check(); refusal && refusal->messageId == kMsgModuleIdRepeated)
    m_grid->SetGridCursor(refusal->args[0] - 1, kModuleSetColumn);
}

void CCommModulesPage::OnTypeChosen(wxGridEvent& event) {
  if (event.GetCol() != kModuleTypeColumn) return;
  const int row = event.GetRow() + 1;
  const wxString text = m_grid->GetCellValue(event.GetRow(), kModuleTypeColumn);
  int type = 0;
  for (EnumCommModalType t : m_logic.TypeChoices())
    if (text == CResString(CCommModulesLogic::TypeNameId(t))) type = t;
  m_logic.ChooseType(row, type);
  // Redrawn from the logic rather than from the chosen text, so the row shows the module that is
  // really there.
  ShowRow(row);
}

void CCommModulesPage::OpenSettings(int row) {
  CCommModalBase* module = m_logic.Module(row);
  if (!module) return;
  const tagSysBlockModel& model = m_logic.Model();
  // m_nType decides which class the module is cast to below, so the two have to agree.
  switch (module->m_nType) {
    case COMM_MODAL_PROFIBUS: {
      // Without a model the field's own range bounds the area.
      int low = 0, high = 65535, radix = 10;
      // The range is set again after a failed query, since the call may already have written to
      // low or high.
      if (model.hardware && !model.hardware->GetElemRange("D", &low, &high, &radix)) low = 0, high = 65535;
      CProfiBusComm dialog(this, static_cast<CCommProfibus&>(*module), low, high);
      g_fUserInteraction().RunModal(dialog);
      break;
    }
    case COMM_MODAL_485: {
      CComm485Dlg dialog(this, model.caps, static_cast<CCommSerial&>(*module));
      g_fUserInteraction().RunModal(dialog);
      break;
    }
    case COMM_MODAL_CANOPEN: {
      CDataManageCenter* data = CommModulesProjectData();
      wxString tempDir;
      // Without a project path tempDir stays empty, so the sheet offers no Import, and m_catalogue
      // is passed on as it stands.
      if (data && !data->GetProjectPath().empty()) {
        wxFileName temp = wxFileName::DirName(data->GetProjectPath());
        temp.AppendDir(kTempFolder);
        tempDir = temp.GetPath();
        wxString error;
        // A failed seeding is only reported; the catalogue is still loaded from what the folder
        // holds.
        if (!canopen::SeedProjectDescriptions(g_fGetConfigPath(), tempDir, &error))
          g_fMessageBox(error, MB_ICONWARNING, this);
        canopen::LoadCatalogue(tempDir, m_catalogue);
      }
      // The sheet gets a reference to m_catalogue, a member, so the loaded descriptions outlive
      // the dialog. The callback checks data again because the sheet also opens without project
      // data.
      CCanOpenSheetDlg sheet(nullptr, static_cast<CCommCanOpen&>(*module), m_catalogue, [data] {
        if (data) data->SetModifyFlag(true);
      }, model, tempDir);
      g_fUserInteraction().RunModal(sheet);
      break;
    }
  }
}
