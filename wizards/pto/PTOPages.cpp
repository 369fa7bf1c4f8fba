/*
 * Implements the pages that fill one shared tagPTOConfigData. OnShowPage loads a page's controls
 * from it, and SavePage checks them and writes back only when nothing is refused. Later pages
 * depend on earlier ones: the port picks the default table start and the proposed names, and the
 * number of steps sets the table's size. SetConfig must therefore have supplied the configuration
 * before a page is shown.
 */
#include "wizards/pto/PTOPages.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "wizards/common/NumberField.h"
#include "wizards/common/RangeValidator.h"
#include "wizards/common/ClosingPages.h"
#include "wizards/common/WizardMessages.h"
#include "wizards/pto/PTOPageChecks.h"
#include "wizards/pto/PTOTexts.h"

void CPageBase::Refuse(const tagWizardRefusal& refusal) { g_fShowRefusal(this, refusal); }

// --- page 1: output port, speeds and times ----------------------------------

CInputSpeedTimePage::CInputSpeedTimePage(wxWindow* parent, const tagGuideInputData* input)
    : CPageBase(parent) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  auto* intro = new wxStaticText(this, wxID_ANY, g_fPTOText(10011));
  intro->Wrap(FromDIP(380));
  sizer->Add(intro, 0, wxALL, 10);
  auto* grid = new wxFlexGridSizer(2, 6, 10);
  grid->AddGrowableCol(1);
  auto label = [&](int textId) {
    grid->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(textId)), 0, wxALIGN_CENTER_VERTICAL);
  };
  label(10001);
  m_port = new wxChoice(this, 9001, wxDefaultPosition, wxDefaultSize, 0, nullptr, wxCB_SORT);
  // Without input data the module name is empty, which yields the two-port list.
  for (const wxString& port : g_fPTOPorts(input ? input->m_strModuleName : wxString()))
    m_port->Append(port);
  grid->Add(m_port, 0, wxEXPAND);
  const wxString range = g_fPTOText(10006);
  label(10002);
  m_maxSpeed = g_fAddNumberField(this, grid, 17035, 17037, 1, 100000, range);
  label(10003);
  // The upper limit of 65535 is what fits the single register the generated table gives the
  // minimum speed; the maximum speed gets two.
  m_minSpeed = g_fAddNumberField(this, grid, 9000, 17027, 1, 65535, range);
  label(10004);
  m_accTime = g_fAddNumberField(this, grid, 17034, 17036, 50, 30000, range);
  label(10005);
  m_decTime = g_fAddNumberField(this, grid, 17023, 17024, 50, 30000, range);
  sizer->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  SetSizer(sizer);
}

bool CInputSpeedTimePage::Validate() {
  return g_fValidateInOrder(this, {m_decTime, m_accTime, m_maxSpeed, m_minSpeed});
}

// Refills the controls on hiding as well as on showing, unlike the pages below, which do so only
// when shown.
void CInputSpeedTimePage::OnShowPage(bool show) {
  m_port->SetStringSelection(m_pConfig->m_strPort);
  // A stored port that this series lacks, such as Y2 with two outputs, matches no entry. If
  // nothing is selected, the first port is taken so that SavePage has one to store.
  if (m_port->GetSelection() < 0) m_port->SetSelection(0);
  m_maxSpeed->ChangeValue(wxString::Format("%u", m_pConfig->m_nMaxSpeed));
  m_minSpeed->ChangeValue(wxString::Format("%u", m_pConfig->m_nMinSpeed));
  m_accTime->ChangeValue(wxString::Format("%u", m_pConfig->m_nAccTime));
  m_decTime->ChangeValue(wxString::Format("%u", m_pConfig->m_nDecTime));
  CPageBase::OnShowPage(show);
}

// The speeds are compared before anything is stored, so a refused page leaves the whole
// configuration as it was.
bool CInputSpeedTimePage::SavePage(tagPTOConfigData* config) {
  const auto maxSpeed = static_cast<uint32_t>(g_fFieldNumber(m_maxSpeed));
  const auto minSpeed = static_cast<uint32_t>(g_fFieldNumber(m_minSpeed));
  const tagWizardRefusal refusal = g_fCheckPTOSpeeds(minSpeed, maxSpeed);
  if (!refusal.Accepted()) {
    Refuse(refusal);
    return false;
  }
  config->m_strPort = m_port->GetStringSelection();
  config->m_nMaxSpeed = maxSpeed;
  config->m_nMinSpeed = minSpeed;
  config->m_nAccTime = static_cast<uint32_t>(g_fFieldNumber(m_accTime));
  config->m_nDecTime = static_cast<uint32_t>(g_fFieldNumber(m_decTime));
  return true;
}

// --- page 2: the table's first D register ------------------------------------

