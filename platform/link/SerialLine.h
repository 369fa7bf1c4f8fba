// Serial line set-up through the Linux custom-speed interface (BOTHER,
// TCSETS2), so 76800 baud works like the standard speeds. Pseudo-terminals
// keep the speed, which lets the simulated controller read it back.
#pragma once
#include <memory>

#include <wx/string.h>

#include "platform/link/ByteTransport.h"

// Raw 8-bit line: no echo, no line editing, no flow control.
bool g_fSetSerialLine(int fd, int baud, int dataBits, int stopBits, int parity);
// The line's output speed, or -1.
int g_fGetSerialSpeed(int fd);
// Opens and sets up a serial device; null when it cannot be opened or set.
std::unique_ptr<IByteTransport> g_fOpenSerial(const wxString& device, int baud, int dataBits,
                                              int stopBits, int parity);
