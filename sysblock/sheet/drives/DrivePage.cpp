/*
 * Shows a list of drives as a grid of texts and keeps it in step with the rows held by the logic
 * object. ShowValues rebuilds the grid from those rows and TakeValues copies the cells back.
 * Adding, inserting and deleting rows happens in the logic, not in the grid: the code takes the
 * values, changes the rows, shows them again and puts the cursor back. Skipping the first step
 * would lose whatever was typed since the last transfer.
 */
#include "sysblock/sheet/drives/DrivePage.h"

#include <wx/grid.h>
#include <wx/menu.h>

#include <memory>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/EditorContextMenu.h"
#include "platform/base/MessageBoxTypes.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/sheet/GridColumns.h"

namespace {
constexpr int kHeaderText = 63246;  // "station no.|model|serial port connected"
constexpr int kModelsText = 63247;  // "QV5400|QV5800|RMX"
constexpr int kPortsText = 63260;   // "COM1|COM2"
constexpr int kContextMenu = 412;
}  // namespace

CDrivePage::CDrivePage(wxWindow* parent, CDrivePageLogic& logic) : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  m_grid = new wxGrid(this, CDrivePageLogic::kGridId, wxDefaultPosition, FromDIP(wxSize(460, 260)));
  m_grid->CreateGrid(0, CDrivePageLogic::kColumns);
  m_grid->SetRowLabelSize(FromDIP(36));
  // The '\0' turns off wxSplit's escape character, so a backslash in the text stays an ordinary
  // character.
  const wxArrayString headers = wxSplit(CResString(kHeaderText), '|', '\0');
  // The second condition covers a header text with fewer parts than columns; the remaining columns
  // keep the grid's default labels.
  for (int c = 0; c < CDrivePageLogic::kColumns && c < static_cast<int>(headers.size()); ++c)
    m_grid->SetColLabelValue(c, headers[c]);
  g_fSizeGridColumns(*m_grid, {g_fTwipsToPixels(1500), g_fTwipsToPixels(1500), g_fTwipsToPixels(1500)});
  // The attribute takes over the editor and the grid takes over the attribute, so neither is
  // deleted here.
  auto* models = new wxGridCellAttr;
  models->SetEditor(new wxGridCellChoiceEditor(wxSplit(CResString(kModelsText), '|', '\0')));
  m_grid->SetColAttr(CDrivePageLogic::kModelColumn, models);
  auto* ports = new wxGridCellAttr;
  ports->SetEditor(new wxGridCellChoiceEditor(wxSplit(CResString(kPortsText), '|', '\0')));
  m_grid->SetColAttr(CDrivePageLogic::kPortColumn, ports);
  m_grid->DisableDragRowSize();
  column->Add(m_grid, 1, wxEXPAND | wxALL, 12);
  SetSizer(column);

  m_grid->Bind(wxEVT_KEY_DOWN, &CDrivePage::OnKeyDown, this);
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
    // The cursor has to move first, because EnableCellEditControl opens the editor on the cursor's
    // cell.
    m_grid->SetGridCursor(event.GetRow(), event.GetCol());
    m_grid->EnableCellEditControl();
  });
  m_grid->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent& event) {
    // The menu acts on the cell under the mouse unless it lies in the selection.
    if (!m_grid->IsInSelection(event.GetRow(), event.GetCol())) {
      m_grid->SetGridCursor(event.GetRow(), event.GetCol());
      m_grid->MakeCellVisible(event.GetRow(), event.GetCol());
    }
    // PopupMenu does not take ownership of the menu and returns only once it is closed, so a local
    // owner is enough.
    std::unique_ptr<wxMenu> menu(g_fBuildEditorContextMenu(kContextMenu, nullptr, false));
    if (!menu) return;
    menu->Bind(wxEVT_MENU, [this](wxCommandEvent& command) { RunCommand(command.GetId()); });
    m_grid->PopupMenu(menu.get());  // at the mouse
  });
}

void CDrivePage::ShowValues() {
  // AppendRows adds to what is there, so old rows go first; the test skips the deletion for an
  // empty grid.
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  m_grid->AppendRows(static_cast<int>(m_logic.rows.size()));
  for (int r = 0; r < static_cast<int>(m_logic.rows.size()); ++r)
    for (int c = 0; c < CDrivePageLogic::kColumns; ++c) m_grid->SetCellValue(r, c, m_logic.rows[r][c]);
}

