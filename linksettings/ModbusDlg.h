// "Modbus Protocol": the Modbus RTU link's port and line parameters.
#pragma once
#include <wx/dialog.h>

#include "linksettings/logic/ModbusSetting.h"

class CBitmapCombo;
class wxChoice;
class wxSpinCtrl;

class CCommModbusConfig : public wxDialog {
 public:
  // Ends with OK after every completed test; *changed tells success (1) or failure (0).
  CCommModbusConfig(tagModbusSerialInfo* record, int* changed, wxWindow* parent, bool monitoring,
                    bool programPortOnPort0);

 private:
  void Show(const tagModbusForm& form);
  tagModbusForm Read() const;
  void OnOK(wxCommandEvent& event);

  tagModbusSerialInfo* m_record;
  int* m_changed;
  bool m_programPortOnPort0;
  CBitmapCombo* m_ports;
  wxChoice* m_baud;
  wxChoice* m_parity;
  wxChoice* m_dataBits;
  wxChoice* m_stopBits;
  wxChoice* m_station;
  wxSpinCtrl* m_retries;
  wxSpinCtrl* m_timeout;
};
