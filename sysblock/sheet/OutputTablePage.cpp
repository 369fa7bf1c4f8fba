#include "sysblock/sheet/OutputTablePage.h"

#include <algorithm>

#include <wx/checkbox.h>
#include <wx/radiobut.h>

#include "sysblock/sheet/PageControls.h"

namespace {
constexpr int kModeLabels[3] = {64569, 64570, 64571};        // Freeze, Disable, config.
constexpr int kModeTexts[3] = {62794, 62795, 62796};
constexpr int kModeIds[3] = {1203, 1202, 1204};
constexpr int kDescriptionWidth = 480;
}  // namespace

COutputTablePage::COutputTablePage(wxWindow* parent, COutputTableLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* modes = new wxBoxSizer(wxHORIZONTAL);
  for (int mode = 0; mode < 3; ++mode) {
    m_modes[mode] = new wxRadioButton(this, kModeIds[mode], CResString(kModeLabels[mode]),
                                      wxDefaultPosition, wxDefaultSize, mode == 0 ? wxRB_GROUP : 0);
    m_modes[mode]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) { SelectMode(mode); });
    modes->Add(m_modes[mode], 0, wxRIGHT, 16);
  }
  // A hidden member of the group: a stored mode the page does not know shows
  // no button selected.
  m_noMode = new wxRadioButton(this, wxID_ANY, wxEmptyString);
  m_noMode->Hide();
  column->Add(modes, 0, wxALL, 12);
  m_description = new wxStaticText(this, wxID_ANY, wxEmptyString);
  // As tall as the longest mode text, so picking a mode never moves the marks
  // under the pointer.
  int tallest = 0;
  for (int text : kModeTexts) {
    m_description->SetLabel(CResString(text));
    m_description->Wrap(FromDIP(kDescriptionWidth));
    tallest = std::max(tallest, m_description->GetBestSize().y);
  }
  m_description->SetMinSize(wxSize(-1, tallest));
  column->Add(m_description, 0, wxLEFT | wxRIGHT | wxEXPAND, 12);
  // Two blocks of rows side by side: Y0-Y7.. on the left, the rest on the right.
  const int rows = m_logic.VisibleRows();
  const int half = (rows + 1) / 2;
  auto* blocks = new wxBoxSizer(wxHORIZONTAL);
  for (int block = 0; block < 2; ++block) {
    auto* grid = new wxFlexGridSizer(9, 2, 4);
    for (int row = block * half; row < std::min(rows, (block + 1) * half); ++row) {
      grid->Add(new wxStaticText(this, wxID_ANY, wxString::Format("Y%o", row * 8)), 0, wxALIGN_CENTER_VERTICAL);
      for (int digit = 0; digit < 8; ++digit) {
        m_marks[row][digit] = new wxCheckBox(this, wxID_ANY, wxString::Format("%d", digit));
        grid->Add(m_marks[row][digit]);
      }
    }
    blocks->Add(grid, 0, wxRIGHT, 24);
  }
  column->Add(blocks, 0, wxALL, 12);
  SetSizer(column);
}

void COutputTablePage::SelectMode(int mode) {
  m_mode = mode;
  if (mode == COutputTableLogic::kNoMode)
    m_noMode->SetValue(true);
  else
    m_modes[mode]->SetValue(true);
  m_description->SetLabel(mode == COutputTableLogic::kNoMode ? wxString() : CResString(kModeTexts[mode]));
  m_description->Wrap(FromDIP(kDescriptionWidth));
  // The marks stay on screen when another mode is chosen; only "config." edits them.
  for (auto& row : m_marks)
    for (wxCheckBox* box : row)
      if (box) box->Enable(mode == OUTPUT_TABLE);
  Layout();
}

void COutputTablePage::ShowValues() {
  for (int row = 0; row < COutputTableLogic::kRows; ++row)
    for (int digit = 0; digit < 8; ++digit)
      if (m_marks[row][digit]) m_marks[row][digit]->SetValue(m_logic.marks[row][digit]);
  SelectMode(m_logic.mode);
}

void COutputTablePage::TakeValues() {
  m_logic.mode = m_mode;
  for (int row = 0; row < COutputTableLogic::kRows; ++row)
    for (int digit = 0; digit < 8; ++digit)
      if (m_marks[row][digit]) m_logic.marks[row][digit] = m_marks[row][digit]->GetValue();
}