void CDrivePage::TakeValues() {
  // Text in an open editor is not in its cell yet. Saving it first makes the loop below read what
  // the user sees.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue(), m_grid->HideCellEditControl();
  m_logic.rows.resize(m_grid->GetNumberRows());
  for (int r = 0; r < m_grid->GetNumberRows(); ++r)
    for (int c = 0; c < CDrivePageLogic::kColumns; ++c) m_logic.rows[r][c] = m_grid->GetCellValue(r, c);
}

void CDrivePage::ShowRefusal(const tagPageRefusal& refusal) {
  const auto [row, col] = m_logic.RefusedCell();
  // The row is checked because the refused cell may lie outside the grid. For kMsgDrivesPerPort
  // the cursor stays where it is and only the focus returns to the grid.
  if (row >= 0 && row < m_grid->GetNumberRows() && refusal.messageId != kMsgDrivesPerPort) {
    m_grid->SetGridCursor(row, col);
    m_grid->MakeCellVisible(row, col);
  }
  m_grid->SetFocus();
}

void CDrivePage::ShowMessage(const PageCheck& refusal) {
  if (refusal) g_fMessageBox(g_fPageRefusalText(*refusal), MB_ICONWARNING, this);
}

void CDrivePage::RunCommand(int command) {
  TakeValues();
  // Without a cursor the grid reports row -1, which becomes 0 here.
  const int current = std::max(m_grid->GetGridCursorRow(), 0);
  int end = current;
  // With the cursor on row 2 and rows 2 to 4 selected, `current` is 2 and `end` is 4: deleting
  // gets 2 and 4, inserting gets 4. With no selection both are the cursor's row.
  if (const wxGridBlocks blocks = m_grid->GetSelectedBlocks(); blocks.begin() != blocks.end())
    end = (*blocks.begin()).GetBottomRow();
  PageCheck refusal;
  switch (command) {
    case ID_ADD_ROW: refusal = m_logic.AddRow(); break;
    case ID_INSERT_ROW: refusal = m_logic.InsertRow(end); break;
    case ID_DELETE_ROW: m_logic.DeleteRows(current, end); break;
    default: return;
  }
  ShowValues();
  // The rebuilt grid may be shorter. If the cursor was on row 4 of five and that row was deleted,
  // min(4, 3) puts it on row 3.
  if (m_grid->GetNumberRows() > 0)
    m_grid->SetGridCursor(std::min(current, m_grid->GetNumberRows() - 1), std::max(m_grid->GetGridCursorCol(), 0));
  ShowMessage(refusal);
}

void CDrivePage::OnKeyDown(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  if (key == WXK_DELETE || key == WXK_NUMPAD_DELETE) {
    for (const wxGridBlockCoords& block : m_grid->GetSelectedBlocks())
      for (int r = block.GetTopRow(); r <= block.GetBottomRow(); ++r)
        for (int c = block.GetLeftCol(); c <= block.GetRightCol(); ++c) m_grid->SetCellValue(r, c, wxString());
    // The cursor's cell is cleared as well, since it need not belong to a selected block. Rows are
    // only blanked here, not removed.
    const int row = m_grid->GetGridCursorRow(), col = m_grid->GetGridCursorCol();
    if (row >= 0 && col >= 0) m_grid->SetCellValue(row, col, wxString());
    return;
  }
  // Down on the last row appends a row. This also works in an empty grid, where the cursor row -1
  // equals 0 - 1.
  if (key == WXK_DOWN && m_grid->GetGridCursorRow() == m_grid->GetNumberRows() - 1) {
    const int col = m_grid->GetGridCursorCol();
    TakeValues();
    const PageCheck refusal = m_logic.AddRow();
    ShowValues();
    if (!refusal) m_grid->SetGridCursor(m_grid->GetNumberRows() - 1, std::max(col, 0));
    ShowMessage(refusal);
    return;
  }
  // Skipping passes the remaining keys on to the grid, which needs them for moving and editing.
  event.Skip();
}
