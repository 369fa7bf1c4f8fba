/*
 * Edits a CANopen network: descriptions from a catalogue tree become slaves in a numbered grid,
 * next to the bus parameters. Slave, catalogue and bit rate changes go to the logic at once, while
 * the master node and SYNC period are read from their controls in Check and Commit. Slave moves,
 * additions and deletions return a Change, which ShowChange turns into a refreshed grid, a
 * selected row and a possible warning. The tree's depth carries meaning: files are top-level items
 * and products sit below them, and the file name is the key passed to the logic. Changes to the
 * catalogue refill the slave grid too, since product names depend on it.
 */
#include "sysblock/sheet/commmodules/CanOpenNetworkPage.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/settings.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/treectrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/logic/canopen/CanOpenSheetLogic.h"
#include "sysblock/sheet/commmodules/ErrorControlDlg.h"

namespace {
constexpr int kCatalogueGroup = 65856;
constexpr int kImportText = 65857;
constexpr int kDeleteText = 65858;
constexpr int kAddSlaveText = 65859;
constexpr int kUpText = 65860;
constexpr int kDownText = 65861;
constexpr int kDelSlaveText = 65862;
constexpr int kNetworkGroup = 65750;
constexpr int kParameterGroup = 65863;
constexpr int kBitRateLabel = 65864;
constexpr int kBitRateUnit = 65865;
constexpr int kSyncCobIdLabel = 65866;
constexpr int kSyncPeriodLabel = 65867;
constexpr int kNetworkMsUnit = 65868;
constexpr int kMasterNodeLabel = 65869;
constexpr int kEdsFileFilter = 65870;

void NetworkPageWarning(const wxString& text, wxWindow* owner) { g_fMessageBox(text, MB_ICONWARNING, owner); }

// Widths are in device-independent pixels, and their number sets the column count. Column 1 is the
// flexible one, so at least two columns are needed.
wxGrid* NetworkPageGrid(wxWindow* parent, int id, int headerId, int rows, const std::vector<int>& widths) {
  auto* grid = new wxGrid(parent, id);
  grid->CreateGrid(rows, static_cast<int>(widths.size()), wxGrid::wxGridSelectRows);
  grid->HideRowLabels();
  grid->EnableEditing(false);
  grid->DisableDragRowSize();
  // The '\0' escape character turns escaping off, so a backslash in a caption stays as it is.
  const wxArrayString headers = wxSplit(CResString(headerId), '|', '\0');
  for (size_t c = 0; c < widths.size(); ++c) {
    if (c < headers.size()) grid->SetColLabelValue(static_cast<int>(c), headers[c]);
    grid->SetColSize(static_cast<int>(c), grid->FromDIP(widths[c]));
  }
  // The name or value column takes the width the others leave.
  grid->Bind(wxEVT_SIZE, [grid](wxSizeEvent& event) {
    // Skipped so that the grid's own size handling still runs.
    event.Skip();
    int others = 0;
    for (int c = 0; c < grid->GetNumberCols(); ++c)
      if (c != 1) others += grid->GetColSize(c);
    const int scrollBar = wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, grid);
    // Example for widths 36, 170 and 100 at normal scaling: a client width of 400 with a 17 pixel
    // scroll bar gives column 1 400 - 136 - 17 = 247.
    const int width = grid->GetClientSize().x - others - scrollBar;
    // While the grid is very narrow, as during early layout, the result can be tiny or negative;
    // the column then keeps its width.
    if (width > grid->GetColMinimalAcceptableWidth()) grid->SetColSize(1, width);
  });
  return grid;
}
}  // namespace

