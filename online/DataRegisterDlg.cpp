/*
 * Reads a range of D registers from the controller into a grid and writes them to the project's
 * data block file. TryRead checks the range, fetches the words and keeps them with their start
 * address; OnCellChanged only redisplays a kept word in another base. TryWrite makes its text from
 * the kept words, not from the grid, so the chosen base has no effect on the file.
 */
#include "online/DataRegisterDlg.h"

#include <wx/button.h>
#include <wx/grid.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>
#include <wx/valtext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/DataBlockFromRAM.h"
#include "online/DataRegisterText.h"
#include "online/OnlineResultLine.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"

namespace {
constexpr int kValueColumn = 2;
constexpr int kBaseColumn = 3;
}  // namespace

CReadDataRegDlg::CReadDataRegDlg(CProjCenter* project, bool monitoring, int low, int high, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, CResString(65232), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      m_project(project),
      m_bMonitoring(monitoring),
      m_nLow(low),
      m_nHigh(high) {
  auto* range = new wxBoxSizer(wxHORIZONTAL);
  auto edit = [&](int labelId) {
    range->Add(new wxStaticText(this, wxID_ANY, CResString(labelId)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 4);
    // The validator admits only digits and the length limit four of them, so typed numbers stay
    // within 0 to 9999.
    auto* text = new wxTextCtrl(this, wxID_ANY, "", wxDefaultPosition, wxSize(GetCharWidth() * 7, -1), 0,
                                wxTextValidator(wxFILTER_DIGITS));
    text->SetMaxLength(4);
    range->Add(text, 0, wxRIGHT, 12);
    return text;
  };
  m_start = edit(65233);
  m_end = edit(65234);
  auto* read = new wxButton(this, wxID_ANY, CResString(65235));
  m_merge = new wxButton(this, wxID_ANY, CResString(65236));
  m_overwrite = new wxButton(this, wxID_ANY, CResString(65237));
  // Both write buttons stay disabled until a read succeeds, since there is nothing to write
  // before.
  m_merge->Disable();
  m_overwrite->Disable();
  range->Add(read);
  read->SetDefault();
  m_grid = new wxGrid(this, wxID_ANY, wxDefaultPosition, wxSize(GetCharWidth() * 70, 320));
  m_grid->CreateGrid(0, 4);
  m_grid->HideRowLabels();
  // Empty parts are kept so that each heading stays at its column; if the text has fewer than four
  // parts, the rest become blank.
  wxStringTokenizer headers(CResString(62727), "|", wxTOKEN_RET_EMPTY_ALL);
  const int widths[4] = {40, 80, 120, 120};
  for (int col = 0; col < 4; ++col) {
    m_grid->SetColLabelValue(col, headers.HasMoreTokens() ? headers.GetNextToken().Strip(wxString::both) : "");
    m_grid->SetColSize(col, FromDIP(widths[col]));
  }
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(m_merge, 0, wxRIGHT, 8);
  buttons->Add(m_overwrite, 0, wxRIGHT, 8);
  buttons->AddStretchSpacer();
  buttons->Add(new wxButton(this, wxID_CANCEL, CResString(65238)));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(range, 0, wxALL, 10);
  sizer->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  SetEscapeId(wxID_CANCEL);
  read->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryRead(); });
  m_merge->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryWrite(true); });
  m_overwrite->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { TryWrite(false); });
  m_grid->Bind(wxEVT_GRID_CELL_CHANGED, &CReadDataRegDlg::OnCellChanged, this);
}

// ChangeValue sets the texts without raising a text event; nothing is checked until TryRead.
void CReadDataRegDlg::SetRange(const wxString& start, const wxString& end) {
  m_start->ChangeValue(start);
  m_end->ChangeValue(end);
}

