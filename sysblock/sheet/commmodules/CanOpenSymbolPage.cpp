/*
 * Shows the mapped objects in a grid backed by its own table and passes edits to the symbol logic,
 * whose rows then replace those on view. Edits come from the first-register field through
 * TakeFirstD, from Reset, and from the address column through OnAddressEdited; an accepted change
 * ends in FillGrid, which reloads field and grid from the logic. Generate works on a global
 * variable table instead and leaves the grid alone. Work that would disturb a closing cell editor
 * is deferred with CallAfter.
 */
#include "sysblock/sheet/commmodules/CanOpenSymbolPage.h"

#include <wx/grid.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WholeNumberText.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/sheet/commmodules/CanOpenGlobalTable.h"
#include "sysblock/sheet/commmodules/CanOpenGrids.h"

namespace {
constexpr int kSymbolFirstDLabel = 65807;
constexpr int kSymbolResetText = 65808;
constexpr int kSymbolGenerateText = 65809;
constexpr int kSymbolFirstDId = 1052;
constexpr int kSymbolResetId = 1463;
constexpr int kSymbolGenerateId = 1462;
constexpr int kSymbolGridId = 1438;
constexpr int kSymbolAddressColumn = 5;
constexpr int kSymbolMaxFirstD = 0xFFFF;

// The grid's rows as the logic gives them: a rebuild of thousands of rows
// replaces one vector instead of setting each cell.
class CSymbolGridRows : public wxGridTableBase {
 public:
  int GetNumberRows() override { return static_cast<int>(m_rows.size()); }
  int GetNumberCols() override { return CCanOpenSymbolLogic::kColumns; }
  wxString GetValue(int row, int column) override {
    return row >= 0 && row < GetNumberRows() && column >= 0 && column < GetNumberCols() ? m_rows[row][column]
                                                                                         : wxString();
  }
  void SetValue(int row, int column, const wxString& value) override {
    if (row >= 0 && row < GetNumberRows() && column >= 0 && column < GetNumberCols()) m_rows[row][column] = value;
  }
  bool IsEmptyCell(int row, int column) override { return GetValue(row, column).empty(); }
  wxString GetColLabelValue(int column) override { return m_labels[column]; }
  void SetColLabelValue(int column, const wxString& label) override {
    if (column >= 0 && column < GetNumberCols()) m_labels[column] = label;
  }
  // New rows; the grid learns how their count changed.
  void Replace(std::vector<CCanOpenSymbolLogic::Row> rows) {
    // The old count has to be read before the move, since the grid is told only the difference.
    // Going from 10 rows to 7 reports 3 rows deleted at position 7; going from 7 to 10 reports 3
    // appended.
    const int before = GetNumberRows();
    m_rows = std::move(rows);
    const int after = GetNumberRows();
    wxGrid* grid = GetView();
    if (!grid) return;
    if (after < before) {
      wxGridTableMessage gone(this, wxGRIDTABLE_NOTIFY_ROWS_DELETED, after, before - after);
      grid->ProcessTableMessage(gone);
    } else if (after > before) {
      wxGridTableMessage added(this, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, after - before);
      grid->ProcessTableMessage(added);
    }
    // With an equal row count no message is sent, so this refresh alone brings the new texts to
    // the screen.
    grid->ForceRefresh();
  }

 private:
  std::vector<CCanOpenSymbolLogic::Row> m_rows;
  CCanOpenSymbolLogic::Row m_labels;
};
}  // namespace

CCanOpenSymbolPage::CCanOpenSymbolPage(wxWindow* parent, CCanOpenSheetLogic& sheet)
    : CCanOpenPage(parent), m_sheet(sheet), m_logic(sheet) {
  auto* controls = new wxBoxSizer(wxHORIZONTAL);
  controls->Add(new wxStaticText(this, wxID_ANY, CResString(kSymbolFirstDLabel)), 0, wxALIGN_CENTER_VERTICAL);
  m_firstD = new wxTextCtrl(this, kSymbolFirstDId, wxString(), wxDefaultPosition, FromDIP(wxSize(80, -1)),
                            wxTE_PROCESS_ENTER);
  controls->Add(m_firstD, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 6);
  controls->Add(new wxButton(this, kSymbolResetId, CResString(kSymbolResetText)), 0, wxRIGHT, 6);
  controls->Add(new wxButton(this, kSymbolGenerateId, CResString(kSymbolGenerateText)));

  m_grid = new wxGrid(this, kSymbolGridId);
  m_rows = new CSymbolGridRows;
  // The true hands the table to the grid, which deletes it; m_rows is only a borrowed pointer for
  // FillGrid.
  m_grid->SetTable(m_rows, true, wxGrid::wxGridSelectRows);
  g_fStyleCanOpenGrid(*m_grid, CResString(kSymbolGridHeader), {400, 2600, 2000, 2000, 900, 900});
  // Only the register column is edited, by a double click.
  m_grid->EnableEditing(true);
  for (int column = 0; column < kSymbolAddressColumn; ++column) {
    auto* fixed = new wxGridCellAttr;
    fixed->SetReadOnly();
    m_grid->SetColAttr(column, fixed);
  }
  auto* left = new wxGridCellAttr;
  left->SetAlignment(wxALIGN_LEFT, wxALIGN_CENTER);
  left->SetReadOnly();
  // This replaces the attribute the loop gave column 4, which is why read-only is set a second
  // time above.
  m_grid->SetColAttr(4, left);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(controls, 0, wxALL, 8);
  top->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
  SetSizer(top);
  FillGrid();

  m_firstD->Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) { TakeFirstD(); });
  m_firstD->Bind(wxEVT_KILL_FOCUS, &CCanOpenSymbolPage::OnFirstDLeft, this);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnReset(); }, kSymbolResetId);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnGenerate(); }, kSymbolGenerateId);
  m_grid->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& event) {
    if (event.GetCol() != kSymbolAddressColumn) return;
    m_grid->GoToCell(event.GetRow(), event.GetCol());
    m_grid->EnableCellEditControl();
  });
  // The changing event comes before the grid stores the text, so the handler can still veto it.
  m_grid->Bind(wxEVT_GRID_CELL_CHANGING, &CCanOpenSymbolPage::OnAddressEdited, this);
}

