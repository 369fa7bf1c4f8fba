/*
 * Edits one Modbus protocol block by way of a form that is loaded, shown, read back and applied.
 * Changing the role or the transmission mode reads the whole form, adjusts it and shows it again,
 * so fields that depend on each other are updated together. The settings object supplies the
 * ranges and the role rules and stores the form on OK. Until then the block is left alone.
 */
#include "sysblock/sheet/ports/ModbusDlg.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/ResString.h"

namespace {
constexpr int kModbusCaption = 65108;
constexpr int kModbusRoleLabel = 65130, kModbusSlave = 65131, kModbusMaster = 65132, kModbusStationLabel = 65133;
constexpr int kTransmissionLabel = 65134, kRtu = 63110, kAscii = 63111;
constexpr int kModbusTimeoutLabel = 65135, kModbusRetriesLabel = 65136, kModbusMilliseconds = 64574;
}  // namespace

CModbusDlg::CModbusDlg(wxWindow* parent, const tagModCharacter& caps, int mode, tagProtocolBlock& block)
    : wxDialog(parent, wxID_ANY, CResString(kModbusCaption)),
      m_settings(caps, mode, g_fModbusStationCount()),
      m_block(block),
      m_line(this, {kBaud, kParity, kDataBits, kStopBits}, m_settings.BaudTexts()) {
  m_role = g_fTextChoice(this, kRole, {CResString(kModbusSlave), CResString(kModbusMaster)});
  std::vector<wxString> stations;
  // The numbers start at 1 while list indexes start at 0, so station 5 sits at index 4. The form
  // carries the index, not the number.
  for (int i = 1; i <= m_settings.StationCount(); ++i) stations.push_back(wxString::Format("%d", i));
  m_station = g_fTextChoice(this, kStation, stations);
  std::vector<wxString> modes = {CResString(kRtu)};
  // RTU stays at index 0 either way, so an index of 1 can be picked just where ASCII is offered.
  if (m_settings.OffersAscii()) modes.push_back(CResString(kAscii));
  m_transmission = g_fTextChoice(this, CModbusSettings::kTransmissionList, modes);
  m_timeout = g_fRangeField(this, CModbusSettings::kTimeoutEdit, CModbusSettings::kTimeoutMin,
                            CModbusSettings::kTimeoutMax);
  m_retries = g_fRangeField(this, CModbusSettings::kRetriesEdit, 0, CModbusSettings::kRetriesMax);

  auto* grid = new wxFlexGridSizer(3, 8, 12);
  const std::pair<int, wxWindow*> rows[] = {{kModbusRoleLabel, m_role},
                                            {kModbusStationLabel, m_station},
                                            {kTransmissionLabel, m_transmission},
                                            {kModbusTimeoutLabel, m_timeout},
                                            {kModbusRetriesLabel, m_retries}};
  for (const auto& [label, field] : rows) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
    // Rows without a unit still need a third cell, or the following label would slide into the
    // unit column.
    grid->Add(new wxStaticText(this, wxID_ANY, field == m_timeout ? CResString(kModbusMilliseconds) : wxString()), 0,
              wxALIGN_CENTER_VERTICAL);
  }
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(m_line.Group(), 0, wxEXPAND | wxALL, 12);
  column->Add(grid, 0, wxLEFT | wxRIGHT, 20);
  column->Add(g_fProtocolButtons(*this, kDefault), 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(column);

  ShowForm(m_settings.Load(m_block));
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { ShowForm(m_settings.Defaults()); }, kDefault);
  // The list already holds the new role when the event arrives, so ReadForm passes the new role
  // together with the other fields as they stand.
  m_role->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { ShowForm(m_settings.RoleChanged(ReadForm())); });
  m_transmission->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    tagModbusBlockForm form = ReadForm();
    // Index 0 is "8" in the data bits list. That list is disabled for the user, so this handler
    // sets it, and the rest of the form is shown again as read.
    form.line.nDataBits = 0;
    ShowForm(form);
  });
  Bind(wxEVT_BUTTON, &CModbusDlg::OnOK, this, wxID_OK);
  g_fBindProtocolHelp(*this);
}

void CModbusDlg::ShowForm(const tagModbusBlockForm& form) {
  m_line.Show(form.line);
  // The form decides whether the role can be changed, and ReadForm takes the flag back from the
  // control, so it survives each round of reading and showing.
  m_role->Enable(form.bRoleEnabled);
  m_role->SetSelection(form.nRole);
  m_station->SetSelection(form.nStation);
  m_transmission->SetSelection(form.nTransmission);
  g_fShowFieldNumber(m_timeout, form.timeout);
  g_fShowFieldNumber(m_retries, form.retries);
  // The time-out and retries follow the form's own rule and are set after their values, so a
  // disabled field still shows its number.
  m_timeout->Enable(form.TimingEnabled());
  m_retries->Enable(form.TimingEnabled());
}

tagModbusBlockForm CModbusDlg::ReadForm() const {
  tagModbusBlockForm form;
  form.line = m_line.Read();
  // IsThisEnabled asks for the control's own state. IsEnabled would also give false while the
  // dialog around it is disabled.
  form.bRoleEnabled = m_role->IsThisEnabled();
  form.nRole = m_role->GetSelection();
  form.nStation = m_station->GetSelection();
  form.nTransmission = m_transmission->GetSelection();
  // An unreadable text becomes an empty value. Showing such a form again leaves the field's text
  // alone, so a role change does not wipe what the user typed.
  form.timeout = g_fFieldNumber(m_timeout);
  form.retries = g_fFieldNumber(m_retries);
  return form;
}

// The form goes straight from the controls to Apply, whose answer decides whether the dialog ends
// or stays open with a message.
void CModbusDlg::OnOK(wxCommandEvent&) { g_fEndUnlessRefused(*this, m_settings.Apply(ReadForm(), m_block)); }
