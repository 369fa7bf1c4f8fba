// The frame's controller transfers: Download and Upload. The checks, dialogs
// and transfer steps are the online library's; the frame supplies the
// project's facts and its busy state.
#include <wx/dir.h>
#include <wx/filefn.h>

#include "app/common/UserInteraction.h"
#include "app/docbase/MDIDocBase.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/CommandRules.h"
#include "mainframe/MainFrame.h"
#include "mainframe/PostCompileAction.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "online/ClockDlg.h"
#include "online/ConnectedModel.h"
#include "online/ControllerInfoDlg.h"
#include "online/ControllerInfoText.h"
#include "online/DataRegisterDlg.h"
#include "online/SetPasswordDlg.h"
#include "online/OnlineResultLine.h"
#include "online/PasswordDlg.h"
#include "online/ValidateDlg.h"
#include "platform/base/FileTypes.h"
#include "platform/base/MessageBoxTypes.h"
#include "platform/link/Communicater.h"
#include "online/DownloadRoad.h"
#include "online/ProgressDlg.h"
#include "online/UploadDlg.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/link/LinkTypes.h"
#include "platform/query/IHardwareQueryer.h"

namespace {

tagDownloadProject ProjectFacts(CAppServices* services) {
  tagDownloadProject p;
  services->GetPLCModel(&p.strModel);
  CDataManageCenter* data = services->GetDataManageCenter();
  if (!data) return p;
  p.strFolder = data->GetProjectPath();
  uint32_t word = 0;
  p.bNeedSolidify = data->GetCapability("NeedSolidity", &word) && word != 0;
  word = 0;
  p.bUploadForbid = data->GetCapability("UploadForbid", &word) && word != 0;
  tagCapacityInfo capacity{};
  if (IHardwareQueryer* hardware = data->GetHardwareQueryer())
    p.bDataBlockStore = hardware->GetCapacityInfo(&capacity) && static_cast<uint32_t>(capacity.DbsCapability) > 0;
  return p;
}

// The project's data block record; 0 when there is none.
int DataBlockFileId(const CAppServices* services) {
  const std::list<tagFileProp>* files = services ? services->GetFileList() : nullptr;
  if (files)
    for (const tagFileProp& f : *files)
      if (f.nFileType == FILE_TYPE_DB) return f.nId;
  return 0;
}

// The files the transfer itself wrote into the UpLoad folder.
void RemoveUploadedFiles(const tagTransferPlan& plan) {
  for (const auto& file : plan.files)
    if (wxFileExists(file.strPath)) wxRemoveFile(file.strPath);
}

}  // namespace

void CMainFrame::BindOnlineCommands() {
  // Kind 1 is the storage card's code, 0 the controller's.
  SetConfirmationCheck([](int kind) { return g_fConfirmDestructiveCommand(kind == 1); });
  SetPasswordPrompt(g_fAskControllerPassword);
  Bind(wxEVT_MENU, &CMainFrame::OnDownload, this, ID_PLC_DOWNLOAD);
  Bind(wxEVT_MENU, &CMainFrame::OnUpload, this, ID_PLC_UPLOAD);
  Bind(wxEVT_MENU, &CMainFrame::OnPLCInfo, this, ID_PLC_INFO);
  Bind(wxEVT_MENU, &CMainFrame::OnPLCInfo, this, ID_INDICATOR_SCAN);
  Bind(wxEVT_MENU, &CMainFrame::OnPLCClock, this, ID_PLC_CLOCK);
  Bind(wxEVT_MENU, &CMainFrame::OnDataBlockFromRAM, this, ID_DATABLOCK_FROM_RAM);
  Bind(wxEVT_MENU, &CMainFrame::OnSetPassword, this, ID_DOWNLOAD_PASSWORD, ID_MONITOR_PASSWORD);
  Bind(wxEVT_MENU, &CMainFrame::OnSetCardPassword, this, ID_CARD_DOWNLOAD_PASSWORD, ID_CARD_UPLOAD_PASSWORD);
}

void CMainFrame::OnDownload(wxCommandEvent&) {
  // Handlers re-check what the update rule shows.
  if (!m_services || !m_services->IsProjectOpen() || IsActionPending() || (m_bMonitoring && !m_bOnlineEditing))
    return;
  wxString model;
  if (!m_services->GetPLCModel(&model)) return;
  if (m_bOnlineEditing) {
    // The changed program goes to the running controller.
    wxString connected;
    if (!g_fReadConnectedModel(&connected) || !g_fCheckConnectedModel(model, connected)) return;
    if (!EnsurePLCRunning()) {
      LeaveOnlineEditingStopped();
      return;
    }
  } else if (!g_fPrepareDownload(model)) {
    return;
  }
  CommitGridEdit();
  if (!m_services->SaveAll()) return;
  const tagDownloadProject project = ProjectFacts(m_services);
  const bool compiledBefore = wxFileExists(g_fProjectImagePath(project.strFolder, kReleaseFolder, kImageCode));
  SetPendingAction(POST_COMPILE_DOWNLOAD);
  // Without earlier files there is nothing to choose: compile first. While
  // online editing the program just changed is always compiled.
  if (m_bOnlineEditing || !compiledBefore ||
      g_fMessageBoxYesNo(CResString(62736), MB_ICONQUESTION, this) == IDYES) {
    CompileAll();  // the compile's end runs the download
    return;
  }
  RunDownload();
}

