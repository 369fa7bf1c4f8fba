/*
 * Builds a dialog that picks one of three supervision modes for a slave and edits the times that
 * belong to them. A click on a radio hands the mode to the logic object, and ShowMode then redraws
 * the radios and the enabled state of the fields from that object, so the logic decides what is
 * selected. The numbers go the other way only on OK: they are read from the fields together,
 * checked together, and applied only when nothing is refused.
 */
#include "sysblock/sheet/commmodules/ErrorControlDlg.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"
#include "sysblock/sheet/ports/ProtocolDialogParts.h"

namespace {
constexpr int kErrorControlCaption = 65871;
constexpr int kErrorControlModeTexts[3] = {65872, 65873, 65874};  // None, Heartbeat, Node Guarding
constexpr int kHeartbeatLabel = 65875;
constexpr int kGuardTimeLabel = 65876;
constexpr int kLifeTimeFactorLabel = 65877;
constexpr int kErrorControlMsUnit = 65868;
}  // namespace

CErrorControlDlg::CErrorControlDlg(wxWindow* parent, int mask, tagSLAVEINFO& slave, CCommCanOpen& module)
    : wxDialog(parent, wxID_ANY, CResString(kErrorControlCaption)), m_logic(mask, slave, module) {
  using L = CErrorControlLogic;
  // wxRB_GROUP opens the group here and the three visible radios, created without the flag, join
  // it. Selecting this one therefore clears all three.
  m_noMode = new wxRadioButton(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_noMode->Hide();
  const int radioIds[3] = {L::kNoneRadio, L::kHeartbeatRadio, L::kGuardingRadio};
  for (int mode = 0; mode < 3; ++mode) {
    m_radios[mode] = new wxRadioButton(this, radioIds[mode], CResString(kErrorControlModeTexts[mode]));
    // A mode that is not offered stays visible but greyed, so the layout is the same for every
    // slave.
    m_radios[mode]->Enable(m_logic.ModeOffered(mode));
    m_radios[mode]->Bind(wxEVT_RADIOBUTTON, [this, mode](wxCommandEvent&) {
      m_logic.Choose(mode);
      ShowMode();
    });
  }
  m_heartbeat = g_fRangeField(this, L::kHeartbeatEdit, L::kLowestTime, L::kHighestTime);
  m_guardTime = g_fRangeField(this, L::kGuardTimeEdit, L::kLowestTime, L::kHighestTime);
  m_lifeTimeFactor = g_fRangeField(this, L::kLifeTimeFactorEdit, 0, L::kHighestLifeTimeFactor);
  g_fShowFieldNumber(m_heartbeat, m_logic.HeartbeatTime());
  g_fShowFieldNumber(m_guardTime, m_logic.GuardTime());
  g_fShowFieldNumber(m_lifeTimeFactor, m_logic.LifeTimeFactor());

  // One row per value under its mode's radio: label, field, unit.
  std::vector<wxStaticText*> labels;
  // Puts label, field and unit into `group` so that ShowMode can grey a whole row. The unit text
  // is created even when empty: the grid has three columns, and a missing cell would pull the next
  // row's label into this one.
  auto addRow = [this, &labels](wxFlexGridSizer* fields, int label, wxSpinCtrl* field, bool ms, std::vector<wxWindow*>& group) {
    auto* text = new wxStaticText(this, wxID_ANY, CResString(label));
    auto* unit = new wxStaticText(this, wxID_ANY, ms ? CResString(kErrorControlMsUnit) : wxString());
    fields->Add(text, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, FromDIP(20));
    fields->Add(field);
    fields->Add(unit, 0, wxALIGN_CENTER_VERTICAL);
    group.insert(group.end(), {text, field, unit});
    labels.push_back(text);
  };
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxVERTICAL);
  body->Add(m_radios[L::kNone], 0, wxBOTTOM, 8);
  body->Add(m_radios[L::kHeartbeat], 0, wxBOTTOM, 4);
  auto* heartbeat = new wxFlexGridSizer(3, 6, 8);
  addRow(heartbeat, kHeartbeatLabel, m_heartbeat, true, m_heartbeatControls);
  body->Add(heartbeat, 0, wxBOTTOM, 8);
  auto* guarding = new wxFlexGridSizer(3, 6, 8);
  addRow(guarding, kGuardTimeLabel, m_guardTime, true, m_guardingControls);
  addRow(guarding, kLifeTimeFactorLabel, m_lifeTimeFactor, false, m_guardingControls);
  // The two groups' fields line up.
  int labelWidth = 0;
  // The two grids are separate sizers and would size their label columns independently. With
  // labels 80, 120 and 95 pixels wide, all three get a minimum of 120; the -1 leaves the height
  // free.
  for (wxStaticText* label : labels) labelWidth = std::max(labelWidth, label->GetBestSize().x);
  for (wxStaticText* label : labels) label->SetMinSize(wxSize(labelWidth, -1));
  body->Add(m_radios[L::kNodeGuarding], 0, wxBOTTOM, 4);
  body->Add(guarding);
  column->Add(body, 0, wxALL, 16);
  column->Add(g_fOkCancelRow(*this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizerAndFit(column);

  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    const CErrorControlLogic::Values values{g_fFieldNumber(m_heartbeat), g_fFieldNumber(m_guardTime),
                                            g_fFieldNumber(m_lifeTimeFactor)};
    const PageCheck refusal = m_logic.Check(values);
    if (!refusal) m_logic.Apply(values);
    g_fEndUnlessRefused(*this, refusal);
  }, wxID_OK);
  // Has to come after the rows are built, because it walks the control groups that addRow fills.
  ShowMode();
}

void CErrorControlDlg::ShowMode() {
  // A negative mode must not reach the array index, so it selects the hidden radio instead.
  // SetValue sends no radio event, so this does not call Choose again.
  const int mode = m_logic.Mode();
  (mode >= 0 ? m_radios[mode] : m_noMode)->SetValue(true);
  for (wxWindow* w : m_heartbeatControls) w->Enable(m_logic.HeartbeatFieldsEnabled());
  for (wxWindow* w : m_guardingControls) w->Enable(m_logic.GuardingFieldsEnabled());
}
