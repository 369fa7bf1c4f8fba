// "Communication Config": which protocol the computer's serial port speaks,
// each set through its own dialog.
#pragma once
#include <wx/dialog.h>

#include "platform/datamodel/link/LinkRecords.h"

class wxButton;
class wxRadioButton;
class wxStaticText;

class CCommConfig : public wxDialog {
 public:
  // OK when the chosen protocol was set: then *choice is 0 (serial record
  // updated) or 1 (Modbus record updated); otherwise nothing changes.
  // `statusWindow` receives the connection state.
  CCommConfig(tagSerialInfo* serial, tagModbusSerialInfo* modbus, int* choice, wxWindow* parent,
              wxEvtHandler* statusWindow, bool monitoring, bool programPortOnPort0);

 private:
  void ShowChoice(int choice);
  void OnProgramPortSetting();
  void OnModbusSetting();

  tagSerialInfo* m_serial;
  tagModbusSerialInfo* m_modbus;
  int* m_choice;
  wxEvtHandler* m_statusWindow;
  bool m_monitoring;
  bool m_programPortOnPort0;
  int m_radio = 0;
  wxRadioButton* m_programPort;
  wxRadioButton* m_modbusRadio;
  wxButton* m_programPortButton;
  wxButton* m_modbusButton;
  wxStaticText* m_note;
};
