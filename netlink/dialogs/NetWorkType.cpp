/*
 * Shows the link choice in controls and writes it to the caller's record only in ApplyPage. The
 * constructor fills the controls from the record and the link code; a search started by
 * OnFindDevice calls back into OnDeviceSelected, which touches only the address field. Checking
 * and storing are left to g_fApplyNetworkLinkChoice, whose error this page turns into a message.
 */
#include "netlink/dialogs/NetWorkType.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "netlink/dialogs/FindDevice.h"
#include "netlink/logic/IpAddressText.h"
#include "netlink/logic/NetworkLinkChoice.h"

NetWorkType::NetWorkType(wxWindow* parent, tagSocketInfo* socket, int serialPort, int linkCode, bool monitoring)
    : wxPanel(parent, wxID_ANY),
      m_nLinkType(linkCode),
      m_pSocket(socket),
      m_nSerialPort(serialPort),
      m_nCurrentLink(linkCode),
      m_bMonitoring(monitoring) {
  auto* grid = new wxFlexGridSizer(2, 8, 12);
  m_connection = new wxChoice(this, kConnectionList);
  // The strings must be appended in link code order, since the row number alone decides the code:
  // code 5 opens on row 2, which is string 65407.
  for (int id = 65405; id <= 65409; ++id) m_connection->Append(CResString(id));
  m_connection->SetSelection(g_fNetworkLinkRow(linkCode));
  m_address = new CIpAddressCtrl(this, kServerIp);
  m_address->SetAddressText(g_fDottedAddress(socket->Address));
  m_port = new wxTextCtrl(this, kPortEdit, wxString::Format("%d", socket->nPort));
  // Five characters hold the largest port, 65535; a larger number such as 99999 still fits and is
  // refused in ApplyPage.
  m_port->SetMaxLength(5);
  const std::pair<int, wxWindow*> rows[] = {{65401, m_connection}, {65402, m_address}, {65403, m_port}};
  for (const auto& [label, field] : rows) {
    grid->Add(new wxStaticText(this, wxID_ANY, CResString(label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(field, 0, wxEXPAND);
  }
  auto* find = new wxButton(this, kFindDevice, CResString(65404));
  find->Bind(wxEVT_BUTTON, &NetWorkType::OnFindDevice, this);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxALL, 12);
  column->Add(find, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
  SetSizer(column);
}

void NetWorkType::OnFindDevice(wxCommandEvent&) {
  CFindDevice search(this, m_address->GetAddressText(), wxString::Format("COM%d", m_nSerialPort), m_bMonitoring,
                     [this](const wxString& ip) { OnDeviceSelected(ip); }, m_nCurrentLink);
  g_fUserInteraction().RunModal(search);
}

void NetWorkType::OnDeviceSelected(const wxString& ipText) {
  m_address->ClearAddress();
  m_address->SetAddressText(ipText);
}

bool NetWorkType::ApplyPage() {
  const wxString address = m_address->IsBlank() ? wxString("0.0.0.0") : m_address->GetAddressText();
  switch (g_fApplyNetworkLinkChoice(address, m_port->GetValue(), m_connection->GetSelection(), m_pSocket,
                                    &m_nLinkType)) {
    case EnumLinkChoiceError::Address:
      g_fMessageBox(CResString(65417), MB_ICONWARNING, this);
      return false;
    case EnumLinkChoiceError::Port:
      g_fMessageBox(CResString(65418), MB_ICONWARNING, this);
      m_port->SetFocus();
      return false;
    case EnumLinkChoiceError::None:
      break;
  }
  m_bApplied = true;
  return true;
}
