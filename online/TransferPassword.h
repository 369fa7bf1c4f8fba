// Proving to the controller that the user may download, upload or monitor: an empty
// password first, then the cached one, then the user's. Only an accepted
// password lets the transfer go on; every other answer stops it.
#pragma once
#include <wx/string.h>

#include <functional>

class wxWindow;

struct tagPasswordRoad {
  int nCheckCommand;  // CMD_CHECK_DOWNLOAD_PSW, CMD_CHECK_UPLOAD_PSW, CMD_CHECK_MONITOR_PSW
  int nCacheKind;     // PASSWORD_DOWNLOAD, PASSWORD_UPLOAD, PASSWORD_MONITOR
  int nKindNameId;    // "Download", "Upload", "Monitoring"
  int nOperationId;   // the output line's operation text
};

extern const tagPasswordRoad kDownloadPasswordRoad;
extern const tagPasswordRoad kUploadPasswordRoad;
extern const tagPasswordRoad kMonitorPasswordRoad;

// Asks the user for the password of `kindName`; false when cancelled.
using AskPasswordFn = std::function<bool(const wxString& kindName, wxString* entered)>;

// True when the controller allows the transfer. Boxes are owned by `owner`.
bool g_fProveTransferPassword(const tagPasswordRoad& road, const AskPasswordFn& ask, wxWindow* owner);
