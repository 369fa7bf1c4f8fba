/*
 * Shows the elements of a selection, or the forced ones, in a grid and sends the chosen rows as
 * one command. Grid row r stands for m_rows[r], so grid rows must not be sorted or removed. Edits
 * live in the grid cells: OnCellChanged rewrites the value text there, and ReadRows lays the cells
 * over a copy of m_rows when OK is pressed. Confirm has g_fElemValueDlgBatch check the result,
 * then either closes the dialog or keeps it open on the failing row.
 */
#include "tables/ElemValueDlg.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>

#include <algorithm>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "platform/datamodel/SoftAddr.h"
#include "tables/ElemValueFormat.h"

namespace {
// Grid columns: the rules' columns without the hidden first one.
int GridCol(int column) { return column - 1; }

// The '\0' escape character turns off wxSplit's backslash escaping, so a backslash in a text stays
// in it.
wxArrayString ListItems(const wxString& list) { return wxSplit(list, '|', '\0'); }
}  // namespace

// The force table and the sender are kept as references and must outlive the dialog; the model is
// copied.
CElemValueDlg::CElemValueDlg(wxWindow* parent, int mode, const CSoftAddrMap* elements,
                             const CForceTable& forced, const tagElemModel& model,
                             IElemCommandSender& sender)
    : wxDialog(parent, wxID_ANY, g_fElemValueDlgTitle(mode), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_mode(mode),
      m_forced(forced),
      m_model(model),
      m_sender(sender),
      m_rows(g_fElemValueDlgRows(mode, elements, forced, model)) {
  m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, FromDIP(wxSize(460, 260)));
  m_grid->CreateGrid(0, 5);
  m_grid->HideRowLabels();
  // The header text holds "<" alignment marks before each title.
  wxArrayString titles = ListItems(CResString(62309));
  // The first title belongs to the hidden column and is skipped. If the text holds fewer than six
  // titles, the remaining columns keep the grid's default labels.
  for (int c = 0; c < 5 && c + 1 < static_cast<int>(titles.size()); ++c) {
    wxString title = titles[c + 1];
    title.Replace("<", "");
    m_grid->SetColLabelValue(c, title.Trim().Trim(false));
    m_grid->AutoSizeColLabelSize(c);
  }
  // Short titles (the Chinese ones) leave room for an address such as K4SM100.
  for (int c : {ELEM_COL_ADDRESS, ELEM_COL_TYPE, ELEM_COL_FORMAT})
    m_grid->SetColSize(GridCol(c), std::max(m_grid->GetColSize(GridCol(c)), FromDIP(67)));
  m_grid->SetColSize(GridCol(ELEM_COL_VALUE), FromDIP(130));
  m_grid->SetColSize(GridCol(ELEM_COL_CHOSEN),
                     std::max(m_grid->GetColSize(GridCol(ELEM_COL_CHOSEN)), FromDIP(50)));
  // A hidden column keeps its index, so GridCol stays valid and ReadRows can still read its cells.
  if (mode == ELEM_DLG_UNFORCE) m_grid->HideCol(GridCol(ELEM_COL_VALUE));
  if (mode == ELEM_DLG_READ_FORCED) m_grid->HideCol(GridCol(ELEM_COL_CHOSEN));
  FillGrid();
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CElemValueDlg::OnCellChanged, this);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  buttons->Add(new wxButton(this, wxID_OK), 0, wxBOTTOM, FromDIP(4));
  buttons->Add(new wxButton(this, wxID_CANCEL));
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(m_grid, 1, wxEXPAND | wxALL, FromDIP(7));
  top->Add(buttons, 0, wxTOP | wxRIGHT, FromDIP(7));
  SetSizerAndFit(top);
  // OnOk does not call Skip, so wxDialog's own OK handling does not close the dialog after a
  // failed check.
  Bind(wxEVT_BUTTON, &CElemValueDlg::OnOk, this, wxID_OK);
}

