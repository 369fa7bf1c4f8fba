// The project named on the command line, opened once the main window is up:
// the project itself (tree, tables, model) at once, its main unit on the
// next turn of the event loop under the wait cursor, so that a long main
// program never holds the window back.
#pragma once
#include <wx/string.h>

#include <functional>

class CAppServices;
class wxWindow;

// False, with nothing scheduled, when the project cannot be opened (the
// open has said why). `unitOpened` runs after the main unit's open, whether
// or not it opened.
bool g_fOpenStartProject(CAppServices& services, const wxString& path, wxWindow* frame,
                         std::function<void()> unitOpened);
