// The user's own data folder: what the program writes for the user and
// keeps between runs (program libraries, firmware images), since the
// program folder is not writable. $XDG_DATA_HOME/varnix-vuvovovir, or
// ~/.local/share/varnix-vuvovovir without that variable.
#pragma once
#include <wx/string.h>

// Without a trailing separator; the folder is not created here.
wxString g_fGetUserDataFolder();
