// Where the firmware update dialog plugs into the program: its folder
// installs the opener at start, so the frame does not link the dialog. Until
// one is installed the default says the function is not available yet.
#pragma once
#include <wx/string.h>

#include <functional>

class wxWindow;

// The link the dialog starts on: the frame's network address ("192.168.1.5"),
// its serial port ("COM3") and its network port.
struct tagFirmwareLinkText {
  wxString ipText;
  wxString portText;
  int networkPort = 502;
};

// Runs the dialog modally on that link. `owner` is the frame (for messages).
using FirmwareDialogOpener = std::function<void(const tagFirmwareLinkText& link, wxWindow* owner)>;
// Installs an opener; an empty one restores the default.
void g_fSetFirmwareDialogOpener(FirmwareDialogOpener opener);
const FirmwareDialogOpener& g_fFirmwareDialogOpener();
