// Where a simulated controller on this machine leaves its terminal link and
// its USB stand-in socket by default, so the port lists and the USB link
// find it without a setting.
#pragma once
#include <wx/string.h>

// The runtime folder searched for simulator terminals: $XDG_RUNTIME_DIR,
// else /tmp.
wxString g_fUserRuntimeFolder();
// The stable terminal name a simulator uses by default.
wxString g_fDefaultSimulatorTerminal();
// The local socket a simulator offers as its USB device by default.
wxString g_fDefaultSimulatorUsbSocket();
