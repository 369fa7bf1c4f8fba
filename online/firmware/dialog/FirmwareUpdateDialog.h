// "Firmware update" (dialog 110): the user picks a firmware image and the
// link (serial port, USB device or network address, with the device search
// at hand) and starts the update, which the worker runs on its own thread;
// the dialog shows its progress and results, offers a newer listed image,
// downloads it and starts again with it. The dialog does not end while a
// run is on: closing asks, stops the run and ends once the run has ended.
#pragma once
#include <wx/dialog.h>
#include <wx/timer.h>

#include <memory>
#include <vector>

#include "online/firmware/FirmwareUpdateThread.h"
#include "online/firmware/dialog/FirmwareStatusBridge.h"
#include "online/update/Downloader.h"

class CIpAddressCtrl;
class CWindowMessageEvent;
class wxButton;
class wxChoice;
class wxGauge;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

constexpr int IDD_FIRMWARE_UPDATE = 110;

// What the dialog learns of the program around it.
struct tagFirmwareDialogContext {
  bool bMonitoring = false;    // online monitoring runs: "Start update" stays disabled
  bool bNetSupported = true;   // the open project's "SockeSupport"
  bool bUsbSupported = true;   // the open project's "UsbSupport"
  int nNetworkPort = 502;      // the port of the program's network link
  tagFirmwareUpdateList updateList;  // the listed firmware of the update information
  tagDownloadOptions downloadOptions;  // how a newer image is fetched
};

class CFirmwareUpdateDialog : public wxDialog {
 public:
  enum {
    kFileName = 1464,
    kBrowse = 1465,
    kSerialRadio = 1466,
    kUsbRadio = 1467,
    kNetRadio = 1145,
    kSerialList = 1470,
    kUsbList = 1475,
    kAddress = 1514,
    kFindDevice = 1527,
    kProgress = 1137,
    kPercent = 1471,
    kVersion = 1472,
    kStartUpdate = 1468,
    kStop = 1469,
  };

  // `ipText` is the dotted address the network link and the device search
  // start from, `portText` ("COMn") preselects the serial port.
  CFirmwareUpdateDialog(const wxString& ipText, const wxString& portText, wxWindow* parent,
                        const tagFirmwareDialogContext& context = {});
  ~CFirmwareUpdateDialog() override;

  int DoModal();

  // The worker, for tests that shorten its waits or reroute its links, and
  // the way its reports come in, for tests that report as a worker would.
  CFirmwareUpdateThread& Worker() { return *m_worker; }
  IFirmwareStatusSink& StatusSink() { return *m_bridge; }
  // The end of a close the user asked for while a run was on.
  bool IsClosePending() const { return m_bClosePending; }

 private:
  void BuildControls();
  void InitControls();
  void UpdateLinkControls();
  void OnBrowse(wxCommandEvent& event);
  void OnFindDevice(wxCommandEvent& event);
  void OnStartUpdate(wxCommandEvent& event);
  void OnStop(wxCommandEvent& event);
  void OnClose(wxCloseEvent& event);
  void OnCharHook(wxKeyEvent& event);
  void OnPostedStatus(CWindowMessageEvent& event);
  void OnClosePoll(wxTimerEvent& event);

  void StartUpdate();
  bool AskStop();
  void EndNow();
  void ShowProgress(float fraction);
  int HandleStatus(const tagFirmwareStatus& status);
  int CheckIdentification(const tagFirmwareStatus& status);
  void FetchNewerFirmware(const wxString& url);

  wxString m_strIpText;
  wxString m_strPortText;
  tagFirmwareDialogContext m_context;
  std::vector<wxString> m_usbPaths;
  bool m_bClosePending = false;

  wxTextCtrl* m_fileName = nullptr;
  wxRadioButton* m_serialRadio = nullptr;
  wxRadioButton* m_usbRadio = nullptr;
  wxRadioButton* m_netRadio = nullptr;
  wxChoice* m_serialList = nullptr;
  wxChoice* m_usbList = nullptr;
  CIpAddressCtrl* m_address = nullptr;
  wxButton* m_findDevice = nullptr;
  wxGauge* m_progress = nullptr;
  wxStaticText* m_percent = nullptr;
  wxStaticText* m_version = nullptr;
  wxButton* m_startUpdate = nullptr;
  wxTimer m_closePoll;

  // Declared last: the worker goes first, while the bridge still answers it.
  std::unique_ptr<CFirmwareStatusBridge> m_bridge;
  std::unique_ptr<CFirmwareUpdateThread> m_worker;
};
