// The frame's serial link commands: the serial link dialog (protocol,
// records, the three settings keys, the link panes) and the modem commands
// with the dialling window, its pauses and the 5-second call poll. The
// dialling window is made when the modem flow first needs it, not with the
// frame: most runs never dial, and a dialog costs the start-up.
#pragma once
#include <wx/event.h>
#include <wx/timer.h>

#include <memory>

#include "linksettings/logic/ModemFlow.h"
#include "platform/datamodel/link/LinkRecords.h"

class CMainFrame;
class CDialProcessDlg;

constexpr int TIMER_MODEM_POLL = 4;

class CLinkSettingsCommands : public IModemHost {
 public:
  explicit CLinkSettingsCommands(CMainFrame* frame);
  ~CLinkSettingsCommands() override;

  // The serial link dialog (command 33169, node "Serial Port Configuration").
  void ShowSerialConfig();
  CModemFlow& Modem() { return *m_flow; }
  // The dialling window, made on first use.
  CDialProcessDlg* DialWindow();
  // The pause before hiding the dialling window, fired at once by tests.
  wxTimer& HidePause() { return m_hidePause; }
  wxTimer& PollTimer() { return m_poll; }

  // IModemHost
  void ShowDialProgress(bool show) override;
  void EnableFrame() override;
  bool AskPhoneNumber(const wxString& stored, wxString* number) override;
  void StartPollTimer() override { m_poll.Start(5000); }
  void StopPollTimer() override { m_poll.Stop(); }
  void StartHidePause(int milliseconds) override { m_hidePause.StartOnce(milliseconds); }
  void ShowModemInPane(bool connected) override;
  void ReportResult(int result, int operationTextId) override;
  wxEvtHandler* ModemStatusWindow() override { return &m_modemEvents; }

 private:
  // What the modem flow writes to the dialling window, passed on to it.
  class CDialWindowView : public IDialProgressView {
   public:
    explicit CDialWindowView(CLinkSettingsCommands& owner) : m_owner(owner) {}
    void SetTitle(const wxString& title) override;
    void SetMessage1(const wxString& text) override;
    void SetMessage2(const wxString& text) override;
    void SetOKText(const wxString& text) override;
    void ShowButtons(bool show, bool enableOk) override;
    bool IsOKShown() const override;
    bool IsCancelShown() const override;
    wxString GetOKText() const override;

   private:
    CLinkSettingsCommands& m_owner;
  };

  void ShowLinkPanes(int choice);
  bool ProgramPortOnPort0() const;

  CMainFrame* m_frame;
  CDialProcessDlg* m_dialWindow = nullptr;  // a child of the frame once made
  CDialWindowView m_dialView{*this};
  std::unique_ptr<CModemFlow> m_flow;
  wxEvtHandler m_modemEvents;
  wxTimer m_poll;
  wxTimer m_hidePause;
};
