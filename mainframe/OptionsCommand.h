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

// The real requester's work: setRequest(true, projectPath), then the frame
// is closed once the question's box is gone. A close that is cancelled (the
// user kept a changed project open) withdraws the request again, so a later
// exit does not start the program anew.
void g_fCloseToRestart(wxFrame* frame, const wxString& projectPath,
                       std::function<void(bool restart, const wxString& projectPath)> setRequest);

void g_fRunOptionsCommand(CMainFrame& frame);
