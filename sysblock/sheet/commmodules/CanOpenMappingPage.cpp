/*
 * Shows a chain of dependent views: the chosen slave and direction decide the objects and PDOs,
 * and the chosen PDO decides the mapped objects. A selection or change goes to the logic first,
 * and the views that depend on it are then rebuilt from the logic. Grid rows count from 0 while
 * the logic's rows count from 1, so each crossing adds or subtracts one. Moving a grid's cursor
 * from code raises the same selection event as a click, so refreshing one view can set off the
 * handlers of the next.
 */
#include "sysblock/sheet/commmodules/CanOpenMappingPage.h"

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/statbox.h>
#include <wx/treectrl.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/sheet/commmodules/CanOpenGrids.h"
#include "sysblock/sheet/commmodules/PdoDlg.h"

namespace {
constexpr int kMappingSlavesGroup = 65800;
constexpr int kMappingObjectsGroup = 65801;
constexpr int kMappingPdoGroup = 65802;
constexpr int kMappingTypeLabel = 65803;
constexpr int kMappingMappedGroup = 65804;
constexpr int kMappingDeleteText = 65805;
constexpr int kMappingDefaultText = 65806;
constexpr int kMappingSlaveGridId = 1437;
constexpr int kMappingPdoGridId = 1438;
constexpr int kMappingMappedGridId = 1439;
constexpr int kMappingTreeId = 18006;
constexpr int kMappingDirectionId = 1045;
constexpr int kMappingDeleteId = 1128;
constexpr int kMappingDefaultId = 1129;
constexpr int kMappedResetRows = kMaxMappedObjects;

// Clearing a grid also wipes column 0, so this has to run again after each g_fClearCanOpenGrid
// that is not followed by rows carrying their own numbers.
void NumberMappingRows(wxGrid& grid) {
  for (int row = 0; row < grid.GetNumberRows(); ++row) grid.SetCellValue(row, 0, wxString::Format("%d", row + 1));
}
}  // namespace

