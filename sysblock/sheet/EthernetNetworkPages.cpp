/*
 * Builds the two panels of the network sheet, fills their controls once in the constructors, and
 * hands the edited values back in ApplyPage. Both work on a copy of their record and pass it whole
 * to the shared CEthernetLogic, which accepts or refuses it; on refusal the page shows a message
 * and returns false. NetWorkSetUp keeps the record it read at construction in m_general, while
 * RemoteNetWork reads its record again when it applies.
 */
#include "sysblock/sheet/EthernetNetworkPages.h"

#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"

namespace {
constexpr int kInvalidAddress = 65417;
constexpr int kPasswordNotProtected = 65461;

wxStaticText* Label(wxWindow* parent, int id) { return new wxStaticText(parent, wxID_ANY, CResString(id)); }
}  // namespace

NetWorkSetUp::NetWorkSetUp(wxWindow* parent, CEthernetLogic& logic)
    : wxPanel(parent, wxID_ANY), m_logic(logic), m_general(logic.General()) {
  // Shows a fixed 0 that cannot be edited; ApplyPage does not read it.
  auto* port = new wxTextCtrl(this, 1495, "0", wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  port->Disable();
  m_protocol = new wxChoice(this, kProtocol);
  // The row number is the stored protocol number, so these strings must stay in protocol order:
  // 65405 is protocol 0, 65407 is protocol 2.
  for (int id = 65405; id <= 65409; ++id) m_protocol->Append(CResString(id));
  m_station = new wxChoice(this, kStation);
  for (int i = 1; i <= kEthernetStations; ++i) m_station->Append(wxString::Format("%d", i));
  auto* top = new wxFlexGridSizer(2, 8, 12);
  const std::pair<int, wxWindow*> rows[] = {{65444, port}, {65445, m_protocol}, {65446, m_station}};
  for (const auto& [label, field] : rows) {
    top->Add(Label(this, label), 0, wxALIGN_CENTER_VERTICAL);
    top->Add(field, 0, wxEXPAND);
  }
  // wxRB_GROUP starts a new group and the next button joins it, so the two exclude each other only
  // while they are created in this order.
  m_automatic = new wxRadioButton(this, kAutomatic, CResString(65447), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  m_fixed = new wxRadioButton(this, kFixed, CResString(65448));
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, CResString(65449));
  m_ip = new CIpAddressCtrl(group->GetStaticBox(), kIp);
  m_mask = new CSubnetMaskCtrl(group->GetStaticBox(), kMask);
  m_gateway = new CIpAddressCtrl(group->GetStaticBox(), kGateway);
  // Needs m_ip to exist already, so the mask cannot be linked before both fields are made.
  m_mask->SetLinkedAddress(m_ip);
  auto* addresses = new wxFlexGridSizer(2, 8, 12);
  const std::pair<int, wxWindow*> fields[] = {{65450, m_ip}, {65451, m_mask}, {65452, m_gateway}};
  for (const auto& [label, field] : fields) {
    addresses->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    addresses->Add(field);
  }
  group->Add(addresses, 0, wxALL, 8);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(top, 0, wxALL, 12);
  column->Add(m_automatic, 0, wxLEFT | wxRIGHT, 12);
  column->Add(m_fixed, 0, wxLEFT | wxRIGHT | wxTOP, 12);
  column->Add(group, 0, wxEXPAND | wxALL, 12);
  SetSizer(column);

  m_protocol->SetSelection(m_general.nProtocol);
  // Stations count from 1 and rows from 0: station 3 is row 2. A stored 0 becomes -1, which
  // selects nothing, and ApplyPage turns that back into 0.
  m_station->SetSelection(m_general.nStation - 1);
  m_station->Enable(m_general.StationEnabled());
  // Mode 1 is automatic and 0 is fixed. With another value neither branch fills the address
  // fields, and ApplyPage keeps the stored mode until a button is chosen.
  if (m_general.nAddressMode == 1) {
    m_automatic->SetValue(true);
    ShowAddresses(false);
  } else if (m_general.nAddressMode == 0) {
    m_fixed->SetValue(true);
    ShowAddresses(true);
  } else {
    m_automatic->SetValue(false);
    m_fixed->SetValue(false);
  }
  m_protocol->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) {
    const int row = m_protocol->GetSelection();
    // Only protocol rows 2 and 3 use a station. Disabling the list keeps its selection, so
    // ApplyPage still stores the station number.
    m_station->Enable(row == 2 || row == 3);
  });
  m_automatic->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowAddresses(false); });
  m_fixed->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { ShowAddresses(true); });
}

