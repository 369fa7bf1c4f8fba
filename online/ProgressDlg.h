// The transfer progress window: runs one transfer session and shows its
// progress; it has no buttons. Download: wxID_OK when every file went (and
// was solidified where needed), wxID_CANCEL otherwise. Upload: wxID_OK in
// both cases; the caller reads Succeeded().
#pragma once
#include <wx/dialog.h>
#include <wx/timer.h>

#include "online/TransferSession.h"

class wxGauge;
class wxStaticBox;
class wxStaticText;
class CWindowMessageEvent;

class CProgressDlg : public wxDialog {
 public:
  CProgressDlg(tagTransferPlan plan, wxWindow* parent);
  // Waits for the files still queued on the link: they post to this window.
  ~CProgressDlg() override;

  // Issues the transfer; done once the window is shown.
  void Begin();
  bool Succeeded() const { return m_session.Succeeded(); }
  long FailureResult() const { return m_session.FailureResult(); }
  // The end code the transfer's outcome gives (once it is over).
  int ResultCode() const;
  const CTransferSession& Session() const { return m_session; }

 private:
  void OnInit(wxInitDialogEvent& event);
  void OnMessage(CWindowMessageEvent& event);
  void OnCloseTimer(wxTimerEvent& event);
  void ShowSteps();
  void ShowPercent(int percent);
  // The end of the transfer: a short look at 100% on success, else the box.
  void Finish(EnumTransferState state);
  // Ends a modal run, or only records the code when run by a script.
  void End(int code);

  CTransferSession m_session;
  wxStaticBox* m_box;
  wxGauge* m_bar;
  wxStaticText* m_percent;
  wxTimer m_closeTimer;
  bool m_bStarted = false;
};
