// The project commands of the application: new, open, save, save as, the
// unsaved-changes question and close.
#include <wx/log.h>
#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/utils.h>

#include <errno.h>
#include <string.h>
#include <sys/stat.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/common/UserInteraction.h"
#include "app/project/CustomSaveDlg.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjProperty.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/startup/RecentProjects.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/link/Communicater.h"

namespace {

// The model's configuration could not be loaded: what failed, then what ends.
void ShowQueryerFailure(const wxString& model, int secondId) {
  g_fMessageBox(wxString::Format(CResString(62730), model) + "\n" + CResString(secondId),
                MB_ICONWARNING);
}

// Creates the project's sub-folders; existing ones are left as they are.
// The system's reason when one cannot be made, empty when all are there.
wxString CreateProjectFolders(const wxString& folder) {
  wxString failure;
  for (const char* sub : kProjectSubFolders) {
    const wxString path = g_fJoinPath(folder, sub);
    // The order of the operands matters: mkdir is still tried after an earlier failure, and the
    // last test only keeps the first reason from being overwritten.
    if (wxDirExists(path) || ::mkdir(path.fn_str(), 0777) == 0 || !failure.empty()) continue;
    // Something else in its place is the read-only check's to tell.
    if (errno != EEXIST) failure = wxString::FromUTF8(strerror(errno));
  }
  return failure;
}

wxWindow* MainWindow() { return nullptr; }

}  // namespace

// The settings are asked for before the open project is closed, so cancelling the dialog or the
// save question leaves that project open. The new one is built in local objects, which are simply
// dropped when a step before AttachProject fails.
bool CAppServices::NewProject(int mode, const wxString& model, int editorCode) {
  if (mode == 1) return false;
  CProjProperty dialog(MainWindow(), mode, editorCode, model, wxString(), wxString());
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return false;

  if (IsProjectOpen()) {
    if (!SaveModifiedProject()) return false;
    // Mode 2 makes the project for an upload, so the communication port is left open.
    CloseProject(mode == 2, true);
  }
  // The two parts are joined without a separator, so the configuration path has to end in one.
  const wxString hardwareFile = g_fGetConfigPath() + dialog.GetHardwareFile();
  // Comes first because the project settings and the data centre below both take the queryers made
  // here.
  if (!CreateModelQueryers(hardwareFile)) {
    ShowQueryerFailure(dialog.GetModel(), 62900);
    return false;
  }
  auto project = std::make_unique<CProjCenter>();
  auto dataCenter = std::make_unique<CDataManageCenter>();
  const wxString folder = dialog.GetLocation();
  project->SetProjectInfo(dialog.GetModel(), dialog.GetDescription(), hardwareFile,
                          dialog.GetEditorCode(), GetHardwareQueryer());
  // Folder "/work/Pump" and name " Pump " give "/work/Pump/Pump.sfr". Setting the path also marks
  // the project modified, and SaveProjectFile writes only a modified project.
  project->SetProjectFilePath(
      g_fJoinPath(folder, wxString(dialog.GetProjectName()).Trim(true).Trim(false) + kProjectFileExt));
  dataCenter->SetProjectPath(folder);
  dataCenter->SetHardwareFile(hardwareFile);
  dataCenter->SetQueryer(GetHardwareQueryer(), GetInstructionQueryer(), nullptr);
  // The new tables start from the chosen model's defaults.
  dataCenter->RenewSysBlock();
  if (!project->CreateDefaultFileList(mode == 0)) return false;
  if (project->Lock() != CProjectLock::Result::Locked) {
    g_fMessageBox(CResString(63818), MB_ICONWARNING);
    return false;
  }
  // Both local pointers are empty after this call; the project is reached through GetProjCenter
  // and GetDataManageCenter from here on.
  AttachProject(std::move(project), std::move(dataCenter));
  GetDataManageCenter()->AdoptTables(GetTablePaths());

  CreateProjectFolders(folder);
  CreateDefaultDataFiles();
  GetDataManageCenter()->SetModifyFlag(false);  // the files now hold the tables
  if (!GetProjCenter()->SaveProjectFile()) {
    g_fMessageBox(wxString::Format(CResString(62899), GetProjCenter()->GetLastError()),
                  MB_ICONWARNING);
    // A project whose file could not be written must not stay open, so the attachment is undone.
    DetachProject();
    ReleaseModelQueryers();
    return false;
  }
  // The upload's project is neither listed as recent nor shown, and none of its units is opened
  // here.
  if (mode == 2) return true;

  if (GetRecentList()) GetRecentList()->Add(GetProjectFilePath());
  if (GetProjectFrame()) GetProjectFrame()->RefreshProjectView();
  if (!LoadInstructionNames()) return false;
  // The id counter of a new project starts at 1, so this is its first record.
  if (!m_bMainUnitLater) OpenProjectFile(1);
  return true;
}