void CMainFrame::RunDownload() {
  SetPendingAction(POST_COMPILE_DOWNLOAD);
  if (m_services && m_bOnlineEditing) {
    // The new program's elements are registered again on the next tick.
    if (g_fRunOnlineEditDownload(ProjectFacts(m_services), m_passwordPrompt, this))
      if (CMDIDocBase* doc = GetActiveDocument()) doc->SetWatchListDirty(true);
  } else if (m_services) {
    g_fRunDownload(ProjectFacts(m_services));
  }
  SetPendingAction(POST_COMPILE_NONE);
}

void CMainFrame::OnUpload(wxCommandEvent&) {
  if (!m_services || m_bOnlineEditing || m_bMonitoring || IsActionPending()) return;
  wxString model;
  if (!g_fReadConnectedModel(&model)) return;
  if (!m_services->NewProject(2, model, 0)) return;
  const tagDownloadProject project = ProjectFacts(m_services);
  SetPendingAction(POST_COMPILE_UPLOAD);
  CUpLoadDlg options(nullptr);
  bool received = false;
  if (g_fUserInteraction().RunModal(options) == wxID_OK) {
    CProgressDlg progress(g_fPlanTransfer(CMD_UPLOAD, options.Parts(), project.strFolder, false,
                                          project.bDataBlockStore),
                          nullptr);
    g_fUserInteraction().RunModal(progress);
    received = progress.Succeeded();
    if (!received) RemoveUploadedFiles(progress.Session().Plan());
  }
  SetPendingAction(POST_COMPILE_NONE);
  if (!received) {
    // Cancelled or failed: the project made for the upload goes; its folder
    // is left, since it may hold what the user had before.
    if (m_services->SaveModifiedProject()) m_services->CloseProject(false, true);
    return;
  }
  // The units are regenerated from the received files into Temp; the
  // compile's end puts them into the project (OnCompileFinished).
  m_bUploadedProgram = options.Parts().bProgram;
  SetPendingAction(POST_COMPILE_UPLOAD);
  StartCompile({}, CMP_OPTION_REGENERATE);
}

void CMainFrame::OnPLCInfo(wxCommandEvent&) {
  tagZRDInfo info;
  const long r = CCommunicater::GetZRDInfo(&info, 1, 0);
  if (r != 1) {
    g_fAddOnlineResultLine(r, CResString(63040));
    return;
  }
  // A controller without a network port reports 0.0.0.0; the user's saved
  // address stays then.
  if (g_fIsDeviceAddress(info.nIpAddress))
  {
    for (int k = 0; k < 4; ++k) m_socketInfo.Address[k] = static_cast<uint8_t>(info.nIpAddress >> (24 - 8 * k));
    WriteSocketIni(m_socketInfo);
  }
  CZRDInfoDlg dialog(info, nullptr);
  g_fUserInteraction().RunModal(dialog);
}

void CMainFrame::OnPLCClock(wxCommandEvent& event) {
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  wxString model;
  if (!g_fReadConnectedModel(&model)) return;
  tagZRDTime time;
  const long r = CCommunicater::GetZRDClock(&time, 1, 0);
  if (r != 1) {
    g_fAddOnlineResultLine(r, CResString(63038));
    return;
  }
  tagClockValues values;
  values.nYear = time.nYear;
  values.nMonth = time.nMonth;
  values.nDay = time.nDay;
  values.nHour = time.nHour;
  values.nMinute = time.nMinute;
  values.nSecond = time.nSecond;
  CSetZRDTimeDlg dialog(values, nullptr);
  g_fUserInteraction().RunModal(dialog);
}

void CMainFrame::OnDataBlockFromRAM(wxCommandEvent& event) {
  // The menu may be stale: a project, and no monitoring.
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  if (!IsCommandAllowedOnModbus()) return;
  int low = 0, high = 7999, radix = 10;
  CDataManageCenter* data = m_services ? m_services->GetDataManageCenter() : nullptr;
  if (IHardwareQueryer* hardware = data ? data->GetHardwareQueryer() : nullptr)
    hardware->GetElemRange("D", &low, &high, &radix);
  // The registers go into the data block file and an open window of it is
  // reloaded from there: its unsaved edits are saved first, or dropped, as
  // the user answers (Cancel ends the command).
  const int dataBlock = DataBlockFileId(m_services);
  if (CMDIDocBase* open = dataBlock ? FindDocByFileId(dataBlock) : nullptr; open && !open->OnSaveModified()) return;
  CReadDataRegDlg dialog(m_services ? m_services->GetProjCenter() : nullptr, m_bMonitoring, low, high, nullptr);
  g_fUserInteraction().RunModal(dialog);
  if (!dialog.DataBlockWritten() || !m_services) return;
  // The record's new path and time belong in the project file.
  m_services->SaveProjectFile();
  const int fileId = dialog.DataBlockFileId();
  if (!FindDocByFileId(fileId)) {
    g_fMessageBox(CResString(63055), MB_ICONWARNING, this);
    return;
  }
  g_fMessageBox(CResString(63054), MB_ICONWARNING, this);
  CloseDocument(fileId);
  m_services->OpenProjectFile(fileId);
}


void CMainFrame::OnSetPassword(wxCommandEvent& event) {
  if (m_bMonitoring) return;
  CSetPassWordDlg dialog(event.GetId() - ID_DOWNLOAD_PASSWORD, nullptr);
  g_fUserInteraction().RunModal(dialog);
}

void CMainFrame::OnSetCardPassword(wxCommandEvent& event) {
  // The menu may be stale: only a card-capable project, not monitoring.
  if (g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CSetPassWordDlg dialog(event.GetId() == ID_CARD_DOWNLOAD_PASSWORD ? 3 : 4, nullptr);
  g_fUserInteraction().RunModal(dialog);
}