// The field may still lose the focus while the sheet takes the page down.
CCanOpenSymbolPage::~CCanOpenSymbolPage() {
  m_firstD->Unbind(wxEVT_KILL_FOCUS, &CCanOpenSymbolPage::OnFirstDLeft, this);
}

void CCanOpenSymbolPage::OnFirstDLeft(wxFocusEvent& event) {
  // The native text control needs the focus event itself, so it is passed on before the value is
  // checked.
  event.Skip();
  TakeFirstD();
}

void CCanOpenSymbolPage::FillGrid() {
  // ChangeValue, unlike SetValue, sends no text event.
  m_firstD->ChangeValue(wxString::Format("%d", m_logic.FirstD()));
  static_cast<CSymbolGridRows*>(m_rows)->Replace(m_logic.Rows());
}

bool CCanOpenSymbolPage::TakeFirstD() {
  // The message box below takes the focus, which can call this method again through OnFirstDLeft.
  // The flag makes that inner call return at once instead of showing a second message.
  if (m_takingFirstD) return true;
  const std::optional<int> first = g_fWholeNumber(m_firstD->GetValue().utf8_string());
  if (first && *first >= 0 && *first <= kSymbolMaxFirstD) {
    // An unchanged number skips the rebuild, so merely leaving the field does not reload the grid.
    if (*first != m_logic.FirstD()) {
      m_logic.SetFirstD(*first);
      FillGrid();
    }
    return true;
  }
  m_takingFirstD = true;
  g_fMessageBox(g_fPageRefusalText({kMsgIntegerBetween, {0, kSymbolMaxFirstD}, kSymbolFirstDId}), MB_ICONWARNING,
                this);
  // The stored number goes back into the field. After typing 70000, which is above 65535, the user
  // sees the previous register again, and the next call accepts it.
  m_firstD->ChangeValue(wxString::Format("%d", m_logic.FirstD()));
  m_takingFirstD = false;
  return false;
}

// The grid is filled first so that the row is checked against the current count. Row 3 becomes
// grid row 2; a row below 1 or past the end selects nothing.
void CCanOpenSymbolPage::SelectRow(int row) {
  FillGrid();
  if (row < 1 || row > m_grid->GetNumberRows()) return;
  m_grid->GoToCell(row - 1, kSymbolAddressColumn);
  m_grid->SelectRow(row - 1);
}

void CCanOpenSymbolPage::OnReset() {
  // A number still being typed is taken first, so that Reset works from it; a refused one stops
  // here with its message shown.
  if (!TakeFirstD()) return;
  if (g_fMessageBoxOkCancel(CResString(kMsgResetLosesAddresses), MB_ICONQUESTION | MB_DEFBUTTON2, this) != IDOK)
    return;
  if (!m_logic.Reset()) g_fMessageBox(CResString(kMsgBFMAreaBeyondLimit), MB_ICONWARNING, this);
  // Filled even when Reset reports failure, so the grid shows whatever the logic now holds.
  FillGrid();
}

void CCanOpenSymbolPage::OnGenerate() {
  ICanOpenGlobalTable& table = m_globals ? *m_globals : g_fProjectGlobalTable();
  CGVTList* list = table.List();
  // With no list to fill, the button does nothing and shows no message.
  if (!list) return;
  m_logic.GenerateGlobals(*list);
  wxString error;
  if (!table.Save(&error)) {
    g_fMessageBox(error, MB_ICONWARNING, this);
    return;
  }
  g_fMessageBox(CResString(kMsgGlobalsInserted), MB_ICONWARNING, this);
}

void CCanOpenSymbolPage::OnAddressEdited(wxGridEvent& event) {
  const int row = event.GetRow();
  if (event.GetCol() != kSymbolAddressColumn) return;
  const wxString text = event.GetString();
  // The event's string is the newly typed text; the cell itself still holds the old one.
  const std::optional<int> number = canopen::ParseDRegister(text, [this](int d) { return m_sheet.IsValidD(d); });
  // The editor is still closing: the message and the rebuild come after it.
  if (!number) {
    event.Veto();  // the cell keeps its text
    // The text is captured by value because the event is gone by the time the message is shown.
    CallAfter([this, text] { g_fMessageBox(g_fResStringWith(kMsgElementAddressError, text), MB_ICONWARNING, this); });
    return;
  }
  // Without a veto the grid goes on to store the typed text through SetValue; the deferred
  // FillGrid then overwrites it with the logic's own wording. The logic counts objects from 1, so
  // grid row 0 is object 1.
  m_logic.SetObjectDAddress(row + 1, *number);
  CallAfter([this] { FillGrid(); });
}
