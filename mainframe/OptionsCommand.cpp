#include "mainframe/OptionsCommand.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/language/LanguageManager.h"
#include "app/options/OptionDlg.h"
#include "app/services/AppServices.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "platform/base/MessageBoxTypes.h"

namespace {
constexpr int IDS_RESTART_QUESTION = 63167;

void RequestRestart(wxFrame* frame, const wxString& projectPath) {
  g_fCloseToRestart(frame, projectPath, [](bool restart, const wxString& path) {
    if (CWendralApp* app = mainframe_detail::App()) app->SetRestartRequest(restart, path);
  });
}

RestartRequester& Requester() {
  static RestartRequester requester = RequestRestart;
  return requester;
}
}  // namespace

void g_fCloseToRestart(wxFrame* frame, const wxString& projectPath,
                       std::function<void(bool restart, const wxString& projectPath)> setRequest) {
  setRequest(true, projectPath);
  // Closed once the question's box is gone, as if the user closed it.
  frame->CallAfter([frame, setRequest] {
    if (!frame->Close()) setRequest(false, wxString());
  });
}

void g_fSetRestartRequester(RestartRequester requester) {
  Requester() = requester ? std::move(requester) : RestartRequester(RequestRestart);
}

void g_fRunOptionsCommand(CMainFrame& frame) {
  COptionDlg dialog(&frame);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  // The options list the entries' display names, the same text as the name
  // of the language in effect, so only a real change differs.
  if (dialog.GetLanguageName() == g_fGetCurrentLanguageName()) return;
  g_fSetLanguageChanged(true);
  if (g_fMessageBoxYesNo(CResString(IDS_RESTART_QUESTION), MB_ICONQUESTION, &frame) != IDYES)
    return;
  const CAppServices* services = frame.GetServices();
  const wxString path = services && services->IsProjectOpen() ? services->GetProjectFilePath()
                                                              : frame.GetProjectPath();
  Requester()(&frame, path);
}
