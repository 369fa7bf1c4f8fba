// "Program Port Setting": the COM port and baud of the programming-port link.
#pragma once
#include <wx/dialog.h>

#include "platform/datamodel/link/LinkRecords.h"

class CBitmapCombo;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class CCommSettingDlg : public wxDialog {
 public:
  // On OK the record holds the port and baud and *changed is 1.
  // `statusWindow` receives the connection state.
  CCommSettingDlg(tagSerialInfo* record, int* changed, wxWindow* parent, wxEvtHandler* statusWindow,
                  bool monitoring);

 private:
  void OnOK(wxCommandEvent& event);
  int ChosenRadio() const;

  tagSerialInfo* m_record;
  int* m_changed;
  wxEvtHandler* m_statusWindow;
  CBitmapCombo* m_ports;
  wxRadioButton* m_bauds[3];
  wxCheckBox* m_bothPorts;
  wxStaticText* m_status;
};
