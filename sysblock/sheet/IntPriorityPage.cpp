/*
 * Lists the interrupts in a grid and lets the user switch each between two priority texts.
 * ShowValues rebuilds the rows from the logic, and TakeValues reads the priorities back by row
 * index, so the order of m_logic.rows must not change between the two calls.
 */
#include "sysblock/sheet/IntPriorityPage.h"

#include <wx/grid.h>
#include <wx/settings.h>

#include <algorithm>

#include "app/services/AppServices.h"
#include "sysblock/sheet/PageControls.h"

namespace {
constexpr int kHighText = 62995;
constexpr int kLowText = 62996;
}  // namespace

CIntPriorityPage::CIntPriorityPage(wxWindow* parent, CIntPriorityLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  m_grid = new wxGrid(this, 1326, wxDefaultPosition, wxSize(520, 320));
  m_grid->CreateGrid(0, 3);
  m_grid->HideRowLabels();
  wxArrayString headers;
  g_fSplitString(CResString(62997), "|", headers);
  // Guards against a caption string with fewer than three parts; the remaining columns keep the
  // grid's default labels.
  for (int c = 0; c < 3 && c < static_cast<int>(headers.size()); ++c) m_grid->SetColLabelValue(c, headers[c]);
  // Each column at least as wide as its caption, so the English captions are
  // not cut; the grid as wide as its columns plus a vertical scroll bar.
  const int widths[3] = {120, 260, 120};
  const wxFont labelFont = m_grid->GetLabelFont();
  int total = 0;
  for (int c = 0; c < 3; ++c) {
    int caption = 0;
    m_grid->GetTextExtent(m_grid->GetColLabelValue(c), &caption, nullptr, nullptr, nullptr, &labelFont);
    m_grid->SetColSize(c, std::max(FromDIP(widths[c]), caption + FromDIP(16)));
    total += m_grid->GetColSize(c);
  }
  m_grid->SetInitialSize(wxSize(total + wxSystemSettings::GetMetric(wxSYS_VSCROLL_X, m_grid) + FromDIP(8),
                                FromDIP(320)));
  m_grid->DisableDragRowSize();
  column->Add(m_grid, 1, wxEXPAND | wxALL, 12);
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
}

void CIntPriorityPage::ShowValues() {
  // Old rows go first, so a second call, as after the default button, does not add duplicates.
  if (m_grid->GetNumberRows() > 0) m_grid->DeleteRows(0, m_grid->GetNumberRows());
  m_grid->AppendRows(static_cast<int>(m_logic.rows.size()));
  const wxString high = CResString(kHighText), low = CResString(kLowText);
  const wxColour fixed = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
  wxArrayString choices;
  choices.Add(high);
  choices.Add(low);
  for (int r = 0; r < static_cast<int>(m_logic.rows.size()); ++r) {
    const CIntPriorityLogic::Row& row = m_logic.rows[r];
    m_grid->SetCellValue(r, 0, wxString::Format("%d", row.number));
    m_grid->SetCellValue(r, 1, row.description);
    m_grid->SetCellValue(r, 2, row.high ? high : low);
    for (int c = 0; c < 3; ++c) {
      const bool editable = CIntPriorityLogic::IsEditableColumn(c);
      m_grid->SetReadOnly(r, c, !editable);
      // The button-face colour marks the cells that cannot be edited.
      if (!editable) m_grid->SetCellBackgroundColour(r, c, fixed);
    }
    // The grid takes over the editor, so each cell gets a new one.
    m_grid->SetCellEditor(r, 2, new wxGridCellChoiceEditor(choices));
  }
}

void CIntPriorityPage::TakeValues() {
  // Puts a choice still open in the editor into its cell; without this the loop would read the old
  // text.
  if (m_grid->IsCellEditControlEnabled()) m_grid->SaveEditControlValue();
  const wxString high = CResString(kHighText);
  // The cell text carries the priority, so it must be the same resource string ShowValues wrote;
  // any other text counts as low.
  for (int r = 0; r < static_cast<int>(m_logic.rows.size()) && r < m_grid->GetNumberRows(); ++r)
    m_logic.rows[r].high = m_grid->GetCellValue(r, 2) == high;
}
