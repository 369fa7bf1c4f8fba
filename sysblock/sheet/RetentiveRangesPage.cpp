/*
 * Lays out one row per element kind, with a start, a count and a clear button for each of two
 * groups, and copies the numbers to and from the logic's `values`. Fields and values share the
 * same kind and field indexes, so ShowValues and TakeValues are plain copies in opposite
 * directions. The buttons change the logic first and then call ShowValues, so the controls follow
 * the logic. Which controls are enabled is settled once, at the end of construction.
 */
#include "sysblock/sheet/RetentiveRangesPage.h"

#include "sysblock/sheet/PageControls.h"

namespace {
// Rows as the user knows them: bit kinds first, then data, counters, timers.
constexpr EnumRetentiveKind kRowOrder[] = {RETAIN_M, RETAIN_S, RETAIN_D, RETAIN_C, RETAIN_T};
// Indexed by the EnumRetentiveKind value, not by screen row, so kRowOrder can be rearranged
// without touching the names.
constexpr const char* kKindNames[RETAIN_KIND_COUNT] = {"M", "S", "C", "T", "D"};
}  // namespace

CRetentiveRangesPage::CRetentiveRangesPage(wxWindow* parent, CRetentiveRangesLogic& logic)
    : CSysBlockPageWindow(parent), m_logic(logic) {
  auto* grid = new wxFlexGridSizer(7, 4, 8);
  // A 0 gives an empty caption, which keeps the seven columns aligned above the clear buttons.
  for (int header : {64565, 64562, 64564, 0, 64563, 64564, 0})
    grid->Add(new wxStaticText(this, wxID_ANY, header ? CResString(header) : wxString()));
  using Field = CRetentiveRangesLogic::Field;
  for (EnumRetentiveKind kind : kRowOrder) {
    grid->Add(new wxStaticText(this, wxID_ANY, kKindNames[kind]), 0, wxALIGN_CENTER_VERTICAL);
    for (int group = 1; group <= 2; ++group) {
      const Field start = group == 1 ? CRetentiveRangesLogic::START1 : CRetentiveRangesLogic::START2;
      const Field count = group == 1 ? CRetentiveRangesLogic::COUNT1 : CRetentiveRangesLogic::COUNT2;
      for (Field field : {start, count}) {
        // The id lets the base class's ShowRefusal find the field when a refusal names it.
        m_fields[kind][field] = g_fNumberField(this, CRetentiveRangesLogic::ControlId(kind, field));
        grid->Add(m_fields[kind][field]);
      }
      wxButton* clear = new wxButton(this, wxID_ANY, CResString(64561));
      clear->Bind(wxEVT_BUTTON, [this, kind, group, start](wxCommandEvent&) {
        // Takes the typed values first; otherwise ShowValues would put the logic's older numbers
        // over unsaved edits in the other fields.
        TakeValues();
        m_logic.Clear(kind, group);
        ShowValues();
        m_fields[kind][start]->SetFocus();
      });
      m_clear[kind][group - 1] = clear;
      grid->Add(clear);
    }
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 12);
  g_fAddDefaultButton(this, column)->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    m_logic.SetDefaults();
    ShowValues();
  });
  SetSizer(column);
  EnableGroups();
}

// Disabled fields still take part in ShowValues and TakeValues, so their numbers stay in step with
// the logic.
void CRetentiveRangesPage::EnableGroups() {
  const bool group2 = m_logic.HasGroup2();
  for (int kind = 0; kind < RETAIN_KIND_COUNT; ++kind) {
    m_fields[kind][CRetentiveRangesLogic::START2]->Enable(group2);
    m_fields[kind][CRetentiveRangesLogic::COUNT2]->Enable(group2);
    m_clear[kind][1]->Enable(group2);
  }
  if (m_logic.IsTimerGroup1Locked()) {
    // The controller fixes timer group 1.
    m_clear[RETAIN_T][0]->Disable();
    m_fields[RETAIN_T][CRetentiveRangesLogic::START1]->Enable(group2);
    m_fields[RETAIN_T][CRetentiveRangesLogic::COUNT1]->Enable(group2);
  }
}

void CRetentiveRangesPage::ShowValues() {
  for (int kind = 0; kind < RETAIN_KIND_COUNT; ++kind)
    for (int field = 0; field < CRetentiveRangesLogic::FIELD_COUNT; ++field)
      m_fields[kind][field]->SetValue(m_logic.values[kind][field]);
}

void CRetentiveRangesPage::TakeValues() {
  for (int kind = 0; kind < RETAIN_KIND_COUNT; ++kind)
    for (int field = 0; field < CRetentiveRangesLogic::FIELD_COUNT; ++field)
      m_logic.values[kind][field] = m_fields[kind][field]->GetValue();
}
