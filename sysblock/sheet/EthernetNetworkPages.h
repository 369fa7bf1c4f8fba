// The two pages of the controller's network sheet. Each writes the Ethernet
// page logic's copy of the region at the sheet's OK, and nothing before.
#pragma once
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "sysblock/logic/EthernetLogic.h"

class NetWorkSetUp : public wxPanel, public INetworkSheetPage {
 public:
  enum { kProtocol = 1507, kStation = 1512, kAutomatic = 1505, kFixed = 1506, kIp = 1486, kMask = 1489, kGateway = 1490 };
  NetWorkSetUp(wxWindow* parent, CEthernetLogic& logic);
  bool ApplyPage() override;

 private:
  void ShowAddresses(bool fixed);
  CEthernetLogic& m_logic;
  tagEthernetGeneral m_general;
  wxChoice* m_protocol;
  wxChoice* m_station;
  wxRadioButton* m_automatic;
  wxRadioButton* m_fixed;
  CIpAddressCtrl* m_ip;
  CSubnetMaskCtrl* m_mask;
  CIpAddressCtrl* m_gateway;
};

class RemoteNetWork : public wxPanel, public INetworkSheetPage {
 public:
  enum { kRemote = 1073, kServerIp = 1486, kServerName = 1057, kPassword = 1053, kSafeMode = 1074 };
  RemoteNetWork(wxWindow* parent, CEthernetLogic& logic);
  bool ApplyPage() override;

 private:
  CEthernetLogic& m_logic;
  wxCheckBox* m_remote;
  CIpAddressCtrl* m_server;
  wxTextCtrl* m_serverName;
  wxTextCtrl* m_password;
  wxCheckBox* m_safeMode;
};
