// The connection page: the network link kind, the controller's address and
// port, and the device search. The caller's record and link code change
// only on the sheet's OK (then m_bApplied is true).
#pragma once
#include <wx/choice.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "netlink/dialogs/IpAddressCtrl.h"
#include "netlink/dialogs/NetWorkSetupDlg.h"
#include "platform/datamodel/link/LinkRecords.h"

class NetWorkType : public wxPanel, public INetworkSheetPage {
 public:
  enum { kConnectionList = 1045, kServerIp = 1486, kPortEdit = 1487, kFindDevice = 1527 };
  // `serialPort` names the port list's first choice in the search ("COMn").
  NetWorkType(wxWindow* parent, tagSocketInfo* socket, int serialPort, int linkCode, bool monitoring);
  bool ApplyPage() override;
  // What the device search hands back: the chosen device's address.
  void OnDeviceSelected(const wxString& ipText);

  int m_nLinkType;
  bool m_bApplied = false;

 private:
  void OnFindDevice(wxCommandEvent&);
  tagSocketInfo* m_pSocket;
  int m_nSerialPort;
  int m_nCurrentLink;  // the link in use, whose medium the search leaves alone while monitoring
  bool m_bMonitoring;
  wxChoice* m_connection;
  CIpAddressCtrl* m_address;
  wxTextCtrl* m_port;
};
