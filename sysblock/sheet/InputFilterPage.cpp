/*
 * Shows up to two filter constants, each in a list or a digit field, and moves them between the
 * controls and the logic. The constructor makes only the controls the model needs; a null pointer
 * in m_lists and m_edits tells ShowGroup and TakeGroup which kind a group has.
 */
#include "sysblock/sheet/InputFilterPage.h"

#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

#include <algorithm>

#include "sysblock/sheet/PageControls.h"

CInputFilterPage::CInputFilterPage(wxWindow* parent, CInputFilterLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(3, 8, 8);
  // A model with neither lists nor edits gets no rows, only the default button.
  const int groups = m_logic.UsesLists() || m_logic.UsesEdits() ? (m_logic.HasGroup2() ? 2 : 1) : 0;
  for (int group = 0; group < groups; ++group) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(group == 0 ? 64572 : 64573)), 0,
              wxALIGN_CENTER_VERTICAL);
    if (m_logic.UsesLists()) {
      m_lists[group] = new wxChoice(this, group == 0 ? CInputFilterLogic::kGroup1List : CInputFilterLogic::kGroup2List);
      for (int choice : m_logic.Choices()) m_lists[group]->Append(wxString::Format("%d", choice));
      grid->Add(m_lists[group]);
    } else {
      m_edits[group] = new wxTextCtrl(this, group == 0 ? CInputFilterLogic::kGroup1Edit : CInputFilterLogic::kGroup2Edit,
                                      wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                      wxTextValidator(wxFILTER_DIGITS));
      // Two digits at most, so typing gives 0 to 99.
      m_edits[group]->SetMaxLength(2);
      grid->Add(m_edits[group]);
    }
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(64574)), 0, wxALIGN_CENTER_VERTICAL);
  }
  column->Add(grid, 0, wxALL, 12);
  column->AddStretchSpacer();
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
}

// A value missing from the choices selects nothing, and no value leaves the edit empty.
void CInputFilterPage::ShowGroup(int group, const std::optional<int>& value) {
  if (m_lists[group]) {
    const std::vector<int> choices = m_logic.Choices();
    const auto it = value ? std::find(choices.begin(), choices.end(), *value) : choices.end();
    m_lists[group]->SetSelection(it == choices.end() ? wxNOT_FOUND : static_cast<int>(it - choices.begin()));
  } else if (m_edits[group]) {
    m_edits[group]->ChangeValue(value ? wxString::Format("%d", *value) : wxString());
  }
}

std::optional<int> CInputFilterPage::TakeGroup(int group) const {
  if (m_lists[group]) {
    const int selection = m_lists[group]->GetSelection();
    if (selection == wxNOT_FOUND) return std::nullopt;
    // The row is an index into Choices(), so the list must keep the order in which the constructor
    // filled it.
    return m_logic.Choices()[selection];
  }
  if (m_edits[group]) {
    long value = 0;
    // An empty field fails to convert and so counts as no value.
    if (!m_edits[group]->GetValue().ToLong(&value)) return std::nullopt;
    return static_cast<int>(value);
  }
  return std::nullopt;
}

void CInputFilterPage::ShowValues() {
  ShowGroup(0, m_logic.group1);
  ShowGroup(1, m_logic.group2);
}

void CInputFilterPage::TakeValues() {
  m_logic.group1 = TakeGroup(0);
  // With a single group there is no second control, so group2 becomes empty.
  m_logic.group2 = TakeGroup(1);
}
