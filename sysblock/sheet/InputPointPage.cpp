/*
 * Offers a checkbox that turns the RUN input off and a list to pick that input. ShowValues fills
 * both from the logic and TakeValues writes them back; the list is usable only while the box is
 * clear.
 */
#include "sysblock/sheet/InputPointPage.h"

#include <wx/checkbox.h>
#include <wx/choice.h>

#include "sysblock/sheet/PageControls.h"

CInputPointPage::CInputPointPage(wxWindow* parent, CInputPointLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  m_disabled = new wxCheckBox(this, 1073, CResString(64575));
  column->Add(m_disabled, 0, wxALL, 12);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, CResString(64576)), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
  m_inputs = new wxChoice(this, 1045);
  for (const wxString& input : m_logic.InputList()) m_inputs->Append(input);
  row->Add(m_inputs);
  column->Add(row, 0, wxLEFT | wxRIGHT, 12);
  m_disabled->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_inputs->Enable(!m_disabled->GetValue()); });
  column->AddStretchSpacer();
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
}

void CInputPointPage::ShowValues() {
  m_disabled->SetValue(m_logic.disabled);
  m_inputs->SetSelection(m_logic.selection);  // kNoSelection shows none
  // Setting the checkbox from code raises no event, so the list's state has to be set here too.
  m_inputs->Enable(!m_logic.disabled);
}

void CInputPointPage::TakeValues() {
  m_logic.disabled = m_disabled->GetValue();
  // Taken even when the box is ticked, so the chosen input is not lost.
  m_logic.selection = m_inputs->GetSelection();
}
