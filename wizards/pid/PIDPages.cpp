/*
 * Builds the PID wizard's pages and moves values between their controls and one configuration. A
 * constructor creates the controls with their starting values, OnShowPage refreshes what depends
 * on earlier pages, and SavePage writes the page's own values back. OnShowPage reads m_pConfig
 * while SavePage writes to its argument, so both must be the same object for later pages to see
 * earlier answers. SetConfig must therefore run before a page that reads m_pConfig is shown.
 * Addresses come first, since the later register fields are offsets from the parameter area's
 * start.
 */
#include "wizards/pid/PIDPages.h"

#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/common/NumberField.h"
#include "wizards/common/RangeValidator.h"
#include "wizards/common/ClosingPages.h"
#include "wizards/common/WizardMessages.h"
#include "wizards/pid/PIDPageChecks.h"
#include "wizards/pid/PIDTexts.h"

namespace {
// Column 1, the one after the label, takes the spare width. Cells fill row by row in the order
// they are added, so each row must supply exactly as many items as there are columns.
wxFlexGridSizer* Grid(int columns) {
  auto* grid = new wxFlexGridSizer(columns, 6, 10);
  grid->AddGrowableCol(1);
  return grid;
}
void Label(wxWindow* page, wxSizer* sizer, int textId) {
  sizer->Add(new wxStaticText(page, wxID_ANY, g_fPIDText(textId)), 0, wxALIGN_CENTER_VERTICAL);
}
void Finish(wxWindow* page, wxSizer* grid) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
  page->SetSizer(sizer);
}
wxString Number(long long value) { return wxString::Format("%lld", value); }
}  // namespace

void CPageBase::Refuse(const tagWizardRefusal& refusal) { g_fShowRefusal(this, refusal); }

wxTextCtrl* CPageBase::AddAddressField(wxSizer* sizer, int id) {
  auto* field = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  sizer->Add(field, 0, wxEXPAND);
  return field;
}

// ChangeValue sets the text without sending a text event, which SetValue would do. Address 100 is
// shown as "D100 ", with the trailing space.
void CPageBase::ShowAddress(wxTextCtrl* field, uint32_t address) {
  field->ChangeValue(wxString::Format("D%u ", address));
}

// --- page 1: the four addresses ----------------------------------------------

CSelectAddrPage::CSelectAddrPage(wxWindow* parent, uint32_t lo, uint32_t hi)
    : CPageBase(parent), m_lo(lo), m_hi(hi) {
  // The starting values already fit together: the area at 0 covers D0..D19, and S1, S2 and D take
  // the next three registers, 20, 21 and 22.
  auto* grid = Grid(2);
  const wxString range = g_fPIDText(10028);
  struct Field {
    int label, edit, spin;
    long long spinHigh;
    long long value;
    wxTextCtrl** target;
  } fields[] = {{10001, 17035, 17037, static_cast<long long>(hi) - 15, 0, &m_s3},
                {10002, 17026, 17027, hi, 20, &m_s1},
                {10003, 17034, 17036, hi, 21, &m_s2},
                {10004, 17023, 17024, hi, 22, &m_d}};
  // Each row stores its new control through target, so the members are set here and not in the
  // initializer list. The field itself is given the whole 32-bit range; lo..hi is enforced in
  // SavePage, where the four addresses can be judged together.
  for (const Field& f : fields) {
    Label(this, grid, f.label);
    *f.target = g_fAddNumberField(this, grid, f.edit, f.spin, 0, UINT32_MAX, range, lo, f.spinHigh);
    (*f.target)->ChangeValue(Number(f.value));
  }
  Finish(this, grid);
}

bool CSelectAddrPage::SavePage(tagPIDConfigData* config) {
  auto value = [](wxTextCtrl* field) { return static_cast<uint32_t>(g_fFieldNumber(field)); };
  // The check stores the addresses in config itself when it accepts them, so nothing is left to
  // copy here.
  const tagWizardRefusal refusal =
      g_fCheckPIDAddresses(value(m_s3), value(m_s1), value(m_s2), value(m_d), m_lo, m_hi, *config);
  if (refusal.Accepted()) return true;
  Refuse(refusal);
  return false;
}

// --- page 2: target value and sampling time ----------------------------------

CAddrValuePage::CAddrValuePage(wxWindow* parent) : CPageBase(parent) {
  auto* grid = Grid(3);
  const wxString range = g_fPIDText(10028);
  Label(this, grid, 10005);
  m_target = g_fAddNumberField(this, grid, 17026, 17027, -32768, 32767, range);
  m_s1Field = AddAddressField(grid, 17074);
  Label(this, grid, 10006);
  m_sampleTime = g_fAddNumberField(this, grid, 17060, 17049, 1, 32767, range);
  m_s3Field = AddAddressField(grid, 17073);
  m_target->ChangeValue("0");
  m_sampleTime->ChangeValue("1");
  Finish(this, grid);
}

// Refreshed at each call because the user may have gone back and changed the addresses. The target
// value goes to S1 itself and the sampling time to the first register of the area, the same places
// the generator writes them.
void CAddrValuePage::OnShowPage(bool show) {
  ShowAddress(m_s1Field, m_pConfig->m_nTargetAddr);
  ShowAddress(m_s3Field, m_pConfig->m_nParamStart);
  CPageBase::OnShowPage(show);
}

