// The programming-port link setting: which port and baud the computer uses,
// optionally switching the controller's port to that baud at the same time.
// Plain code; the dialog only moves values between its controls and this.
#pragma once
#include <wx/string.h>

#include <functional>
#include <vector>

#include "platform/datamodel/link/LinkRecords.h"

class wxEvtHandler;

// Baud radios: 0 9600, 1 19200, 2 115200; -1 none.
int g_fBaudRadioOf(int baud);
int g_fBaudOfRadio(int radio);  // 0 for no radio
// The computer's baud for the attempt after one at `baud`.
int g_fNextProbeBaud(int baud);

struct tagProgramPortStart {
  int nPortIndex = -1;  // -1: no ports
  int nBaudRadio = -1;
};
// The record's port when listed (with the radio of its baud), else the first
// port at 19200.
tagProgramPortStart g_fProgramPortStart(const std::vector<wxString>& ports, const tagSerialInfo& record);

enum EnumProgramPortFailure { PORT_FAILURE_NONE = 0, PORT_FAILURE_OPEN = 1, PORT_FAILURE_BAUD = 2 };

class CProgramPortSetting {
 public:
  // `statusWindow` receives the link-status messages (the application's main
  // window); `showStatus` shows or hides the dialog's "Setting port..." line.
  CProgramPortSetting(wxEvtHandler* statusWindow, std::function<void(bool)> showStatus);

  // OK: true when the link was set; then the record holds the port and baud.
  // On false the record is untouched and the user was told why.
  bool Apply(const wxString& portEntry, int baudRadio, bool bothPorts, tagSerialInfo* record);
  EnumProgramPortFailure LastFailure() const { return m_failure; }

 private:
  bool TryLinkAllBauds(const tagSerialInfo& record, int targetBaud, bool bothPorts);
  bool TryLink(const tagSerialInfo& attempt, int targetBaud, bool bothPorts);

  wxEvtHandler* m_statusWindow;
  std::function<void(bool)> m_showStatus;
  EnumProgramPortFailure m_failure = PORT_FAILURE_NONE;
};