// Refills from m_general, which does not change after construction, so addresses typed by the user
// are lost on switching to automatic and back.
void NetWorkSetUp::ShowAddresses(bool fixed) {
  // The fixed addresses shown are always the stored ones.
  CIpAddressCtrl* controls[] = {m_ip, m_mask, m_gateway};
  // Must stay in the same order as the controls above, since the loop pairs them by index.
  const wxString texts[] = {m_general.strIp, m_general.strMask, m_general.strGateway};
  for (int i = 0; i < 3; ++i) {
    controls[i]->ClearAddress();
    if (fixed) controls[i]->SetAddressText(texts[i]);
    controls[i]->Enable(fixed);
  }
}

bool NetWorkSetUp::ApplyPage() {
  // Starts from the record read at construction, so whatever the controls do not set keeps its
  // value.
  tagEthernetGeneral g = m_general;
  g.nProtocol = m_protocol->GetSelection();
  g.nStation = m_station->GetSelection() + 1;
  if (m_automatic->GetValue()) g.nAddressMode = 1;
  else if (m_fixed->GetValue()) g.nAddressMode = 0;
  g.strIp = m_ip->GetAddressText();
  g.strMask = m_mask->GetAddressText();
  g.strGateway = m_gateway->GetAddressText();
  // The addresses are checked by the logic, not here; m_general stays as it was whether or not
  // they are accepted.
  if (!m_logic.SetGeneral(g)) {
    g_fMessageBox(CResString(kInvalidAddress), MB_ICONWARNING, this);
    return false;
  }
  return true;
}

RemoteNetWork::RemoteNetWork(wxWindow* parent, CEthernetLogic& logic) : wxPanel(parent, wxID_ANY), m_logic(logic) {
  const tagEthernetRemote r = logic.Remote();
  auto* com = new wxSpinCtrl(this, 1052);
  m_remote = new wxCheckBox(this, kRemote, "");
  m_server = new CIpAddressCtrl(this, kServerIp);
  m_serverName = new wxTextCtrl(this, kServerName);
  m_serverName->SetMaxLength(256);
  auto* grid = new wxFlexGridSizer(2, 8, 12);
  const std::pair<int, wxWindow*> rows[] = {{65453, com}, {65454, m_remote}, {65455, m_server}, {65456, m_serverName}};
  for (const auto& [label, field] : rows) {
    grid->Add(Label(this, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
  }
  // Lets the server fields take the extra width when the page is widened.
  grid->AddGrowableCol(1);
  auto* safe = new wxStaticBoxSizer(wxVERTICAL, this, CResString(65457));
  wxWindow* box = safe->GetStaticBox();
  // Starts empty: the stored password is not shown, and ApplyPage passes the typed text beside the
  // record, not in it.
  m_password = new wxTextCtrl(box, kPassword, "", wxDefaultPosition, wxDefaultSize, wxTE_PASSWORD);
  m_password->SetMaxLength(16);
  m_safeMode = new wxCheckBox(box, kSafeMode, "");
  auto* safeGrid = new wxFlexGridSizer(2, 8, 12);
  safeGrid->Add(new wxStaticText(box, wxID_ANY, CResString(65459)), 0, wxALIGN_CENTER_VERTICAL);
  safeGrid->Add(m_password, 0, wxEXPAND);
  safeGrid->Add(new wxStaticText(box, wxID_ANY, CResString(65460)), 0, wxALIGN_CENTER_VERTICAL);
  safeGrid->Add(m_safeMode);
  safe->Add(new wxStaticText(box, wxID_ANY, CResString(65458)), 0, wxALL, 8);
  safe->Add(safeGrid, 0, wxALL, 8);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 12);
  column->Add(safe, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizer(column);

  m_remote->SetValue(r.bRemote);
  m_safeMode->SetValue(r.bSafeMode);
  // The password can be typed only while safe mode is ticked; the checkbox handler below keeps
  // this so after loading.
  m_password->Enable(r.bSafeMode);
  m_server->SetAddressText(r.strServerIp);
  m_serverName->ChangeValue(r.strServerName);
  m_safeMode->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { m_password->Enable(m_safeMode->GetValue()); });
}

bool RemoteNetWork::ApplyPage() {
  // Read again at apply time, so members without a control here keep their current values.
  tagEthernetRemote r = m_logic.Remote();
  r.bRemote = m_remote->GetValue();
  r.bSafeMode = m_safeMode->GetValue();
  r.strServerIp = m_server->GetAddressText();
  r.strServerName = m_serverName->GetValue();
  // The password text is passed even when safe mode is off, as disabling the field does not empty
  // it. After a refusal the text stays for the user to correct.
  if (!m_logic.SetRemote(r, m_password->GetValue())) {
    g_fMessageBox(CResString(kPasswordNotProtected), MB_ICONWARNING, this);
    return false;
  }
  // Drops the typed password once it is taken, so it does not linger in the field; ChangeValue
  // does this without raising a text event.
  m_password->ChangeValue("");
  return true;
}
