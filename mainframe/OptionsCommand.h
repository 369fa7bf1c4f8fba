// Tool > Options (33022): the options dialog, then the restart question when
// the interface language was changed.
#pragma once
#include <wx/string.h>

#include <functional>

class CMainFrame;
class wxFrame;

// What Yes to the restart question does. The real one asks the application
// to start itself again with the project once the frame has closed, and
// closes the frame; tests replace it to read the request.
using RestartRequester = std::function<void(wxFrame* frame, const wxString& projectPath)>;
// An empty requester restores the real one.
void g_fSetRestartRequester(RestartRequester requester);

void g_fRunOptionsCommand(CMainFrame& frame);
