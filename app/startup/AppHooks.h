// Places where later layers plug into start-up and shutdown without the
// application knowing them: opening the project named on the command line,
// and saving settings at exit.
#pragma once
#include <wx/string.h>

#include <functional>

// Opens a project file; false when it could not be opened (the opener has
// already told the user why).
using ProjectOpener = std::function<bool(const wxString& path)>;
void g_fSetProjectOpener(ProjectOpener opener);
// Opens through the installed opener. Without one, a missing file gives
// "Project file not found!" and false; an existing one is accepted.
bool g_fOpenProjectFile(const wxString& path);

// Called in registration order at exit, before anything is released.
void g_fAddExitSaver(std::function<void()> saver);
void g_fRunExitSavers();