// The validity callback holds a reference to the sheet logic, so the sheet logic must outlive this
// page.
CCanOpenNetworkPage::CCanOpenNetworkPage(wxWindow* parent, CCanOpenSheetLogic& sheet)
    : wxPanel(parent),
      m_logic(sheet.Working(), sheet.Catalogue(), sheet.Model().caps.SaveAreaMode,
              [&sheet](int d) { return sheet.IsValidD(d); }, sheet.DescriptionFolder()),
      m_canImport(!sheet.DescriptionFolder().empty()) {
  // Runs before the controls are built, because their first texts and selections are read from the
  // logic.
  m_logic.Start();

  // Catalogue: tree, Import and Delete, the selected description's properties.
  auto* catalogue = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kCatalogueGroup));
  wxWindow* catalogueBox = catalogue->GetStaticBox();
  m_tree = new wxTreeCtrl(catalogueBox, kTreeId, wxDefaultPosition, FromDIP(wxSize(260, 170)),
                          wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
  auto* importButton = new wxButton(catalogueBox, kImportId, CResString(kImportText));
  auto* deleteButton = new wxButton(catalogueBox, kDeleteId, CResString(kDeleteText));
  // Importing needs a description folder; without one the button is off, and OnImport checks the
  // same flag.
  importButton->Enable(m_canImport);
  m_properties = NetworkPageGrid(catalogueBox, kPropertiesGridId, kPropertiesHeader, 4, {80, 190});
  auto* catalogueButtons = new wxBoxSizer(wxHORIZONTAL);
  catalogueButtons->Add(importButton, 0, wxRIGHT, 8);
  catalogueButtons->Add(deleteButton);
  catalogue->Add(m_tree, 1, wxEXPAND | wxALL, 4);
  catalogue->Add(catalogueButtons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 4);
  catalogue->Add(m_properties, 0, wxEXPAND | wxALL, 4);

  auto* addButton = new wxButton(this, kAddSlaveId, CResString(kAddSlaveText), wxDefaultPosition, wxDefaultSize,
                                 wxBU_EXACTFIT);

  // Network: the slave grid, one row per slave number, and its buttons.
  auto* network = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kNetworkGroup));
  wxWindow* networkBox = network->GetStaticBox();
  m_slaves = NetworkPageGrid(networkBox, kSlaveGridId, kSlavesHeader, kMaxCanOpenSlaves, {36, 170, 100});
  m_slaves->SetMinSize(FromDIP(wxSize(310, 300)));
  // Slave numbers are written once. FillSlaves touches only columns 1 and 2, so they survive each
  // refresh.
  for (int r = 0; r < kMaxCanOpenSlaves; ++r) m_slaves->SetCellValue(r, 0, wxString::Format("%d", r + 1));
  auto* slaveButtons = new wxBoxSizer(wxHORIZONTAL);
  const std::pair<int, int> buttons[] = {{kUpId, kUpText}, {kDownId, kDownText}, {kDelSlaveId, kDelSlaveText}};
  for (const auto& [id, text] : buttons) slaveButtons->Add(new wxButton(networkBox, id, CResString(text)), 0, wxLEFT, 8);
  network->Add(m_slaves, 1, wxEXPAND | wxALL, 4);
  network->Add(slaveButtons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 4);

  // Parameter: bit rate, SYNC COB-ID (shown only), SYNC period, master node.
  auto* parameters = new wxStaticBoxSizer(wxHORIZONTAL, this, CResString(kParameterGroup));
  wxWindow* parameterBox = parameters->GetStaticBox();
  wxArrayString bitRates;
  for (const wxString& t : m_logic.BitRateTexts()) bitRates.Add(t);
  m_bitRate = new wxChoice(parameterBox, kBitRateId, wxDefaultPosition, wxDefaultSize, bitRates);
  m_syncCobId = new wxTextCtrl(parameterBox, kSyncCobIdId, m_logic.SyncCobIdText());
  m_syncCobId->Disable();
  m_syncPeriod = new wxTextCtrl(parameterBox, kSyncPeriodEditId, m_logic.SyncPeriodText());
  wxArrayString nodes;
  // Nodes start at 1 and list positions at 0: position 0 is node 1. MasterNodeIndex and Commit
  // both work with the position.
  for (int n = 1; n <= canopen::kHighestMasterNode; ++n) nodes.Add(wxString::Format("%d", n));
  m_masterNode = new wxChoice(parameterBox, kMasterNodeChoiceId, wxDefaultPosition, wxDefaultSize, nodes);
  // Both text fields are made just wide enough for a text like "0x0000" in the current font.
  const wxSize numberSize(m_syncPeriod->GetSizeFromTextSize(GetTextExtent("0x0000").x).x, -1);
  m_syncCobId->SetInitialSize(numberSize);
  m_syncPeriod->SetInitialSize(numberSize);
  // A unit of 0 means the field has no unit text after it.
  auto addField = [&](int label, wxWindow* field, int unit) {
    parameters->Add(new wxStaticText(parameterBox, wxID_ANY, CResString(label)), 0,
                    wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    parameters->Add(field, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    if (unit) parameters->Add(new wxStaticText(parameterBox, wxID_ANY, CResString(unit)), 0,
                              wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
  };
  addField(kBitRateLabel, m_bitRate, kBitRateUnit);
  addField(kSyncCobIdLabel, m_syncCobId, 0);
  addField(kSyncPeriodLabel, m_syncPeriod, kNetworkMsUnit);
  addField(kMasterNodeLabel, m_masterNode, 0);
  // A negative index means the stored value is not in the list; the choice is then left without a
  // selection.
  if (m_logic.BitRateIndex() >= 0) m_bitRate->SetSelection(m_logic.BitRateIndex());
  if (m_logic.MasterNodeIndex() >= 0) m_masterNode->SetSelection(m_logic.MasterNodeIndex());

  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(catalogue, 1, wxEXPAND);
  top->Add(addButton, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);
  top->Add(network, 1, wxEXPAND);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(top, 1, wxEXPAND | wxALL, 8);
  column->Add(parameters, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(column);

  // Filled only now because FillTree also clears the property grid, so all three controls must
  // exist.
  FillTree(wxString());
  FillSlaves();

  m_tree->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent& e) { ShowProperties(e.GetItem()); });
  m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent& e) {
    bool product = false;
    // Called for its flag alone: activating a product adds it as a slave, just like the add
    // button.
    SelectedFile(&product);
    if (product) AddSelectedProduct();
    else e.Skip();  // a file opens or closes as usual
  });
  importButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnImport(); });
  deleteButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteDescription(); });
  addButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { AddSelectedProduct(); });
  // Turns the cursor into the logic's numbering from 1; without a current cell the cursor row is
  // -1 and this gives 0.
  const auto currentRow = [this] { return m_slaves->GetGridCursorRow() + 1; };
  // No pointers to these three buttons are kept. Their clicks travel up from the static box to the
  // page and are told apart by id.
  Bind(wxEVT_BUTTON, [this, currentRow](wxCommandEvent&) { ShowChange(m_logic.MoveUp(currentRow()), true); }, kUpId);
  Bind(wxEVT_BUTTON, [this, currentRow](wxCommandEvent&) { ShowChange(m_logic.MoveDown(currentRow()), true); },
       kDownId);
  Bind(wxEVT_BUTTON, [this, currentRow](wxCommandEvent&) {
    if (currentRow() > 0) ShowChange(m_logic.DeleteSlave(currentRow()), true);
  }, kDelSlaveId);
  m_slaves->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, &CCanOpenNetworkPage::OnSlaveDoubleClick, this);
  // The bit rate is stored as soon as it is chosen, which is why Commit does not pass it.
  m_bitRate->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { m_logic.ChooseBitRate(m_bitRate->GetSelection()); });
}

