// Dialling, following and hanging up a telephone link: what the frame's
// modem commands do, what the dialling window shows, and the window's own
// OK and Cancel. Plain code over two small interfaces, so the whole flow
// runs headless against the simulated controller's modem.
#pragma once
#include <wx/string.h>

class wxEvtHandler;

// The dialling window (modeless, made once and then only shown and hidden).
class IDialProgressView {
 public:
  virtual ~IDialProgressView() = default;
  virtual void SetTitle(const wxString& title) = 0;
  virtual void SetMessage1(const wxString& text) = 0;
  virtual void SetMessage2(const wxString& text) = 0;
  virtual void SetOKText(const wxString& text) = 0;
  // Both buttons shown or hidden; OK enabled by the flag, and Cancel then
  // reads "Cancel", otherwise "Close".
  virtual void ShowButtons(bool show, bool enableOk) = 0;
  virtual bool IsOKShown() const = 0;
  virtual bool IsCancelShown() const = 0;
  virtual wxString GetOKText() const = 0;
};

// What the flow needs of the frame.
class IModemHost {
 public:
  virtual ~IModemHost() = default;
  // True: centre and show the window and disable the frame; false: enable
  // the frame and hide the window. Every hiding goes through here.
  virtual void ShowDialProgress(bool show) = 0;
  virtual void EnableFrame() = 0;
  // The phone number to dial, offered `stored`; false when cancelled.
  virtual bool AskPhoneNumber(const wxString& stored, wxString* number) = 0;
  virtual void StartPollTimer() = 0;  // every 5000 ms: OnPollTick
  virtual void StopPollTimer() = 0;
  // A one-shot pause, then OnHidePause.
  virtual void StartHidePause(int milliseconds) = 0;
  // Pane 1: the modem picture and "MODEM connected", or nothing.
  virtual void ShowModemInPane(bool connected) = 0;
  // The output line of a command result (1 success, 2 failure).
  virtual void ReportResult(int result, int operationTextId) = 0;
  // Receives WM_MODEM_STATUS, to be handed to OnModemStatus.
  virtual wxEvtHandler* ModemStatusWindow() = 0;
};

// Surrounding blanks are no part of a phone number.
wxString g_fTrimPhoneNumber(const wxString& typed);
// The refusal (a string id) of a number as the dial dialog's OK takes it;
// 0 when it can be dialled.
int g_fPhoneNumberRefusal(const wxString& number);

class CModemFlow {
 public:
  CModemFlow(IDialProgressView& view, IModemHost& host) : m_view(view), m_host(host) {}

  void Dial();        // the dial command
  void StartDial();   // dial the stored number again
  void HangUp();      // the hang-up command
  void Initialise();  // the modem initialisation command
  void OnModemStatus(int wParam, long lParam);
  void OnPollTick();
  void OnHidePause() { m_host.ShowDialProgress(false); }
  // The window's buttons (and Enter and Escape).
  void OnDialogOK();
  void OnDialogCancel();

 private:
  bool SendCommand(const char* command);

  IDialProgressView& m_view;
  IModemHost& m_host;
};