bool CAddrValuePage::SavePage(tagPIDConfigData* config) {
  config->m_nTargetValue = static_cast<int32_t>(g_fFieldNumber(m_target));
  config->m_nSampleTime = static_cast<uint32_t>(g_fFieldNumber(m_sampleTime));
  return true;
}

// --- page 3: action direction, alarms and limits -----------------------------

CActPage::CActPage(wxWindow* parent) : CPageBase(parent) {
  auto* grid = Grid(2);
  Label(this, grid, 10032);
  m_modeField = AddAddressField(grid, 17063);
  // Row i takes label 10007 + i. Row 0 offers the two directions and the other three share one
  // pair of texts, so the selected index, 0 or 1, can be stored directly as the configuration's
  // flag.
  const int ids[4] = {17064, 17065, 17083, 17084};
  for (int i = 0; i < 4; ++i) {
    Label(this, grid, 10007 + i);
    m_choices[i] = new wxChoice(this, ids[i]);
    m_choices[i]->Append(g_fPIDText(i == 0 ? 10011 : 10013));
    m_choices[i]->Append(g_fPIDText(i == 0 ? 10012 : 10014));
    // Preselecting the first entry keeps GetSelection from returning wxNOT_FOUND (-1), which would
    // end up as a nonzero flag.
    m_choices[i]->SetSelection(0);
    grid->Add(m_choices[i], 0, wxEXPAND);
  }
  Finish(this, grid);
}

// Shows the register that receives the mode word packed from these four choices: with the area at
// D100 it is D101.
void CActPage::OnShowPage(bool show) {
  ShowAddress(m_modeField, m_pConfig->m_nParamStart + 1);
  CPageBase::OnShowPage(show);
}

bool CActPage::SavePage(tagPIDConfigData* config) {
  const tagWizardRefusal refusal =
      g_fCheckPIDOutputChoices(m_choices[2]->GetSelection() == 1, m_choices[3]->GetSelection() == 1);
  // On a refusal none of the four choices is stored, so the configuration never receives the
  // output alarm and the output limits together from this page.
  if (!refusal.Accepted()) {
    Refuse(refusal);
    return false;
  }
  config->m_nDirection = m_choices[0]->GetSelection();
  config->m_nInputAlarm = m_choices[1]->GetSelection();
  config->m_nOutputAlarm = m_choices[2]->GetSelection();
  config->m_nOutputLimit = m_choices[3]->GetSelection();
  return true;
}

// --- page 4: alarm and limit values ------------------------------------------

CActValuePage::CActValuePage(wxWindow* parent) : CPageBase(parent) {
  auto* grid = Grid(3);
  const wxString range = g_fPIDText(10028);
  struct Field {
    int label, edit, spin;
    long long low;
    int address;  // index into m_addresses, -1 none
    int addressId;
  } fields[] = {{10015, 17043, 17074, 0, 0, 17080},      {10016, 17044, 17075, 0, 1, 17083},
                {10017, 17045, 17076, 0, 2, 17081},      {10018, 17046, 17077, -32768, -1, 0},
                {10019, 17047, 17078, 0, 3, 17082},      {10020, 17048, 17079, -32768, -1, 0}};
  // Six values share four address fields. The limit rows have none of their own, because a limit
  // goes into the same register as the matching output alarm value; the empty spacer fills their
  // third cell so that the next row starts in column 0.
  for (int i = 0; i < 6; ++i) {
    const Field& f = fields[i];
    Label(this, grid, f.label);
    m_values[i] = g_fAddNumberField(this, grid, f.edit, f.spin, f.low, 32767, range);
    m_values[i]->ChangeValue("0");
    if (f.address >= 0) m_addresses[f.address] = AddAddressField(grid, f.addressId);
    else grid->AddSpacer(0);
  }
  Finish(this, grid);
}

void CActValuePage::OnShowPage(bool show) {
  // These offsets must match the generator's: input alarm plus and minus at 15 and 16, then the
  // output pair at 17 and 18. With the area at D100 the fields show D115..D118.
  const uint32_t offsets[4] = {15, 16, 17, 18};
  for (int i = 0; i < 4; ++i) ShowAddress(m_addresses[i], m_pConfig->m_nParamStart + offsets[i]);
  const bool input = m_pConfig->m_nInputAlarm, alarm = m_pConfig->m_nOutputAlarm,
             limit = m_pConfig->m_nOutputLimit;
  // Follows the row order of m_values, in which output alarm and limit rows alternate. Only the
  // values switched on by page 3's choices can be edited.
  const bool enabled[6] = {input, input, alarm, limit, alarm, limit};
  for (int i = 0; i < 6; ++i) {
    m_values[i]->Enable(enabled[i]);
    // Relies on the spin being created directly after its edit field; a control created between
    // the two would be switched instead.
    m_values[i]->GetNextSibling()->Enable(enabled[i]);  // its spin
  }
  CPageBase::OnShowPage(show);
}

