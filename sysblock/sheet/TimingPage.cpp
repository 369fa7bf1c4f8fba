/*
 * Builds label and number field pairs and copies three times between them and the logic. The
 * default button resets the logic and then redisplays it, so typed values not yet taken are
 * dropped.
 */
#include "sysblock/sheet/TimingPage.h"

#include "sysblock/sheet/PageControls.h"

CTimingPage::CTimingPage(wxWindow* parent, CTimingLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* grid = new wxFlexGridSizer(2, 8, 12);
  auto addRow = [&](int label, int id) {
    auto* text = new wxStaticText(this, wxID_ANY, CResString(label));
    wxSpinCtrl* field = g_fNumberField(this, id);
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field);
    // Without power-loss support the row is still created but hidden, and a sizer gives hidden
    // items no space. m_powerLoss is therefore valid on every model, and ShowValues and TakeValues
    // need no special case.
    text->Show(id != CTimingLogic::kPowerLossEdit || m_logic.HasPowerLoss());
    field->Show(text->IsShown());
    return field;
  };
  m_watchdog = addRow(64566, CTimingLogic::kWatchdogEdit);
  m_constScan = addRow(64567, CTimingLogic::kConstScanEdit);
  m_powerLoss = addRow(64568, CTimingLogic::kPowerLossEdit);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 12);
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
}

void CTimingPage::ShowValues() {
  m_watchdog->SetValue(m_logic.watchdog);
  m_constScan->SetValue(m_logic.constScan);
  m_powerLoss->SetValue(m_logic.powerLoss);
}

void CTimingPage::TakeValues() {
  m_logic.watchdog = m_watchdog->GetValue();
  m_logic.constScan = m_constScan->GetValue();
  m_logic.powerLoss = m_powerLoss->GetValue();
}