CCanOpenMappingPage::CCanOpenMappingPage(wxWindow* parent, CCanOpenSheetLogic& sheet)
    : CCanOpenPage(parent), m_logic(sheet) {
  auto* slaveBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kMappingSlavesGroup));
  m_slaves = new wxGrid(slaveBox->GetStaticBox(), kMappingSlaveGridId);
  g_fSetUpCanOpenGrid(*m_slaves, CCanOpenMappingLogic::kSlaveRows, CResString(kSlaveGridHeader), {400, 2200});
  slaveBox->Add(m_slaves, 1, wxEXPAND | wxALL, 4);

  auto* objectBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kMappingObjectsGroup));
  m_tree = new wxTreeCtrl(objectBox->GetStaticBox(), kMappingTreeId, wxDefaultPosition, FromDIP(wxSize(220, 300)),
                          wxTR_HAS_BUTTONS | wxTR_HIDE_ROOT | wxTR_LINES_AT_ROOT | wxTR_SINGLE);
  objectBox->Add(m_tree, 1, wxEXPAND | wxALL, 4);

  auto* pdoBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kMappingPdoGroup));
  m_pdos = new wxGrid(pdoBox->GetStaticBox(), kMappingPdoGridId);
  g_fSetUpCanOpenGrid(*m_pdos, CCanOpenMappingLogic::kPdoResetRows, CResString(kPdoGridHeader),
                      {300, 2000, 600, 900, 800, 800, 800});
  for (int column : {3, 4, 5, 6}) {
    // SetColAttr takes over the reference it is given, so each column needs an attribute object of
    // its own.
    auto* right = new wxGridCellAttr;
    right->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTER);
    m_pdos->SetColAttr(column, right);
  }
  auto* centred = new wxGridCellAttr;
  centred->SetAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
  m_pdos->SetColAttr(2, centred);
  pdoBox->Add(m_pdos, 1, wxEXPAND | wxALL, 4);

  auto* typeRow = new wxBoxSizer(wxHORIZONTAL);
  typeRow->Add(new wxStaticText(this, wxID_ANY, CResString(kMappingTypeLabel)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 6);
  m_direction = new wxChoice(this, kMappingDirectionId);
  // The list position is the direction value exchanged with the logic (0 receive, 1 send), so the
  // order of these two entries matters.
  m_direction->Append(CResString(kTextMasterReceive));
  m_direction->Append(CResString(kTextMasterSend));
  m_direction->SetSelection(0);
  typeRow->Add(m_direction, 1);

  auto* mappedBox = new wxStaticBoxSizer(wxVERTICAL, this, CResString(kMappingMappedGroup));
  m_mapped = new wxGrid(mappedBox->GetStaticBox(), kMappingMappedGridId);
  g_fSetUpCanOpenGrid(*m_mapped, kMappedResetRows, CResString(kMappedGridHeader), {300, 2000, 900, 800});
  auto* centredIndex = new wxGridCellAttr;
  centredIndex->SetAlignment(wxALIGN_CENTER, wxALIGN_CENTER);
  m_mapped->SetColAttr(2, centredIndex);
  auto* rightSize = new wxGridCellAttr;
  rightSize->SetAlignment(wxALIGN_RIGHT, wxALIGN_CENTER);
  m_mapped->SetColAttr(3, rightSize);
  mappedBox->Add(m_mapped, 1, wxEXPAND | wxALL, 4);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kMappingDeleteId, CResString(kMappingDeleteText)), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kMappingDefaultId, CResString(kMappingDefaultText)));

  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(pdoBox, 1, wxEXPAND);
  right->Add(typeRow, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);
  right->Add(mappedBox, 1, wxEXPAND);
  right->Add(buttons, 0, wxALIGN_RIGHT | wxTOP, 6);
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(slaveBox, 0, wxEXPAND | wxALL, 6);
  top->Add(objectBox, 0, wxEXPAND | wxTOP | wxBOTTOM, 6);
  top->Add(right, 1, wxEXPAND | wxALL, 6);
  SetSizer(top);

  NumberMappingRows(*m_slaves);
  NumberMappingRows(*m_pdos);
  NumberMappingRows(*m_mapped);

  // The row is read from the event because the grid's cursor has not moved yet when this arrives.
  m_slaves->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
    event.Skip();
    SelectSlave(event.GetRow() + 1);
  });
  m_pdos->Bind(wxEVT_GRID_SELECT_CELL, [this](wxGridEvent& event) {
    event.Skip();
    m_logic.SelectPdo(event.GetRow() + 1);
    ShowMapped();
  });
  m_pdos->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) { EditPdo(event.GetRow() + 1); });
  m_tree->Bind(wxEVT_TREE_ITEM_ACTIVATED, &CCanOpenMappingPage::OnObjectActivated, this);
  m_direction->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    m_logic.SetDirection(m_direction->GetSelection());
    ShowObjects();
    ShowPdos();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // A false result means nothing was deleted, so there is nothing to warn about or redraw.
    if (!m_logic.DeleteMapped(m_mapped->GetGridCursorRow() + 1)) return;
    WarnIfBeyondLimit();
    ShowMapped();
  }, kMappingDeleteId);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    if (!m_logic.RestoreDefaultMapping()) return;
    WarnIfBeyondLimit();
    ShowMapped();
  }, kMappingDefaultId);
}

// The logic is activated first, because the direction and all the lists below are read from its
// state. GoToCell may already run SelectSlave(1) through the selection event; the explicit calls
// after it fill the views even when no event is raised.
void CCanOpenMappingPage::Activate() {
  m_logic.Activate();
  m_direction->SetSelection(m_logic.Direction());
  ShowSlaves();
  m_slaves->GoToCell(0, 0);
  m_slaves->SelectRow(0);
  ShowObjects();
  ShowPdos();
}

void CCanOpenMappingPage::SelectSlave(int row) {
  m_logic.SelectSlave(row);
  ShowObjects();
  ShowPdos();
}

void CCanOpenMappingPage::ShowSlaves() {
  const auto names = m_logic.SlaveNames();
  // Reads one name per grid row without a size check, so SlaveNames must supply at least
  // kSlaveRows entries.
  for (int row = 0; row < CCanOpenMappingLogic::kSlaveRows; ++row) m_slaves->SetCellValue(row, 1, names[row]);
}

void CCanOpenMappingPage::ShowObjects() {
  m_tree->Freeze();
  m_tree->DeleteAllItems();
  // The root is hidden and has no text; it exists so that the objects can appear as top-level
  // items. OnObjectActivated relies on this depth to tell an object from its child.
  const wxTreeItemId root = m_tree->AddRoot(wxString());
  for (const tagObjectTreeRoot& object : m_logic.ObjectTree()) {
    const wxTreeItemId item = m_tree->AppendItem(root, object.label);
    for (const wxString& child : object.children) m_tree->AppendItem(item, child);
  }
  m_tree->Thaw();
}

