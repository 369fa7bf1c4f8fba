/*
 * Moves values between the controls and a tagModbusForm, leaving conversion, defaults, range
 * checks and the port test to the functions of ModbusSetting. Show puts a form into the controls,
 * Read collects one, and OnOK passes it to g_fApplyModbusForm. Most lists are exchanged by
 * position, so the order in which the constructor fills them must match the index meanings in
 * tagModbusForm. The defaults button changes only the controls; the record is written through OK.
 */
#include "linksettings/ModbusDlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/EndDialog.h"
#include "linksettings/PortCombo.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/base/WholeNumberText.h"

namespace {

constexpr int kNotANumber = 64585;  // "Please enter an integer."

// Adds a label and a choice as the next two cells of a two-column grid, so the order of the calls
// is the order of the rows.
wxChoice* AddChoice(wxWindow* parent, wxFlexGridSizer* grid, int label, const wxArrayString& items) {
  grid->Add(new wxStaticText(parent, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
  auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
  grid->Add(choice, 1, wxEXPAND);
  return choice;
}

wxArrayString Items(std::initializer_list<wxString> texts) {
  wxArrayString items;
  for (const wxString& t : texts) items.Add(t);
  return items;
}

}  // namespace

CCommModbusConfig::CCommModbusConfig(tagModbusSerialInfo* record, int* changed, wxWindow* parent, bool monitoring,
                                     bool programPortOnPort0)
    : wxDialog(parent, wxID_ANY, CResString(64609)),
      m_record(record),
      m_changed(changed),
      m_programPortOnPort0(programPortOnPort0) {
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64601)), 0, wxALIGN_CENTER_VERTICAL);
  m_ports = new CBitmapCombo(this);
  grid->Add(m_ports, 1, wxEXPAND);
  wxArrayString bauds, stations;
  for (const wxString& b : g_fModbusBauds()) bauds.Add(b);
  // Stations run from 1 without gaps, so the list index is the station minus one: index 4 is
  // station 5.
  for (int i = 1; i <= 31; ++i) stations.Add(wxString::Format("%d", i));
  m_baud = AddChoice(this, grid, 64610, bauds);
  // The index is stored directly as nParity, so these must stay in the order None, Odd, Even.
  m_parity = AddChoice(this, grid, 64611,
                       Items({CResString(64618), CResString(64619), CResString(64620)}));
  // "8" comes first because nDataBitsIndex 0 stands for 8 data bits and 1 for 7.
  m_dataBits = AddChoice(this, grid, 64612, Items({"8", "7"}));
  m_stopBits = AddChoice(this, grid, 64613, Items({"1", "2"}));
  m_station = AddChoice(this, grid, 64614, stations);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64615)), 0, wxALIGN_CENTER_VERTICAL);
  // The spin lets any number through so that OK can say what range it takes.
  m_retries = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100000);
  grid->Add(m_retries, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, CResString(64616)), 0, wxALIGN_CENTER_VERTICAL);
  m_timeout = new wxSpinCtrl(this, wxID_ANY, "", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 100000);
  grid->Add(m_timeout, 1, wxEXPAND);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* defaults = new wxButton(this, wxID_ANY, CResString(64617));
  buttons->Add(defaults, 0, wxRIGHT, 20);
  buttons->AddStretchSpacer();
  buttons->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL));
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(grid, 0, wxEXPAND | wxALL, 10);
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);

  // The port list must be filled before the form is built, because nPortIndex is a position in
  // Ports() and Show selects by it.
  m_ports->Refill();
  Show(g_fModbusFormOf(*record, m_ports->Ports()));
  // While monitoring, the settings can be looked at but not applied.
  if (monitoring) FindWindow(wxID_OK)->Disable();
  defaults->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    // Refill runs first so that the index is worked out against the current list. If the record's
    // port is not in it, the index is -1 and Show leaves the port selection alone.
    Show(g_fModbusDefaults(*m_record, m_ports->Refill(), m_programPortOnPort0));
  });
  Bind(wxEVT_BUTTON, &CCommModbusConfig::OnOK, this, wxID_OK);
  CentreOnParent();
}

void CCommModbusConfig::Show(const tagModbusForm& form) {
  if (form.nPortIndex >= 0) m_ports->SetSelection(form.nPortIndex);
  m_baud->SetStringSelection(form.strBaud);
  // SetStringSelection leaves the old selection in place when nothing matches, so an unknown baud
  // has to be cleared explicitly.
  if (form.strBaud.empty()) m_baud->SetSelection(wxNOT_FOUND);
  m_parity->SetSelection(form.nParity);
  m_dataBits->SetSelection(form.nDataBitsIndex);
  m_stopBits->SetSelection(form.nStopBitsIndex);
  m_station->SetSelection(form.nStationIndex);
  m_retries->SetValue(static_cast<int>(form.nRetries));
  m_timeout->SetValue(static_cast<int>(form.nTimeout));
}

tagModbusForm CCommModbusConfig::Read() const {
  tagModbusForm form;
  // The port is looked up by name in Ports(). If the chosen name matches no entry, nPortIndex
  // keeps its default of -1, which g_fApplyModbusForm refuses.
  const wxString chosen = m_ports->ChosenPort();
  for (std::size_t i = 0; i < m_ports->Ports().size(); ++i)
    if (m_ports->Ports()[i] == chosen) form.nPortIndex = static_cast<int>(i);
  form.strBaud = m_baud->GetStringSelection();
  form.nParity = m_parity->GetSelection();
  form.nDataBitsIndex = m_dataBits->GetSelection();
  form.nStopBitsIndex = m_stopBits->GetSelection();
  form.nStationIndex = m_station->GetSelection();
  form.nRetries = m_retries->GetValue();
  form.nTimeout = m_timeout->GetValue();
  return form;
}

void CCommModbusConfig::OnOK(wxCommandEvent&) {
  // A spin control falls back to another value for text that is no number.
  for (wxSpinCtrl* field : {m_retries, m_timeout})
    if (!g_fWholeNumber(field->GetTextValue().utf8_string())) {
      // Retries is checked before timeout, so the focus goes to the first field in error and only
      // one message appears.
      field->SetFocus();
      g_fMessageBox(CResString(kNotANumber), MB_ICONWARNING, this);
      return;
    }
  // False keeps the dialog open for a correction. True closes it with OK even if the port failed
  // to open, so the caller has to look at *changed as well.
  if (g_fApplyModbusForm(Read(), m_ports->Ports(), m_record, m_changed)) g_fEndDialog(*this, wxID_OK);
}
