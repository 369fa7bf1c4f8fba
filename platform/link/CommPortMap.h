// The computer's serial ports as the port lists show them. Every serial
// device found (the fixed /dev/ttyS ports, adapters such as /dev/ttyUSB and
// /dev/ttyACM, and the stable terminal links simulated controllers leave in
// the user's runtime folder) has a "COMn" name; a device seen for the first
// time takes the lowest free number and keeps it ("LinkComDevice<n>"), so a
// restarted simulator comes back under the same name.
#pragma once
#include <wx/string.h>

#include <vector>

// Gives every serial device found a "COMn" number and returns the entries of
// the ports present, "COMn (device)", in number order.
std::vector<wxString> g_fDiscoverCommPorts();
// The port number of a list entry: the number after its first three
// characters; 0 when there is none.
int g_fCommPortNumber(const wxString& entry);
