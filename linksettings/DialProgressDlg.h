// The dialling window: modeless, made once (when the modem flow first needs
// it) and then only shown and hidden; two status lines, OK (which may read
// "Re-dial") and Cancel (which may read "Close"). Its buttons, Enter and
// Escape go to the modem flow.
#pragma once
#include <wx/dialog.h>

#include "linksettings/logic/ModemFlow.h"

class wxButton;
class wxStaticText;

class CDialProcessDlg : public wxDialog, public IDialProgressView {
 public:
  explicit CDialProcessDlg(wxWindow* parent);
  void SetFlow(CModemFlow* flow) { m_flow = flow; }

  void SetTitle(const wxString& title) override { wxDialog::SetTitle(title); }
  void SetMessage1(const wxString& text) override;
  void SetMessage2(const wxString& text) override;
  void SetOKText(const wxString& text) override;
  void ShowButtons(bool show, bool enableOk) override;
  bool IsOKShown() const override;
  bool IsCancelShown() const override;
  wxString GetOKText() const override;

 private:
  CModemFlow* m_flow = nullptr;
  wxStaticText* m_message1;
  wxStaticText* m_message2;
  wxButton* m_ok;
  wxButton* m_cancel;
};
