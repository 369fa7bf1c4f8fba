// The Modbus RTU link setting: the form's values, its defaults and the port
// test of OK. Plain code; the dialog moves values between controls and this.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

// The baud list of the form.
const std::vector<wxString>& g_fModbusBauds();

struct tagModbusForm {
  int nPortIndex = -1;     // into the port list; -1 none
  wxString strBaud;        // an entry of g_fModbusBauds(), empty when none matches
  int nParity = 0;         // 0 None, 1 Odd, 2 Even
  int nDataBitsIndex = 0;  // 0 "8", 1 "7"
  int nStopBitsIndex = 0;  // 0 "1", 1 "2"
  int nStationIndex = 0;   // station - 1
  long nRetries = 3;
  long nTimeout = 1000;
};

// The form for a stored record. Data bits always show 8.
tagModbusForm g_fModbusFormOf(const tagModbusSerialInfo& record, const std::vector<wxString>& ports);
// "Default Value": 19200, Even, 8, 1, station 1, 3 retries, 1000 ms, the
// record's port kept when listed; 38400 and None when the open project's
// model has no programming-port protocol on port 0.
tagModbusForm g_fModbusDefaults(const tagModbusSerialInfo& record, const std::vector<wxString>& ports,
                                bool programPortOnPort0);

// OK: checks the form, tests the port and reports the outcome. Returns false
// when the form was refused (the dialog stays open). Otherwise the dialog
// ends: *changed is 1 and the record is updated when the port opened, else
// *changed is 0 and the record is untouched.
bool g_fApplyModbusForm(const tagModbusForm& form, const std::vector<wxString>& ports,
                        tagModbusSerialInfo* record, int* changed);
