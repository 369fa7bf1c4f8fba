// The device search dialog: searches the networks, a USB device or a serial
// port for controllers and lists their network settings. A double-click on
// a row hands its address to the opener and closes the dialog. Searches run
// off the window thread; their result comes back as a queued call.
#pragma once
#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>

#include <functional>
#include <thread>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

class CFindDevice : public wxDialog {
 public:
  enum {
    kResultList = 1536,
    kThroughNetworks = 1515,
    kThroughUsb = 1519,
    kThroughSerial = 1522,
    kStatusText = 1521,
    kPortList = 1045,
    kUsbList = 1067
  };
  using ChosenCallback = std::function<void(const wxString& ipText)>;
  // `portText` ("COMn") preselects the port list. While monitoring over
  // `linkCode`'s medium, the search over that medium is disabled.
  CFindDevice(wxWindow* parent, const wxString& ipText, const wxString& portText, bool monitoring,
              ChosenCallback onChosen, int linkCode = -1);
  ~CFindDevice() override;

  void SearchNetworks();
  void SearchUsb();
  void SearchSerial();
  // Waits for a running search and shows its result (tests).
  void FinishSearch();
  // Chooses the row as a double-click does.
  void ChooseRow(long row);
  const std::vector<tagSocketInfo>& Devices() const { return m_devices; }
  const wxString& ChosenIp() const { return m_strChosenIp; }

  static int s_nWindowMs;  // how long each search waits for answers

 private:
  void Run(std::function<int(std::vector<tagSocketInfo>*, wxString*)> search);
  void ShowResult(int statusId, const wxString& notes, std::vector<tagSocketInfo> devices);
  void EnableSearches(bool enable);

  wxString m_strChosenIp;
  ChosenCallback m_onChosen;
  bool m_bMonitoring;
  int m_nLinkCode;
  std::vector<tagSocketInfo> m_devices;
  std::vector<wxString> m_usbPaths;
  std::vector<int> m_ports;
  wxListCtrl* m_list;
  wxStaticText* m_status;
  wxChoice* m_portList;
  wxChoice* m_usbList;
  std::thread m_search;
};
