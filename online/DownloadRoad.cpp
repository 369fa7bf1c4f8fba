/*
 * Carries a download from the model check to the result line. Preparation compares the models and
 * stops the controller; the full download then runs the options dialog, the transfer in a progress
 * dialog and the chosen follow-up commands. The online-edit variant skips the options and sends
 * the program alone. Both downloads judge success by the dialog's return code together with the
 * transfer's own state.
 */
#include "online/DownloadRoad.h"

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "online/ConnectedModel.h"
#include "online/ControllerRunState.h"
#include "online/DownloadDlg.h"
#include "online/OnlineResultLine.h"
#include "online/ProgressDlg.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "platform/link/LinkTypes.h"

namespace {

// A failed follow-up is only reported, with the operation's name in the message; the finished
// download still counts as done.
void FollowUp(int command, int operationId) {
  if (CCommunicater::SingleCommand(command, nullptr, 1, 0) != 1)
    g_fMessageBox(wxString::Format(CResString(62875), wxString(CResString(operationId))), MB_ICONWARNING);
}

}  // namespace

bool g_fPrepareDownload(const wxString& projectModel) {
  wxString controllerModel;
  // The models are compared before the stop, so a controller of the wrong model is not stopped.
  if (!g_fReadConnectedModel(&controllerModel)) return false;
  if (!g_fCheckConnectedModel(projectModel, controllerModel)) return false;
  return g_fEnsureControllerStopped(true);
}

bool g_fRunOnlineEditDownload(const tagDownloadProject& project, const AskPasswordFn& ask, wxWindow* owner) {
  if (!g_fProveTransferPassword(kDownloadPasswordRoad, ask, owner)) return false;
  tagTransferParts parts;
  parts.bProgram = true;
  parts.bProgramOnly = true;
  CProgressDlg progress(
      g_fPlanTransfer(CMD_DOWNLOAD, parts, project.strFolder, project.bNeedSolidify, project.bDataBlockStore),
      nullptr);
  const bool sent = g_fUserInteraction().RunModal(progress) == wxID_OK && progress.Succeeded();
  // A transfer that succeeded in a window closed with another code is logged as RESULT_ERROR; a
  // failed one gives its own result.
  g_fAddOnlineResultLine(sent ? long{RESULT_OK} : progress.Succeeded() ? long{RESULT_ERROR} : progress.FailureResult(),
                         CResString(62925));
  return sent;
}

bool g_fRunDownload(const tagDownloadProject& project) {
  CDownLoadDlg options(g_fInitialDownloadChoices(project.strFolder, project.bUploadForbid), nullptr);
  // wxID_OK from the button already includes the password proof, so none follows here.
  if (g_fUserInteraction().RunModal(options) != wxID_OK) return false;
  const tagDownloadChoices choices = options.Choices();
  // Ensured after the dialog has closed and before anything is sent; a refusal ends the download
  // here.
  if (!g_fEnsureControllerStopped(false)) return false;

  tagTransferParts parts;
  parts.bProgram = choices.bProgram;
  parts.bGVT = choices.bGVT;
  parts.bSysBlock = choices.bSysBlock;
  parts.bDataBlock = choices.bDataBlock;
  CProgressDlg progress(
      g_fPlanTransfer(CMD_DOWNLOAD, parts, project.strFolder, project.bNeedSolidify, project.bDataBlockStore),
      nullptr);
  const int shown = g_fUserInteraction().RunModal(progress);
  // The transfer's own outcome decides, not only how its window closed.
  if (shown != wxID_OK || !progress.Succeeded()) {
    g_fAddOnlineResultLine(progress.Succeeded() ? long{RESULT_ERROR} : progress.FailureResult(), CResString(62925));
    return false;
  }
  if (project.bUploadForbid) {
    if (choices.nUploadMode == 0) FollowUp(CMD_ENABLE_UPLOAD, 63214);
    else if (choices.nUploadMode == 1) FollowUp(CMD_DISABLE_UPLOAD, 63215);
  }
  // The confirmation is asked only if clearing was chosen, and declining it skips just the
  // clearing.
  if (choices.nClearElements == 0 && g_fMessageBoxOkCancel(CResString(63824), MB_ICONQUESTION) == IDOK)
    FollowUp(project.strModel == "HX5" ? CMD_CLEAR_ELEM_VALUES : CMD_CLEAR_POWEROFF_DATA, 63326);
  g_fAddOnlineResultLine(1, CResString(62925));
  g_fEnsureControllerRunning();
  return true;
}