wxDocument* CAppServices::PromptOpenProject() {
  wxFileDialog dialog(MainWindow(), wxFileSelectorPromptStr, wxEmptyString, wxEmptyString,
                      CResString(64100) + "|*.sfr", wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (g_fUserInteraction().RunModal(dialog) != wxID_OK) return nullptr;
  return OpenProject(dialog.GetPath());
}

// Null does not always mean failure: without a frame the project may be open with no document to
// return.
wxDocument* CAppServices::OpenProject(const wxString& path) {
  if (!OpenProjectPath(path)) return nullptr;
  return GetProjectFrame() ? GetProjectFrame()->ActivateChildByFileId(1) : nullptr;
}

bool CAppServices::OpenProjectPath(const wxString& path) {
  if (IsProjectOpen()) {
    // Choosing the project that is already open changes nothing and returns false. The paths are
    // compared as exact text.
    if (path == GetProjectFilePath()) return false;
    if (!SaveModifiedProject()) return false;
    CloseProject(false, true);
  }
  // The previous project is closed by now, so a failure before AttachProject leaves no project
  // open.
  auto project = std::make_unique<CProjCenter>();
  auto dataCenter = std::make_unique<CDataManageCenter>();
  // The path is set before locking because the lock is taken on the project's folder.
  project->SetProjectFilePath(path);
  dataCenter->SetProjectPath(project->GetProjectFolder());
  if (!g_fFileExists(path)) {
    g_fMessageBox(CResString(63817), MB_ICONWARNING);
    return false;
  }
  // The lock comes first: nothing is read while another instance has the project.
  switch (project->Lock()) {
    case CProjectLock::Result::Locked: break;
    case CProjectLock::Result::InUse: g_fMessageBox(CResString(63818), MB_ICONWARNING); return false;
    case CProjectLock::Result::Failed: g_fMessageBox(CResString(62204), MB_ICONWARNING); return false;
  }
  int version = 0;
  if (!project->LoadProjectFile(path, &version)) {
    g_fMessageBox(CResString(62204), MB_ICONWARNING);
    return false;
  }
  // Copied now because project is empty once it has been moved into AttachProject, and the steps
  // after it still need both values.
  const wxString hardwareFile = project->GetHardwareFile();
  const wxString model = project->GetModel();
  AttachProject(std::move(project), std::move(dataCenter));

  // Older project files gain the records added since.
  if (version == 10) AddProjectFile(PROG_TYPE_NONE, FILE_TYPE_DRIVE, false);
  // A version 10 project has just gained its drive record and gets the usage record too; a version
  // 20 project gets only the latter.
  if (version == 10 || version == 20) {
    GetProjCenter()->NewFileProp(FILE_TYPE_USAGE, PROG_TYPE_NONE);
    GetProjCenter()->SaveProjectFile();
  }
  // No record is added for this version, so the project is marked modified by hand; otherwise
  // SaveProjectFile would have nothing to write.
  if (version == 23) {
    GetProjCenter()->SetModified(true);
    GetProjCenter()->SaveProjectFile();
  }

  if (!CreateModelQueryers(hardwareFile)) {
    ShowQueryerFailure(model, 62901);
    DetachProject();
    return false;
  }
  GetDataManageCenter()->SetHardwareFile(hardwareFile);
  GetDataManageCenter()->SetQueryer(GetHardwareQueryer(), GetInstructionQueryer(), nullptr);
  // Unreadable tables stay unloaded: the project opens, and no save writes
  // them over the files on disk.
  if (!LoadProjectData())
    g_fMessageBox(GetDataManageCenter()->GetErrorText(), MB_ICONWARNING);
  if (GetProjectFrame()) GetProjectFrame()->RefreshProjectView();
  if (GetRecentList()) GetRecentList()->Add(path);
  if (!LoadInstructionNames()) return false;
  if (!m_bMainUnitLater) OpenProjectFile(1);
  return true;
}

// False without an open project, whereas SaveModifiedProject returns true then, having nothing to
// save.
bool CAppServices::SaveAll() { return IsProjectOpen() && SaveProject(false); }

// Writes the tables, then the open documents, then the project file. Save as first moves the
// project to its new path and copies the files from disk; the same three steps then write the
// unsaved changes into the new folder.
bool CAppServices::SaveProject(bool saveAs) {
  if (!IsProjectOpen()) return false;
  wxBusyCursor wait;
  CProjCenter& project = *GetProjCenter();
  IProjectFrame* frame = GetProjectFrame();
  if (saveAs) {
    // Kept so that a failed copy can return to it. Cutting "/work/Pump/Pump.sfr" twice gives
    // "/work", where the save dialog starts.
    const wxString oldPath = project.GetProjectFilePath();
    // The folder that holds the project folder.
    const wxString initial = oldPath.BeforeLast(wxFILE_SEP_PATH).BeforeLast(wxFILE_SEP_PATH);
    CCustomSaveDlg dialog(MainWindow(), initial);
    wxString newPath;
    if (!dialog.ChoosePath(&newPath)) return false;
    const wxString newFolder = newPath.BeforeLast(wxFILE_SEP_PATH);
    // The folder's own reason (no permission), not that of the first copy.
    if (const wxString why = CreateProjectFolders(newFolder); !why.empty()) {
      g_fMessageBox(wxString::Format(CResString(62899), why), MB_ICONWARNING);
      return false;
    }
    wxArrayString oldPaths, newPaths;
    // Read before the project moves. Record paths follow the project folder, so the same call
    // after pointTo gives the new paths in the same order, and equal indexes name the same file.
    project.GetFilePathList(oldPaths);
    // The project, and with it the data centre's table files, move along.
    const auto pointTo = [&](const wxString& path) {
      project.SetProjectFilePath(path);
      GetDataManageCenter()->SetProjectPath(project.GetProjectFolder());
      GetDataManageCenter()->RebindTablePaths(GetTablePaths());
    };
    pointTo(newPath);
    // A chosen folder whose sub-folders lead elsewhere takes no copy.
    if (project.RefuseWhenReadOnly()) {
      pointTo(oldPath);
      return false;
    }
    project.GetFilePathList(newPaths);
    for (std::size_t i = 0; i < oldPaths.size() && i < newPaths.size(); ++i) {
      // Saving under a new name in the same folder leaves paths equal, and a file must not be
      // copied onto itself. A record without a file on disk has nothing to copy.
      if (oldPaths[i] == newPaths[i] || !g_fFileExists(oldPaths[i])) continue;
      bool copied;
      int error = 0;
      {
        wxLogNull quiet;  // reported below with the reason
        copied = wxCopyFile(oldPaths[i], newPaths[i], true);
        // Taken at once, since a later call could change errno before the message is built.
        error = errno;
      }
      if (!copied) {
        g_fMessageBox(wxString::Format(CResString(62899), wxString::FromUTF8(strerror(error))),
                      MB_ICONWARNING);
        // The files copied so far stay in the new folder. Going back through SetProjectFilePath
        // also leaves the project marked modified.
        pointTo(oldPath);
        return false;
      }
    }
    // The open documents must follow to the new folder before SaveAllModified writes them.
    if (frame && !frame->UpdateDocumentPaths()) {
      g_fMessageBox(CResString(62200), MB_ICONWARNING);
      return false;
    }
    if (frame) frame->RefreshTitle();
  }
  // An ordinary save meets this test here for the first time, before anything is written.
  if (project.RefuseWhenReadOnly()) return false;
  // A table that cannot be written does not hold back the programs and the
  // project file; the save still fails and the project stays modified.
  const bool tablesSaved = GetDataManageCenter()->SaveAll();
  // A document that cannot be saved ends the save here, before the project file is written.
  if (frame && !frame->SaveAllModified()) {
    g_fMessageBox(CResString(62200), MB_ICONWARNING);
    return false;
  }
  if (!SaveProjectFile()) {
    g_fMessageBox(project.IsProjectFileReadOnly()
                      ? wxString::Format(CResString(63109), project.GetProjectFilePath())
                      : wxString(CResString(62200)),
                  MB_ICONWARNING);
    return false;
  }
  if (!tablesSaved) {
    g_fMessageBox(wxString::Format(CResString(62899), GetDataManageCenter()->GetErrorText()),
                  MB_ICONWARNING);
    return false;
  }
  if (saveAs && GetRecentList()) GetRecentList()->Add(project.GetProjectFilePath());
  // False can therefore also mean that the instruction names failed to load after everything was
  // written.
  return LoadInstructionNames();
}

// True means the caller may go on: nothing was modified, the save succeeded, or the user chose No
// and gives up the changes. Cancel and a failed save both return false.
bool CAppServices::SaveModifiedProject() {
  if (!IsProjectOpen() || !GetProjCenter()->IsModified()) return true;
  const int answer = g_fMessageBoxYesNoCancel(
      wxString::Format(CResString(62173), GetProjectFileName()), MB_ICONQUESTION);
  if (answer == IDYES) return SaveAll();
  return answer == IDNO;
}

// Does not ask about unsaved changes, so callers run SaveModifiedProject first. Documents and
// panes are closed while the project they show is still attached; the title is refreshed after it
// is gone.
void CAppServices::CloseProject(bool keepLink, bool clearOutput) {
  if (!IsProjectOpen()) return;
  IProjectFrame* frame = GetProjectFrame();
  if (clearOutput) CErrorCenter::ClearAllMessage();
  if (frame) {
    frame->CloseAllDocuments();
    frame->ClearProjectPanes();
  }
  ReleaseModelQueryers();
  DetachProject();
  ClearInstructionNames();
  if (!keepLink) CCommunicater::CloseCPPCommunicatPort();
  if (frame) {
    frame->RefreshTitle();
    frame->ResetLink();
  }
}