// Checks the period as raw text, so the logic judges exactly what was typed.
PageCheck CCanOpenNetworkPage::Check() const { return m_logic.Check(m_syncPeriod->GetValue()); }

void CCanOpenNetworkPage::Commit() { m_logic.Commit(m_masterNode->GetSelection(), m_syncPeriod->GetValue()); }

// Unlike the base class's version, this one shows the message itself. The period's text is
// selected so that typing replaces it.
void CCanOpenNetworkPage::ShowRefusal(const tagPageRefusal& refusal) {
  if (refusal.focusId == kSyncPeriodEditId) {
    m_syncPeriod->SetFocus();
    m_syncPeriod->SelectAll();
  }
  NetworkPageWarning(g_fPageRefusalText(refusal), this);
}

// `select` is compared with the file names in the catalogue; without a match no item is selected.
void CCanOpenNetworkPage::FillTree(const wxString& select) {
  m_tree->DeleteAllItems();
  const wxTreeItemId root = m_tree->AddRoot(wxString());
  wxTreeItemId chosen;
  for (const auto& entry : m_logic.CatalogueEntries()) {
    const wxTreeItemId file = m_tree->AppendItem(root, entry.file);
    if (!entry.product.empty()) m_tree->AppendItem(file, entry.product);
    if (entry.file == select) chosen = file;
  }
  m_tree->ExpandAll();
  // The items the properties belonged to are gone, so the shown file name and its rows must go as
  // well.
  ClearProperties();
  if (chosen.IsOk()) {
    m_tree->SelectItem(chosen);
    m_tree->EnsureVisible(chosen);
  }
}

void CCanOpenNetworkPage::FillSlaves() {
  // One entry is read for each slave number, used or not, so SlaveRows must return
  // kMaxCanOpenSlaves entries.
  const auto rows = m_logic.SlaveRows();
  for (int r = 0; r < kMaxCanOpenSlaves; ++r) {
    m_slaves->SetCellValue(r, 1, rows[r].product);
    m_slaves->SetCellValue(r, 2, rows[r].supervision);
  }
}

void CCanOpenNetworkPage::ClearProperties() {
  m_shownFile.clear();
  m_properties->ClearGrid();
}

void CCanOpenNetworkPage::ShowProperties(const wxTreeItemId& item) {
  const wxTreeItemId parent = item.IsOk() ? m_tree->GetItemParent(item) : wxTreeItemId();
  // An item directly under the hidden root is a file, and files show no properties; only a product
  // below one does.
  if (!parent.IsOk() || parent == m_tree->GetRootItem()) {
    ClearProperties();
    return;
  }
  m_shownFile = m_tree->GetItemText(parent);
  // The property grid was created with four rows, so the logic must not return more than that.
  const auto rows = m_logic.Properties(m_shownFile);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    m_properties->SetCellValue(r, 0, CResString(rows[r].labelId));
    m_properties->SetCellValue(r, 1, rows[r].value);
  }
}

