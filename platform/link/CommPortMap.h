// The computer's serial ports as the port lists show them. Every serial
// device found (the fixed /dev/ttyS ports, adapters such as /dev/ttyUSB and
// /dev/ttyACM, and the stable terminal links simulated controllers leave in
// the user's runtime folder) has a "COMn" name; a device seen for the first
// time takes the lowest free number and keeps it ("LinkComDevice<n>"), so a
// restarted simulator comes back under the same name.
#pragma once
#include <wx/string.h>

#include <vector>

// The runtime folder searched for simulator terminals: $XDG_RUNTIME_DIR,
// else /tmp.
wxString g_fUserRuntimeFolder();
// The stable terminal name a simulator uses by default.
wxString g_fDefaultSimulatorTerminal();
// The local socket a simulator offers as its USB device by default.
wxString g_fDefaultSimulatorUsbSocket();
// Gives every serial device found a "COMn" number and returns the entries of
// the ports present, "COMn (device)", in number order.
std::vector<wxString> g_fDiscoverCommPorts();
// The port number of a list entry: the number after its first three
// characters; 0 when there is none.
int g_fCommPortNumber(const wxString& entry);
