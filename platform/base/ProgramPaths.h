// Where the program lives. Everything the program ships beside itself (the
// languages library, the Config folder with the model libraries, the wizard
// plug-ins, the help file) is found from here.
#pragma once
#include <wx/string.h>

// The program folder, with a trailing separator.
wxString g_fGetModulePath();
// The program folder's configuration folder ("Config"), with a trailing separator.
wxString g_fGetConfigPath();
// Full path of the running program file.
wxString g_fGetProgramFile();

// Tests point the program folder elsewhere; an empty path restores the real one.
void g_fSetModulePathOverride(const wxString& folder);
