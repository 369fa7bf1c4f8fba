// Where firmware images live: the "firmware" folder of the user's data
// folder (the program folder is not writable), and the setting
// "FirmwarePath" that remembers the last image.
#pragma once
#include <wx/string.h>

// The folder with a trailing separator, created when absent.
wxString g_fGetFirmwareFolder();
// "FirmwarePath"; empty when absent.
wxString g_fReadFirmwarePath();
// False when the settings could not be written.
bool g_fStoreFirmwarePath(const wxString& path);
