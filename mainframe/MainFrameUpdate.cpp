// Check Update Online, Firmware Update and Change PLC Type.
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjProperty.h"
#include "app/services/AppServices.h"
#include "app/startup/WendralApp.h"
#include "app/update/FirmwareDialogOpener.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "mainframe/update/UpdateCheck.h"
#include "platform/base/EventIds.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/link/Communicater.h"
#include "online/update/UpdateSettings.h"

namespace {
constexpr int IDS_MODEL_LIBRARY_FAILED = 62730;
constexpr int IDS_CANCEL_PROJECT_CHANGES = 63076;
constexpr int IDS_RELEASE_NOT_DELETED = 63075;
}  // namespace

void CMainFrame::BindUpdateCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnCheckUpdate, this, ID_CHECK_UPDATE_ONLINE);
  Bind(wxEVT_MENU, &CMainFrame::OnFirmwareUpdate, this, ID_FIRMWARE_UPDATE);
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChangePLCType(); }, ID_CHANGE_PLC_TYPE);
  // A double-click on the model's pane.
  Bind(wxEVT_MENU, [this](wxCommandEvent&) { ChangePLCType(); }, ID_INDICATOR_MODEL);
  // Chunks reach the check through the frame's event queue; one that arrives when no check exists
  // is dropped.
  Bind(EVT_DOWNLOAD_CHUNK, [this](CDownloadChunkEvent& event) {
    if (m_updateCheck) m_updateCheck->TakeChunk(*event.GetChunk());
  }, WM_UPDATE_INFO_CHUNK);
}

// The check is created on first use and kept for later ones. Its callback runs when a downloaded
// program is to be started: m_quitAndStart, if set, replaces the whole closing path below.
CUpdateCheck& CMainFrame::GetUpdateCheck() {
  if (!m_updateCheck) {
    m_updateCheck = std::make_unique<CUpdateCheck>(this, m_services, [this](const std::vector<wxString>& argv) {
      if (m_quitAndStart) {
        m_quitAndStart(argv);
        return;
      }
      // The set-up program starts once the program has ended.
      CWendralApp* app = mainframe_detail::App();
      if (!app) return;
      // The command line is handed over before Close(), since the program may end after that.
      // Close() returns false when the closing is refused; the command line is then emptied, or a
      // later ordinary exit would start the set-up program.
      app->SetProgramAfterExit(argv);
      if (!Close()) app->SetProgramAfterExit({});
    });
  }
  return *m_updateCheck;
}

void CMainFrame::OnCheckUpdate(wxCommandEvent&) {
  // No address: nothing happens.
  const wxString address = g_fUpdateConfigAddress();
  if (address.empty()) return;
  tagDownloadOptions options;
  options.caFile = g_fUpdateCAFile();
  GetUpdateCheck().Start(address, options);
}

void CMainFrame::OnFirmwareUpdate(wxCommandEvent&) {
  // Monitoring ends before the ports are closed: its timers would otherwise go on sending
  // commands, and a command opens the link again.
  if (m_bMonitoring) StopMonitoring();
  CCommunicater::CloseCPPCommunicatPort();
  CCommunicater::CloseModbusCommunicatPort();
  tagFirmwareLinkText link;
  link.ipText = wxString::Format("%d.%d.%d.%d", m_socketInfo.Address[0], m_socketInfo.Address[1],
                                 m_socketInfo.Address[2], m_socketInfo.Address[3]);
  // Port number 3 becomes "COM3".
  link.portText = wxString::Format("COM%d", m_serialInfo.nPort);
  link.networkPort = m_socketInfo.nPort;
  // The link is not opened again: the next controller command opens it.
  g_fFirmwareDialogOpener()(link, this);
}

// There are three outcomes after OK. With the same model only the project's information is
// rewritten. With a new model whose library cannot be loaded, the project's information stays as
// it was. Otherwise the information, system block, instruction tree and compiled files all follow
// the new model.
void CMainFrame::ChangePLCType() {
  CProjCenter* project = m_services ? m_services->GetProjCenter() : nullptr;
  if (!project || g_fShellCommandRule(ID_CHANGE_PLC_TYPE, GetFrameState()) != RULE_ENABLE) return;
  CProjProperty dialog(this, 1, project->GetDefaultEditor(), project->GetModel(), project->GetDescription(),
                       project->GetProjectFilePath());
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return;
  const wxString model = dialog.GetModel();
  // No separator is inserted, so one of the two parts has to bring it.
  const wxString hardwareFile = g_fGetConfigPath() + dialog.GetHardwareFile();
  if (model == project->GetModel()) {
    project->SetProjectInfo(model, dialog.GetDescription(), hardwareFile, dialog.GetEditorCode(),
                            m_services->GetHardwareQueryer());
    return;
  }
  // Comes before any change to the project, so that a failure can still cancel the whole switch.
  // The calls below then fetch the new queryers from the services.
  if (!m_services->CreateModelQueryers(hardwareFile)) {
    g_fMessageBox(wxString::Format(CResString(IDS_MODEL_LIBRARY_FAILED), model) + "\n" +
                      CResString(IDS_CANCEL_PROJECT_CHANGES),
                  MB_ICONWARNING, this);
    return;
  }
  project->SetProjectInfo(model, dialog.GetDescription(), hardwareFile, dialog.GetEditorCode(),
                          m_services->GetHardwareQueryer());
  // The series without a network port talk over the serial link.
  if ((model == "HX5" || model == "HX5S") && m_nLinkCode != 0 && m_nLinkCode != 1) ResetLinkForModel();
  if (CDataManageCenter* data = m_services->GetDataManageCenter()) {
    // The hardware file and queryers are set before RenewSysBlock, so that the block is renewed
    // against the new model and not the old one. The panes are cleared in between, before the
    // block they may show is replaced.
    data->SetHardwareFile(hardwareFile);
    data->SetQueryer(m_services->GetHardwareQueryer(), m_services->GetInstructionQueryer(), nullptr);
    data->SetModifyFlag(true);
    ClearProjectPanes();
    data->RenewSysBlock();
  } else {
    ClearProjectPanes();
  }
  // The names are loaded before the instruction tree is synced below, as the two models'
  // instructions may differ.
  m_services->LoadInstructionNames();
  m_services->SaveProjectFile();
  RefreshProjectView();
  SyncInstructionTree(true);
  // What was compiled for the old model cannot go to the new one.
  const wxString release = project->GetProjectFolder() + "/Release/*.*";
  // A result above 0 means files were left behind. This only warns: the new model is already saved
  // in the project and stays.
  if (m_releaseCleaner(release) > 0) g_fMessageBox(CResString(IDS_RELEASE_NOT_DELETED), MB_ICONWARNING, this);
}