CAssignElemAddrPage::CAssignElemAddrPage(wxWindow* parent, const tagGuideInputData* input)
    : CPageBase(parent), m_input(input) {
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, g_fPTOText(10012));
  wxWindow* box = group->GetStaticBox();
  m_needed = new wxStaticText(box, 9002, wxString());
  group->Add(m_needed, 0, wxALL, 6);
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  m_dStart = new wxTextCtrl(box, 9003);
  m_end = new wxStaticText(box, 9004, wxString());
  auto* defaults = new wxButton(box, 9005, g_fPTOText(10013));
  row->Add(m_dStart, 0, wxALIGN_CENTER_VERTICAL);
  row->Add(m_end, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
  row->AddStretchSpacer();
  row->Add(defaults, 0, wxLEFT, 8);
  group->Add(row, 0, wxEXPAND | wxALL, 6);
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(group, 0, wxEXPAND | wxALL, 10);
  SetSizer(sizer);
  // Keeps the end label in step with typing. Text that does not parse yet, such as a lone "D",
  // leaves the last valid end showing.
  m_dStart->Bind(wxEVT_TEXT, [this](wxCommandEvent&) {
    long long v = 0;
    if (g_fParsePTODElement(m_dStart->GetValue(), &v)) ShowEnd(v);
  });
  defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDefault(); });
}

// The end is inclusive, hence the - 1: a table of 13 registers from D3000 ends at D3012.
void CAssignElemAddrPage::ShowEnd(long long first) {
  const int n = g_fPTOTableSize(m_pConfig->m_lstStep.size());
  m_end->SetLabel(wxString::Format(g_fPTOText(11), static_cast<int>(first + n - 1)));
}

// The size is computed here and not in the constructor, because the outline editor can change the
// number of steps before this page appears.
void CAssignElemAddrPage::OnDefault() {
  const int n = g_fPTOTableSize(m_pConfig->m_lstStep.size());
  m_needed->SetLabel(wxString::Format(g_fPTOText(10), n));
  m_needed->Wrap(FromDIP(360));
  m_dStart->ChangeValue(wxString::Format(g_fPTOText(12), m_pConfig->m_nDStart));
  // ChangeValue sends no wxEVT_TEXT, so the handler that normally updates the end label does not
  // run and it is set directly.
  ShowEnd(m_pConfig->m_nDStart);
  Layout();
}

// Each showing goes back to the port's default start, so an address saved earlier is replaced when
// the user returns to the page. The default button then restores this same value.
void CAssignElemAddrPage::OnShowPage(bool show) {
  if (show) {
    m_pConfig->m_nDStart = g_fPTODefaultDStart(m_pConfig->m_strPort);
    OnDefault();
  }
  CPageBase::OnShowPage(show);
}

// With no input data, a default-constructed record supplies the address limits.
bool CAssignElemAddrPage::SavePage(tagPTOConfigData* config) {
  tagGuideInputData none;
  int dStart = 0;
  const tagWizardRefusal refusal =
      g_fCheckPTODStart(m_dStart->GetValue(), g_fPTOTableSize(config->m_lstStep.size()),
                        m_input ? *m_input : none, &dStart);
  if (!refusal.Accepted()) {
    Refuse(refusal);
    return false;
  }
  config->m_nDStart = dStart;
  return true;
}

// --- page 3: the two subprogram names ----------------------------------------

CSubProgramPage::CSubProgramPage(wxWindow* parent, const tagGuideInputData* input)
    : CPageBase(parent), m_input(input) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(10014)), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  m_setName = new wxTextCtrl(this, 17043);
  m_setName->SetMaxLength(20);
  sizer->Add(m_setName, 0, wxEXPAND | wxALL, 10);
  sizer->Add(new wxStaticText(this, wxID_ANY, g_fPTOText(10015)), 0, wxLEFT | wxRIGHT, 10);
  m_exeName = new wxTextCtrl(this, 17044);
  m_exeName->SetMaxLength(20);
  sizer->Add(m_exeName, 0, wxEXPAND | wxALL, 10);
  SetSizer(sizer);
}

// Both names are proposed afresh on each showing, for example PLS_SET_Y1 and PLS_EXE_Y1 for port
// Y1. This follows a changed port but also discards names typed on an earlier visit.
void CSubProgramPage::OnShowPage(bool show) {
  if (show) {
    m_setName->ChangeValue("PLS_SET_" + m_pConfig->m_strPort);
    m_exeName->ChangeValue("PLS_EXE_" + m_pConfig->m_strPort);
  }
  CPageBase::OnShowPage(show);
}

// Without input data the list of existing unit names is empty, so there is none for the new names
// to clash with.
bool CSubProgramPage::SavePage(tagPTOConfigData* config) {
  const tagWizardRefusal refusal =
      g_fCheckPTONames(m_setName->GetValue(), m_exeName->GetValue(),
                       m_input ? m_input->m_lstPOUName : std::vector<wxString>{});
  return g_fSaveNames(this, refusal, m_setName, m_exeName, &config->m_strSetName,
                      &config->m_strExeName);
}

// --- page 4: what will be generated -----------------------------------------

CEndPage::CEndPage(wxWindow* parent) : CPageBase(parent) {
  m_list = g_fAddSummaryList(this, g_fPTOText(10026));
}

// Filled on showing because the names are settled only once the page before has been saved.
void CEndPage::OnShowPage(bool show) {
  if (show)
    g_fShowSummary(m_list, g_fFillWizardText(g_fPTOText(26), {m_pConfig->m_strSetName}),
                   g_fFillWizardText(g_fPTOText(27), {m_pConfig->m_strExeName}));
  CPageBase::OnShowPage(show);
}