// True only when the words were read and shown. A refused range puts the focus on the field at
// fault.
bool CReadDataRegDlg::TryRead() {
  long start = 0, end = 0;
  // Old rows go first, so a refused or failed read leaves the grid empty instead of showing values
  // of another range.
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  const bool numbers = m_start->GetValue().ToLong(&start) && m_end->GetValue().ToLong(&end);
  const tagRangeRefusal refusal =
      numbers ? g_fCheckRegisterRange(start, end, m_nLow, m_nHigh) : tagRangeRefusal{63129, RANGE_FIELD_START};
  if (refusal.messageId) {
    g_fMessageBox(CResString(refusal.messageId), MB_ICONWARNING, this);
    (refusal.focus == RANGE_FIELD_END ? m_end : m_start)->SetFocus();
    return false;
  }
  // Both ends count: D100 to D109 is 10 words. The size needs an end not below the start, so this
  // must stay after the range check.
  std::vector<uint16_t> words(static_cast<std::size_t>(end - start + 1));
  const long r = CCommunicater::ReadSeriesWordElem(wxString::Format("D%ld", start),
                                                   static_cast<uint16_t>(words.size()), &words, 1, 0);
  // The result is logged for success as well as failure, before the return.
  g_fAddOnlineResultLine(r, CResString(63132));
  if (r != 1) return false;
  // Start and words are replaced together, because word i is taken to be register m_nStart + i
  // from here on.
  m_nStart = static_cast<int>(start);
  m_words = words;
  wxString choices[5];
  // The base values double as the resource ids of their names, five in a row from REGISTER_SIGNED.
  for (int i = 0; i < 5; ++i) choices[i] = CResString(REGISTER_SIGNED + i);
  m_grid->AppendRows(static_cast<int>(m_words.size()));
  for (int row = 0; row < static_cast<int>(m_words.size()); ++row) {
    m_grid->SetCellValue(row, 0, wxString::Format("%d", row + 1));
    m_grid->SetCellValue(row, 1, wxString::Format("D%d", m_nStart + row));
    m_grid->SetCellValue(row, kValueColumn, g_fRegisterValueText(m_words[row], REGISTER_SIGNED));
    // The first choice is the signed base, matching the value text just set.
    m_grid->SetCellValue(row, kBaseColumn, choices[0]);
    for (int col = 0; col < kBaseColumn; ++col) m_grid->SetReadOnly(row, col);
    // The grid takes ownership of the editor, so each cell gets a new one.
    m_grid->SetCellEditor(row, kBaseColumn, new wxGridCellChoiceEditor(5, choices));
  }
  m_merge->Enable();
  m_overwrite->Enable();
  return true;
}

// Reacts only to the base column. The value is formatted again from the stored word, so switching
// bases back and forth loses nothing. Setting a cell from code raises no change event, so this
// does not call itself.
void CReadDataRegDlg::OnCellChanged(wxGridEvent& event) {
  const int row = event.GetRow();
  if (event.GetCol() != kBaseColumn || row < 0 || row >= static_cast<int>(m_words.size())) return;
  EnumRegisterBase base;
  if (g_fRegisterBaseOfName(m_grid->GetCellValue(row, kBaseColumn), &base))
    m_grid->SetCellValue(row, kValueColumn, g_fRegisterValueText(m_words[row], base));
}

bool CReadDataRegDlg::TryWrite(bool merge) {
  // Refused while monitoring, before anything is generated or the project is touched.
  if (m_bMonitoring) {
    g_fMessageBox(CResString(63124), MB_ICONWARNING, this);
    return false;
  }
  if (!m_project || m_words.empty()) {
    g_fMessageBox(CResString(63127), MB_ICONWARNING, this);
    return false;
  }
  const tagDataBlockWrite outcome =
      g_fWriteDataBlockFromRAM(*m_project, g_fRAMDataBlockText(m_nStart, m_words, merge, wxDateTime::Now()), merge);
  if (outcome.messageId || !outcome.strError.empty()) {
    // A message id takes precedence; otherwise the file error text is shown as it is.
    g_fMessageBox(outcome.messageId ? CResString(outcome.messageId) : outcome.strError, MB_ICONWARNING, this);
    return false;
  }
  g_fMessageBox(CResString(63126), MB_ICONINFORMATION, this);
  // The dialog stays open after writing; these two members record that a write happened and to
  // which file.
  m_bWritten = true;
  m_nFileId = outcome.nFileId;
  return true;
}