void CElemValueDlg::FillGrid() {
  const wxString formats = g_fDisplayFormatText(1) + "|" + g_fDisplayFormatText(0) + "|" +
                           g_fDisplayFormatText(2);
  m_grid->AppendRows(static_cast<int>(m_rows.size()));
  for (int r = 0; r < static_cast<int>(m_rows.size()); ++r) {
    const tagElemValueRow& row = m_rows[r];
    m_grid->SetCellValue(r, GridCol(ELEM_COL_ADDRESS), row.address);
    m_grid->SetCellValue(r, GridCol(ELEM_COL_TYPE), row.typeName);
    m_grid->SetCellValue(r, GridCol(ELEM_COL_FORMAT), row.format);
    m_grid->SetCellValue(r, GridCol(ELEM_COL_VALUE), row.value);
    m_grid->SetCellValue(r, GridCol(ELEM_COL_CHOSEN), row.chosen ? "1" : "");
    // The grid takes ownership of the editors and renderers passed to it, so they are not deleted
    // here.
    m_grid->SetCellEditor(r, GridCol(ELEM_COL_FORMAT),
                          new wxGridCellChoiceEditor(ListItems(formats)));
    if (row.typeName == "BOOL")
      m_grid->SetCellEditor(r, GridCol(ELEM_COL_VALUE),
                            new wxGridCellChoiceEditor(ListItems("ON|OFF")));
    m_grid->SetCellRenderer(r, GridCol(ELEM_COL_CHOSEN), new wxGridCellBoolRenderer);
    m_grid->SetCellEditor(r, GridCol(ELEM_COL_CHOSEN), new wxGridCellBoolEditor);
    for (int c = ELEM_COL_ADDRESS; c <= ELEM_COL_CHOSEN; ++c)
      m_grid->SetReadOnly(r, GridCol(c), !g_fCanEditElemValueCell(m_mode, row, c));
  }
}

// Address and type come from m_rows because the user cannot edit them; format, value and choice
// come from the cells.
std::vector<tagElemValueRow> CElemValueDlg::ReadRows() const {
  std::vector<tagElemValueRow> rows = m_rows;
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    rows[r].format = m_grid->GetCellValue(r, GridCol(ELEM_COL_FORMAT));
    rows[r].value = m_grid->GetCellValue(r, GridCol(ELEM_COL_VALUE));
    rows[r].chosen = !m_grid->GetCellValue(r, GridCol(ELEM_COL_CHOSEN)).empty() &&
                     m_grid->GetCellValue(r, GridCol(ELEM_COL_CHOSEN)) != "0";
  }
  return rows;
}

// A new format converts the present value: INT -1 switched to hexadecimal becomes 16#ffff. A new
// value is brought into the row's format. SetCellValue raises no change event, so the handler does
// not call itself.
void CElemValueDlg::OnCellChanged(wxGridEvent& event) {
  const int r = event.GetRow();
  if (r < 0 || r >= static_cast<int>(m_rows.size())) return;
  const int type = g_fDataTypeCode(m_rows[r].typeName);
  const wxString format = m_grid->GetCellValue(r, GridCol(ELEM_COL_FORMAT));
  const wxString value = m_grid->GetCellValue(r, GridCol(ELEM_COL_VALUE));
  if (event.GetCol() == GridCol(ELEM_COL_FORMAT) && type != kElemTypeBool)
    m_grid->SetCellValue(r, GridCol(ELEM_COL_VALUE), g_fElemValueInFormat(value, format, type));
  else if (event.GetCol() == GridCol(ELEM_COL_VALUE) && type != kElemTypeBool)
    m_grid->SetCellValue(r, GridCol(ELEM_COL_VALUE), g_fElemValueAfterEdit(value, format, type));
}

void CElemValueDlg::Confirm() {
  // Text in a cell editor that is still open is not in the grid yet; without this step ReadRows
  // would miss the last edit.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue();
  tagElemValueBatch batch = g_fElemValueDlgBatch(m_mode, ReadRows(), m_forced, m_model);
  if (batch.failedRow > 0) {
    g_fMessageBox(batch.message, MB_ICONWARNING, this);
    // failedRow counts from 1, grid rows from 0. The value column is visible here, since
    // unforcing, which hides it, has no check that can fail.
    m_grid->SetGridCursor(batch.failedRow - 1, GridCol(ELEM_COL_VALUE));
    m_grid->SetFocus();
    return;
  }
  // There are no elements when no row was chosen or the forced elements were just being read; the
  // dialog then closes without sending.
  if (batch.elements) {
    const EnumElemCommand command = m_mode == ELEM_DLG_FORCE     ? EnumElemCommand::Force
                                    : m_mode == ELEM_DLG_UNFORCE ? EnumElemCommand::Unforce
                                                                 : EnumElemCommand::Write;
    m_sender.Send(command, std::move(batch.elements), std::make_unique<CSoftAddrMap>());
  }
  // EndModal may only be called inside a modal loop; otherwise just the return code is set.
  if (IsModal()) EndModal(wxID_OK);
  else SetReturnCode(wxID_OK);
}

void CElemValueDlg::OnOk(wxCommandEvent&) { Confirm(); }

void g_fShowElemValueDlg(wxWindow* parent, int mode, const CSoftAddrMap* elements,
                         const CForceTable& forced, const tagElemModel& model,
                         IElemCommandSender& sender) {
  // The mode that reads forced elements takes its rows from the force table and so needs no
  // selection.
  if (mode != ELEM_DLG_READ_FORCED && (!elements || elements->IsEmpty())) return;
  CElemValueDlg dialog(parent, mode, elements, forced, model, sender);
  g_fUserInteraction().RunModal(dialog);
}
