/*
 * Shows the option flags of CAdvancedLogic as five check boxes. ShowValues copies the flags into
 * the boxes and TakeValues copies them back; the constructor does not fill the boxes, so
 * ShowValues has to follow it.
 */
#include "sysblock/sheet/AdvancedPage.h"

#include <wx/checkbox.h>

#include "sysblock/sheet/PageControls.h"

CAdvancedPage::CAdvancedPage(wxWindow* parent, CAdvancedLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto add = [&](int id, int label) {
    auto* box = new wxCheckBox(this, id, CResString(label));
    column->Add(box, 0, wxLEFT | wxRIGHT | wxTOP, 12);
    return box;
  };
  m_autoUpdate = add(1076, 64577);
  m_littleEndian = add(1077, 64578);
  m_valuesRetained = add(1074, 64579);
  m_datablock = add(1073, 64580);
  m_formatForbidden = add(1075, 64581);
  // An option the model lacks is greyed rather than left out, so its value still travels through
  // ShowValues and TakeValues.
  m_autoUpdate->Enable(m_logic.OffersAutoUpdate());
  m_formatForbidden->Enable(m_logic.OffersFormatForbid());
  column->AddStretchSpacer();
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // The defaults go into the logic first and are then shown; otherwise the next TakeValues would
    // overwrite them with the old box states.
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
}

void CAdvancedPage::ShowValues() {
  m_autoUpdate->SetValue(m_logic.autoUpdate);
  m_littleEndian->SetValue(m_logic.littleEndian);
  m_valuesRetained->SetValue(m_logic.valuesRetained);
  m_datablock->SetValue(m_logic.datablockEnabled);
  m_formatForbidden->SetValue(m_logic.formatForbidden);
}

void CAdvancedPage::TakeValues() {
  m_logic.autoUpdate = m_autoUpdate->GetValue();
  m_logic.littleEndian = m_littleEndian->GetValue();
  m_logic.valuesRetained = m_valuesRetained->GetValue();
  m_logic.datablockEnabled = m_datablock->GetValue();
  m_logic.formatForbidden = m_formatForbidden->GetValue();
}
