// "PDO": the transmission type, inhibit time and event timer of one PDO.
// The values are written back only by OK, once their checks pass.
#pragma once
#include <wx/dialog.h>

#include "sysblock/logic/canopen/PdoDialogLogic.h"

class wxRadioButton;
class wxSpinCtrl;
class wxStaticText;

class CCanOpenPDODlg : public wxDialog {
 public:
  CCanOpenPDODlg(wxWindow* parent, int* transType, int* inhibitTime, int* eventTimer, int accessMask);

 private:
  void ShowState();
  void OnOK();

  CPdoDialogLogic m_logic;
  int* m_transType;
  int* m_inhibitTime;
  int* m_eventTimer;
  wxRadioButton* m_radios[4];
  wxRadioButton* m_noType;
  wxSpinCtrl* m_count;
  wxStaticText* m_countLabel;
  wxSpinCtrl* m_inhibit;
  wxSpinCtrl* m_event;
};
