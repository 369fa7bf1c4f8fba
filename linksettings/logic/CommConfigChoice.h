// The protocol choice of the serial link dialog: which radio is set and
// enabled, which setting button is live, the note shown, and what a
// successful programming-port setting leaves behind.
#pragma once
#include "platform/datamodel/link/LinkRecords.h"

class wxEvtHandler;

struct tagCommConfigView {
  bool bProgramPortRadioEnabled = true;
  bool bModbusChosen = false;
  bool bProgramPortButtonEnabled = true;
  bool bModbusButtonEnabled = false;
  int nNoteId = 62861;
};

// `choice`: 0 programming-port protocol, 1 Modbus. `programPortOnPort0` is
// false only for an open project whose model lacks that protocol on port 0.
tagCommConfigView g_fCommConfigView(int choice, bool programPortOnPort0);

// After a successful programming-port setting the port is opened with the
// final record; the connection state posted follows the open's result.
bool g_fOpenSetProgramPort(const tagSerialInfo& record, wxEvtHandler* statusWindow);