void CCanOpenMappingPage::ShowPdos() {
  const auto rows = m_logic.PdoRows();
  // Without a slave the grid goes back to a fixed number of blank, numbered rows. With one it has
  // exactly as many rows as there are PDOs, and column 0 comes from the row data.
  if (!m_logic.ShowsSlave()) {
    g_fClearCanOpenGrid(*m_pdos, CCanOpenMappingLogic::kPdoResetRows);
    NumberMappingRows(*m_pdos);
  } else {
    g_fClearCanOpenGrid(*m_pdos, static_cast<int>(rows.size()));
    for (int row = 0; row < static_cast<int>(rows.size()); ++row)
      for (int column = 0; column < 7; ++column) m_pdos->SetCellValue(row, column, rows[row][column]);
  }
  // PdoRow is 0 when no PDO is chosen. Otherwise GoToCell can raise the selection event, which
  // runs SelectPdo with the same row; the ShowMapped at the end covers the cases without an event.
  if (m_logic.PdoRow() > 0) {
    m_pdos->GoToCell(m_logic.PdoRow() - 1, 0);
    m_pdos->SelectRow(m_logic.PdoRow() - 1);
  }
  ShowMapped();
}

void CCanOpenMappingPage::ShowMapped() {
  // The grid keeps room for kMaxMappedObjects entries, and MappedRows must not return more.
  // Columns are filled from 1 because column 0 already holds the row numbers.
  g_fClearCanOpenGrid(*m_mapped, kMappedResetRows);
  NumberMappingRows(*m_mapped);
  const auto rows = m_logic.MappedRows();
  for (int row = 0; row < static_cast<int>(rows.size()); ++row)
    for (int column = 1; column < 4; ++column) m_mapped->SetCellValue(row, column, rows[row][column]);
}

void CCanOpenMappingPage::OnObjectActivated(wxTreeEvent& event) {
  const wxTreeItemId item = event.GetItem();
  // Only leaves can be mapped: an object with children is entered through one of them.
  if (!item.IsOk() || m_tree->ItemHasChildren(item)) return;
  const wxTreeItemId parent = m_tree->GetItemParent(item);
  const bool isChild = parent.IsOk() && parent != m_tree->GetRootItem();
  const wxString text = m_tree->GetItemText(item);
  // A child is passed as its parent's label plus its own text; an object directly under the hidden
  // root is passed alone, with a null child.
  const EnumMapResult result = isChild ? m_logic.MapObject(m_tree->GetItemText(parent), &text)
                                       : m_logic.MapObject(text, nullptr);
  switch (result) {
    case EnumMapResult::Overflow: g_fMessageBox(CResString(kMsgPdoOverflow), MB_ICONWARNING, this); break;
    case EnumMapResult::Duplicate:
      // Either answer leaves the mapping as it is.
      g_fMessageBoxYesNo(CResString(kMsgPdoObjectExists), MB_ICONQUESTION, this);
      break;
    case EnumMapResult::Mapped:
      WarnIfBeyondLimit();
      ShowMapped();
      break;
    default: break;
  }
}

void CCanOpenMappingPage::EditPdo(int row) {
  const auto values = m_logic.PdoParameters(row);
  // No parameters means the row holds no PDO to edit, such as a blank row.
  if (!values) return;
  // The dialog is given pointers to these local copies, so leaving it with Cancel changes nothing
  // in the logic.
  int type = values->transType, inhibit = values->inhibitTime, event = values->eventTimer;
  CCanOpenPDODlg dialog(nullptr, &type, &inhibit, &event, values->accessMask);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  m_logic.SetPdoParameters(row, type, inhibit, event);
  // Only the three edited columns are rewritten. A full ShowPdos would rebuild the grid and select
  // a row again for no gain.
  m_pdos->SetCellValue(row - 1, 4, wxString::Format("%d", type));
  m_pdos->SetCellValue(row - 1, 5, wxString::Format("%d", inhibit));
  m_pdos->SetCellValue(row - 1, 6, wxString::Format("%d", event));
}

// Warns without undoing anything: the change that went beyond the limit stays in the logic.
void CCanOpenMappingPage::WarnIfBeyondLimit() {
  if (m_logic.AreaBeyondLimit()) g_fMessageBox(CResString(kMsgBFMAreaBeyondLimit), MB_ICONWARNING, this);
}