// Values of disabled rows are copied too. That does no harm, since the generator reads a value
// only when its flag is set.
bool CActValuePage::SavePage(tagPIDConfigData* config) {
  auto value = [this](int i) { return g_fFieldNumber(m_values[i]); };
  config->m_nInputAlarmPlus = static_cast<uint32_t>(value(0));
  config->m_nInputAlarmMinus = static_cast<uint32_t>(value(1));
  config->m_nOutputAlarmPlus = static_cast<uint32_t>(value(2));
  config->m_nOutputUpper = static_cast<int32_t>(value(3));
  config->m_nOutputAlarmMinus = static_cast<uint32_t>(value(4));
  config->m_nOutputLower = static_cast<int32_t>(value(5));
  return true;
}

// --- page 5: control parameters ----------------------------------------------

CParameterPage::CParameterPage(wxWindow* parent) : CPageBase(parent) {
  auto* grid = Grid(3);
  const wxString range = g_fPIDText(10028);
  struct Field {
    int label, edit, spin, addressId;
    long long low, high;
    int length, value;
  } fields[] = {{10021, 17055, 17044, 17068, 0, 99, 2, 0},
                {10022, 17045, 17056, 17069, 1, 32767, 5, 1},
                {10023, 17057, 17058, 17070, 0, 32767, 5, 0},
                {10024, 17059, 17046, 17071, 0, 100, 3, 0},
                {10025, 17047, 17048, 17072, 0, 32767, 5, 0}};
  // The row order is also the register order: row i belongs to the area's register 2 + i, so
  // moving a row means changing OnShowPage, SavePage and the generator as well. The maximum length
  // matches the digits of the upper bound, for example 2 for 99.
  for (int i = 0; i < 5; ++i) {
    const Field& f = fields[i];
    Label(this, grid, f.label);
    m_values[i] = g_fAddNumberField(this, grid, f.edit, f.spin, f.low, f.high, range);
    m_values[i]->SetMaxLength(f.length);
    m_values[i]->ChangeValue(Number(f.value));
    m_addresses[i] = AddAddressField(grid, f.addressId);
  }
  Finish(this, grid);
}

// Names the fields explicitly from top to bottom, so the order of checking follows the rows.
bool CParameterPage::Validate() {
  return g_fValidateInOrder(this, {m_values[0], m_values[1], m_values[2], m_values[3], m_values[4]});
}

void CParameterPage::OnShowPage(bool show) {
  // With the area at D100 the rows show D102 for α, D103 for Kp, D104 for TI, D105 for KD and D106
  // for TD.
  for (int i = 0; i < 5; ++i) ShowAddress(m_addresses[i], m_pConfig->m_nParamStart + 2 + i);
  CPageBase::OnShowPage(show);
}

bool CParameterPage::SavePage(tagPIDConfigData* config) {
  auto value = [this](int i) { return static_cast<uint32_t>(g_fFieldNumber(m_values[i])); };
  config->m_nFilter = value(0);
  config->m_nPropGain = value(1);
  config->m_nIntegral = value(2);
  config->m_nDiffGain = value(3);
  config->m_nDiffTime = value(4);
  return true;
}

// --- page 6: the two subprogram names ----------------------------------------

CChildProgNamePage::CChildProgNamePage(wxWindow* parent, const tagGuideInputData* input)
    : CPageBase(parent), m_input(input) {
  auto* grid = Grid(2);
  Label(this, grid, 10026);
  // The suggested names are ordinary text the user may replace; they are checked against the
  // project's unit names only in SavePage.
  m_setName = new wxTextCtrl(this, 17043, "PID_SET");
  m_setName->SetMaxLength(20);
  grid->Add(m_setName, 0, wxEXPAND);
  Label(this, grid, 10027);
  m_exeName = new wxTextCtrl(this, 17044, "PID_EXE");
  m_exeName->SetMaxLength(20);
  grid->Add(m_exeName, 0, wxEXPAND);
  Finish(this, grid);
}

bool CChildProgNamePage::SavePage(tagPIDConfigData* config) {
  // Without an input there is no list of unit names, so the names are checked against an empty
  // one.
  const tagWizardRefusal refusal =
      g_fCheckPIDNames(m_setName->GetValue(), m_exeName->GetValue(),
                       m_input ? m_input->m_lstPOUName : std::vector<wxString>{});
  return g_fSaveNames(this, refusal, m_setName, m_exeName, &config->m_strSetName,
                      &config->m_strExeName);
}

// --- page 7: what will be generated -----------------------------------------

CEndPage::CEndPage(wxWindow* parent) : CPageBase(parent) {
  m_list = g_fAddSummaryList(this, g_fPIDText(10033));
}

// The names are known only once page 6 has been saved, so the summary is rebuilt each time the
// page appears and left alone when it is hidden.
void CEndPage::OnShowPage(bool show) {
  if (show)
    g_fShowSummary(m_list, g_fFillWizardText(g_fPIDText(44), {m_pConfig->m_strSetName}),
                   g_fFillWizardText(g_fPIDText(45), {m_pConfig->m_strExeName}));
  CPageBase::OnShowPage(show);
}
