// The download after the frame's checks: the options dialog with its
// password proof, the transfer, the follow-up commands the user chose and
// the result line. Plain code; the frame gathers the project's facts.
#pragma once
#include <wx/string.h>

#include "online/TransferPassword.h"

struct tagDownloadProject {
  wxString strFolder;       // the project folder (Release inside)
  wxString strModel;        // the project's series, e.g. "HX5"
  bool bNeedSolidify = false;   // capability NeedSolidity
  bool bUploadForbid = false;   // capability UploadForbid
  bool bDataBlockStore = false; // capacity DbsCapability above 0
};

// The connected controller must be of the project's model and stopped (the
// user agrees to stop it). False ends the command.
bool g_fPrepareDownload(const wxString& projectModel);
// From the options dialog on. True when the transfer completed.
bool g_fRunDownload(const tagDownloadProject& project);
// While online editing: the program alone, after the download password
// proof, without solidify (the mode's end asks for that). True when the
// transfer completed.
bool g_fRunOnlineEditDownload(const tagDownloadProject& project, const AskPasswordFn& ask, wxWindow* owner);