// Returns the file name for a file or for its product, and an empty string without a selection.
// The flag tells the two kinds of item apart.
wxString CCanOpenNetworkPage::SelectedFile(bool* productSelected) const {
  *productSelected = false;
  const wxTreeItemId item = m_tree->GetSelection();
  if (!item.IsOk()) return wxString();
  const wxTreeItemId parent = m_tree->GetItemParent(item);
  if (parent.IsOk() && parent != m_tree->GetRootItem()) {
    *productSelected = true;
    return m_tree->GetItemText(parent);
  }
  return m_tree->GetItemText(item);
}

void CCanOpenNetworkPage::AddSelectedProduct() {
  bool product = false;
  const wxString file = SelectedFile(&product);
  if (!product) return;
  const CCanOpenNetworkLogic::Change change = m_logic.AddSlave(file);
  // Row 0 means no slave was added, so the grid stays as it is.
  if (change.row == 0) return;
  ShowChange(change, false);
  // Mappings that could not be carried over are reported one by one, after the new slave is
  // already visible.
  for (const canopen::SkippedMapping& skipped : change.skipped)
    NetworkPageWarning(canopen::SkippedMappingText(skipped, CResString(kMsgNotCompatibleMapping)), this);
}

// Rows in a Change count from 1, and 0 leaves the selection alone. The limit warning comes last,
// so the user sees the changed grid behind the message.
void CCanOpenNetworkPage::ShowChange(const CCanOpenNetworkLogic::Change& change, bool keepTopRow) {
  int x = 0, y = 0;
  // The scroll position is read before the refill and restored after it. MakeCellVisible then
  // scrolls only if the changed row lies outside the view, so moving a slave one row does not make
  // the list jump.
  m_slaves->GetViewStart(&x, &y);
  FillSlaves();
  if (keepTopRow) m_slaves->Scroll(x, y);
  if (change.row > 0) {
    m_slaves->SetGridCursor(change.row - 1, 0);
    m_slaves->SelectRow(change.row - 1);
    m_slaves->MakeCellVisible(change.row - 1, 0);
  }
  if (change.beyondLimit) NetworkPageWarning(CResString(kMsgBFMAreaBeyondLimit), this);
}

void CCanOpenNetworkPage::OnSlaveDoubleClick(wxGridEvent& event) {
  const int row = event.GetRow() + 1;
  int mask = 0;
  // The logic decides from row and column whether there is something to edit. The dialog below is
  // reached only for Open, and Slave(row) is dereferenced there without a check, so Open must
  // imply a slave in that row.
  switch (m_logic.OpenSupervision(row, event.GetCol(), &mask)) {
    case CCanOpenNetworkLogic::SupervisionAccess::Nothing: return;
    case CCanOpenNetworkLogic::SupervisionAccess::DescriptionMissing:
      NetworkPageWarning(CResString(kMsgDescriptionDeleted), this);
      return;
    case CCanOpenNetworkLogic::SupervisionAccess::Open: break;
  }
  CErrorControlDlg dialog(this, mask, *m_logic.Slave(row), m_logic.Working());
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  // Runs before the refill, so the logic has taken note of the change when FillSlaves reads the
  // rows.
  m_logic.SupervisionChanged();
  FillSlaves();
}

void CCanOpenNetworkPage::OnImport() {
  if (!m_canImport) return;
  wxFileDialog dialog(this, wxFileSelectorPromptStr, wxEmptyString, wxEmptyString, CResString(kEdsFileFilter),
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(dialog) == wxID_OK) ImportFile(dialog.GetPath());
}

// Kept apart from the file dialog, so the import depends on nothing but the path. Refused imports
// show a message and return with the tree and grid unchanged.
void CCanOpenNetworkPage::ImportFile(const wxString& path) {
  wxString error;
  switch (m_logic.Import(path, &error)) {
    case canopen::ImportResult::FromTemp: NetworkPageWarning(CResString(kMsgFileImportError), this); return;
    case canopen::ImportResult::Damaged:
    case canopen::ImportResult::Failed: NetworkPageWarning(error, this); return;
    case canopen::ImportResult::Added:
    case canopen::ImportResult::Reparsed: break;
  }
  // Catalogue entries are listed by bare file name, so the folder is cut off to select the new
  // one: "eds/drive.eds" selects "drive.eds".
  FillTree(wxFileName(path).GetFullName());
  // A description imported again may describe slaves once more.
  FillSlaves();
}

void CCanOpenNetworkPage::OnDeleteDescription() {
  bool product = false;
  const wxString file = SelectedFile(&product);
  // Empty means nothing is selected. With a product selected, its file's description is the one
  // deleted.
  if (file.empty()) return;
  m_logic.DeleteDescription(file);
  FillTree(wxString());
  // Its slaves stay, without product name.
  FillSlaves();
}
