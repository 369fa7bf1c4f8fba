// PLC > Compile and Compile All, the language switches of a program unit,
// Program Compare, and what runs when the compiler library reports the end
// of its job (the pending action).
#include "app/childframe/ChildFrame.h"
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/services/AppServices.h"
#include "mainframe/CommandIdsFrame.h"
#include "mainframe/CompileJobMaker.h"
#include "mainframe/MainFrame.h"
#include "mainframe/MainFrameShared.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/base/WindowMessageEvent.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ErrorCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/link/CommandResultLine.h"

namespace {
constexpr int IDS_COMPILE_TITLE = 62740;
constexpr int IDS_CODE_FILE_MISSING = 62531;
constexpr int IDS_PROGRAM_DIFFERS = 62504;
constexpr int IDS_COMPARE_UCODE = 63044;
constexpr int IDS_COMPILER_NOT_STARTED = 64940;
constexpr int IDS_CONVERTER_NOT_STARTED = 64941;
constexpr int IDS_COMPILE_FAILED_NO_DOWNLOAD = 64942;

void Warn(int textId, wxWindow* owner) {
  g_fMessageBox(CResString(textId), MB_ICONWARNING, owner);
}

}  // namespace

// The two finish messages arrive as window message events with the message number as id. Until one
// of them is handled, the pending action stays set.
void CMainFrame::BindCompileCommands() {
  Bind(wxEVT_MENU, &CMainFrame::OnCompile, this, ID_COMPILE);
  Bind(wxEVT_MENU, &CMainFrame::OnCompileAll, this, ID_COMPILE_ALL);
  Bind(wxEVT_MENU, &CMainFrame::OnViewLanguage, this, ID_VIEW_IL);
  Bind(wxEVT_MENU, &CMainFrame::OnViewLanguage, this, ID_VIEW_LD);
  Bind(wxEVT_MENU, &CMainFrame::OnViewLanguage, this, ID_VIEW_SFC);
  Bind(wxEVT_MENU, &CMainFrame::OnProgramCompare, this, ID_PROGRAM_COMPARE);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnCompileFinished, this, WM_COMPILE_FINISHED);
  Bind(EVT_WINDOW_MESSAGE, &CMainFrame::OnConvertFinished, this, WM_CONVERT_FINISHED);
}

// Set this before a job starts: the finish handlers read it to decide what follows, and OnExit and
// OnClose refuse to leave while it is not POST_COMPILE_NONE. The file id matters only for
// conversions.
void CMainFrame::SetPendingAction(int action, int convertedFileId) {
  m_nPendingAction = action;
  m_nConvertedFileId = convertedFileId;
}

// A job maker installed in m_jobMaker takes precedence; otherwise the compiler library's own is
// used.
ICompileJobMaker& CMainFrame::Jobs() { return m_jobMaker ? *m_jobMaker : g_fCompilerLibraryJobs(); }

void CMainFrame::PrepareCompilePage() {
  ShowOutputBar(true);
  CErrorCenter::ClearMessage(PAGE_COMPILE);
}

void CMainFrame::AddCompileTitleLine() {
  const wxString name = m_services ? m_services->GetProjectFileName() : wxString();
  if (name.empty()) return;
  tagErrorMessage line;
  line.nPage = PAGE_COMPILE;
  line.strText = wxString::Format(CResString(IDS_COMPILE_TITLE), name);
  CErrorCenter::AddMessage(line);
}

// Settles who owns the job. After a successful Execute it must not be touched here again; after a
// failed one it will not free itself, so it is released. A null job counts as not started.
bool CMainFrame::RunJob(ICompileExecuter* job) {
  if (!job) return false;
  if (job->Execute()) return true;  // the job frees itself when it ends
  job->Release();
  return false;
}

// The caller has already set the pending action. The queryers are handed to the data centre before
// the job is made, and the title line is added before it runs, so that it heads the job's
// messages.
bool CMainFrame::StartCompile(const std::vector<tagProjFileEntry>& files, EnumCmpOption option) {
  CDataManageCenter* centre = m_services ? m_services->GetDataManageCenter() : nullptr;
  if (centre)
    centre->SetQueryer(m_services->GetHardwareQueryer(), m_services->GetInstructionQueryer(), nullptr);
  ICompileExecuter* job = Jobs().MakeCompiler(files, this, option, centre);
  AddCompileTitleLine();
  if (RunJob(job)) return true;
  // No finish message will come for a job that did not start, so the action is cleared here; left
  // set, it would keep blocking exit.
  SetPendingAction(POST_COMPILE_NONE);
  Warn(IDS_COMPILER_NOT_STARTED, this);
  return false;
}

void CMainFrame::OnCompile(wxCommandEvent& event) {
  if (!m_services || g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CommitGridEdit();
  PrepareCompilePage();
  CChildFrame* child = GetActiveChild();
  // The early returns here come before the pending action is set, so they have nothing to undo.
  if (!child || !child->SaveActiveDocument()) return;
  tagFileProp record;
  if (!m_services->GetFileProp(child->GetActiveFileID(), record)) return;
  // POST_COMPILE_NOTHING is not the same as POST_COMPILE_NONE: it marks a job as running with no
  // follow-up, and falls to the default case in OnCompileFinished.
  SetPendingAction(POST_COMPILE_NOTHING);
  // A data block is compiled under its own option; any other active unit counts as a program.
  StartCompile({record}, record.nFileType == FILE_TYPE_DB ? CMP_OPTION_DATABLOCK : CMP_OPTION_PROGRAM);
}

void CMainFrame::OnCompileAll(wxCommandEvent& event) {
  if (!m_services || g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CommitGridEdit();
  // If saving fails the compile is dropped, since the files would not match what is on the screen.
  if (!m_services->SaveAll()) return;
  SetPendingAction(POST_COMPILE_NOTHING);
  CompileAll();
}

// Compiles the whole project under whatever pending action the caller has set, so a compare and a
// plain compile share it. On failure the action is back at POST_COMPILE_NONE.
bool CMainFrame::CompileAll() {
  if (!m_services || !m_services->IsProjectOpen()) {
    SetPendingAction(POST_COMPILE_NONE);
    return false;
  }
  PrepareCompilePage();
  const std::list<tagFileProp>* list = m_services->GetFileList();
  std::vector<tagProjFileEntry> files;
  if (list) files.assign(list->begin(), list->end());
  return StartCompile(files, CMP_OPTION_PROJECT);
}

void CMainFrame::OnViewLanguage(wxCommandEvent& event) {
  if (!m_services || g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  const EnumConvertType target = event.GetId() == ID_VIEW_IL   ? CONVERT_TO_IL
                                 : event.GetId() == ID_VIEW_LD ? CONVERT_TO_LD
                                                               : CONVERT_TO_SFC;
  const int kind = GetActiveViewKind();
  // The conversion target is compared directly with the view kind, so the two numberings must
  // agree. A unit already shown in the wanted language, or a view that is not a program, is left
  // alone.
  if (kind == target || !g_fIsProgramViewKind(kind)) return;
  ConvertActiveProgram(target);
}

// Starts the conversion and returns at once with whether it started; the result is applied later
// by OnConvertFinished.
bool CMainFrame::ConvertActiveProgram(EnumConvertType type) {
  CChildFrame* child = GetActiveChild();
  if (!m_services || !child || !child->SaveActiveDocument()) return false;
  PrepareCompilePage();
  CErrorCenter::ClearMessage(PAGE_CONVERSION);  // where the converter reports
  tagFileProp record;
  const int fileId = child->GetActiveFileID();
  if (!m_services->GetFileProp(fileId, record)) return false;
  const int action = type == CONVERT_TO_IL   ? POST_COMPILE_CONVERT_IL
                     : type == CONVERT_TO_LD ? POST_COMPILE_CONVERT_LD
                                             : POST_COMPILE_CONVERT_SFC;
  // The file id is remembered because another window may be active by the time the job ends.
  SetPendingAction(action, fileId);
  CDataManageCenter* centre = m_services->GetDataManageCenter();
  // The list now published is kept so that it can be put back. The unit's own list is thus in the
  // centre only while the job is made and started.
  CLVTList* published = centre ? centre->GetLVTList() : nullptr;
  if (centre) {
    centre->SetLVTList(child->GetActiveLVTList());
    centre->SetQueryer(m_services->GetHardwareQueryer(), m_services->GetInstructionQueryer(), nullptr);
  }
  const bool started = RunJob(Jobs().MakeConverter({record}, this, type, centre));
  // The unit's table was lent for the job: its window closes when the
  // conversion is applied, and the centre must not keep the table then.
  if (centre) centre->SetLVTList(published);
  if (started) return true;
  SetPendingAction(POST_COMPILE_NONE);
  Warn(IDS_CONVERTER_NOT_STARTED, this);
  return false;
}

void CMainFrame::OnConvertFinished(CWindowMessageEvent& event) {
  // Both values are copied first, because SetPendingAction below overwrites them.
  const int action = m_nPendingAction;
  // The range test relies on the three conversion actions being consecutive, with LD lowest and
  // SFC highest.
  const int fileId = m_nConvertedFileId;
  // Only a conversion waits for this message; another job keeps its action.
  if (action < POST_COMPILE_CONVERT_LD || action > POST_COMPILE_CONVERT_SFC) return;
  SetPendingAction(POST_COMPILE_NONE);
  // A wParam other than 0 means the conversion was refused.
  if (event.GetWParam() != 0) {
    // Refused: the converter's messages say why; nothing of it may stay.
    CDataManageCenter* centre = m_services ? m_services->GetDataManageCenter() : nullptr;
    if (centre) g_fSafeDelFile(g_fConvertedUnitPath(centre->GetProjectPath(), fileId));
    return;
  }
  ApplyConversion(fileId, action);
}

// Passes a compile result to ladder views, which have view kind 1. Scope 1 addresses the active
// window alone, scope 2 the active window and those after it; other scopes do nothing.
void CMainFrame::NotifyLadderViews(int scope, long result) {
  CChildFrame* active = GetActiveChild();
  if (!active) return;
  const int activeKind = active->GetActiveViewKind();
  if (scope == 1) {
    if (activeKind != 1) return;
    active->ActivateProgramView();
    g_fSendWindowMessage(active->GetProgramView(), WM_COMPILE_FINISHED, 1, result);
    return;
  }
  if (scope != 2) return;
  // From the active window to the end of the window list.
  const int count = static_cast<int>(m_notebook->GetPageCount());
  // With five pages and the active one at index 2, pages 2, 3 and 4 are visited. If the active
  // window is not in the notebook, the index is -1 and the loop does not run.
  for (int i = m_notebook->GetPageIndex(active); i >= 0 && i < count; ++i) {
    auto* child = dynamic_cast<CChildFrame*>(m_notebook->GetPage(i));
    if (child && child->GetActiveViewKind() == 1) {
      if (child == active) child->ActivateProgramView();
      g_fSendWindowMessage(child->GetProgramView(), WM_COMPILE_FINISHED, 2, result);
    }
    // The last page has no successor; the bound keeps GetPage within range.
    auto* next = i + 1 < count ? dynamic_cast<CChildFrame*>(m_notebook->GetPage(i + 1)) : nullptr;
    if (next && next->GetActiveViewKind() == activeKind)
      g_fSendWindowMessage(active->GetProgramView(), WM_LD_RESET_MARGIN, 0, 0);
  }
}

// Ends every compile: the views are told, the cross references are saved, and then the pending
// action decides the next step. wParam is the scope for the views, and an lParam of 0 means
// success.
void CMainFrame::OnCompileFinished(CWindowMessageEvent& event) {
  const long result = event.GetLParam();
  NotifyLadderViews(event.GetWParam(), result);
  CDataManageCenter* centre = m_services ? m_services->GetDataManageCenter() : nullptr;
  if (centre) {
    CChildFrame* active = GetActiveChild();
    if (active && g_fIsProgramViewKind(active->GetActiveViewKind()))
      centre->SetLVTList(active->GetActiveLVTList());
    // The cross references are written whatever the result was, provided the project gives a path
    // for them.
    const wxString crossRef = m_services->GetFilePathOfType(FILE_TYPE_CROSSREF);
    if (CCrossRefData* data = centre->GetCrossRefData(); data && !crossRef.empty())
      data->SaveFile(crossRef);
  }
  // The action is taken and cleared before the switch, so that a follow-up which sets a new one
  // does not have it wiped afterwards.
  const int action = m_nPendingAction;
  SetPendingAction(POST_COMPILE_NONE);
  const bool compiled = result == 0;
  switch (action) {
    case POST_COMPILE_DOWNLOAD:
      // The image files of an earlier compile are not what the user has now.
      if (compiled)
        RunDownload();
      else
        Warn(IDS_COMPILE_FAILED_NO_DOWNLOAD, this);
      break;
    case POST_COMPILE_MONITOR:
      // After a failed compile monitoring does not begin, and no extra warning is shown, unlike
      // for a download.
      if (compiled) BeginMonitoring();
      break;
    case POST_COMPILE_PROGRAM_COMPARE:
      if (compiled) ValidateProgram();
      break;
    // A failed compile goes straight to closing the project; the rebuild is tried only after a
    // successful one.
    case POST_COMPILE_UPLOAD:
      // The uploaded project is rebuilt from its regenerated units, or goes.
      if (m_services && (!compiled || !m_services->RebuildFromUpload(m_bUploadedProgram)))
        m_services->CloseProject(false, true);
      break;
    default:
      break;
  }
}

// Compares at once if the compiled files are current. Otherwise it compiles the project first, and
// OnCompileFinished calls ValidateProgram when that succeeds.
void CMainFrame::OnProgramCompare(wxCommandEvent& event) {
  if (!m_services || g_fShellCommandRule(event.GetId(), GetFrameState()) != RULE_ENABLE) return;
  CommitGridEdit();
  // Saving comes before the age check, so that unsaved edits count as changes.
  if (!m_services->SaveAll()) return;
  if (!AreCompiledFilesTired()) {
    ValidateProgram();
    return;
  }
  SetPendingAction(POST_COMPILE_PROGRAM_COMPARE);
  CompileAll();
}

bool CMainFrame::AreCompiledFilesTired() {
  if (!m_services || !m_checkTools.age) return true;  // without a way to tell, compile first
  const std::list<tagFileProp>* list = m_services->GetFileList();
  std::vector<tagProjFileEntry> files;
  if (list) files.assign(list->begin(), list->end());
  // Stays 0, meaning no DBS support, when there is no data centre to ask.
  uint32_t dbs = 0;
  CDataManageCenter* centre = m_services->GetDataManageCenter();
  if (centre) centre->GetCapability("DBSSupport", &dbs);
  return m_checkTools.age->IsAnyFileTired(files, m_services->GetProjectFilePath(), dbs != 0);
}

// Returns true only for a match. The differing, missing-file and no-controller outcomes each tell
// the user in a message box.
bool CMainFrame::ValidateProgram() {
  CDataManageCenter* centre = m_services ? m_services->GetDataManageCenter() : nullptr;
  if (!centre || !m_checkTools.code) return false;
  const tagProgramCheckResult check =
      g_fCheckProgram(centre->GetProjectPath(), *m_checkTools.code, m_checkTools.controller);
  switch (check.outcome) {
    case PROGRAM_CHECK_NO_CODE_FILE:
      Warn(IDS_CODE_FILE_MISSING, this);
      return false;
    case PROGRAM_CHECK_NO_CONTROLLER:
      g_fMessageBox(CResString(mainframe_detail::IDS_NOT_AVAILABLE), MB_ICONINFORMATION, this);
      return false;
    case PROGRAM_CHECK_DIFFERENT:
      Warn(IDS_PROGRAM_DIFFERS, this);
      return false;
    case PROGRAM_CHECK_MATCH:
      ReportCommandResult(check.commandResult, IDS_COMPARE_UCODE);
      return true;
    // Any other outcome is reported through the command result, as a match is, but still counts as
    // not validated.
    default:
      ReportCommandResult(check.commandResult, IDS_COMPARE_UCODE);
      return false;
  }
}

// Turns a raw result code and the name of the operation into one message line and adds it to the
// error centre, so no box interrupts the user.
void CMainFrame::ReportCommandResult(long result, int operationTextId) {
  tagCommandResult command;
  command.nResult = result;
  command.strOperation = CResString(operationTextId);
  const tagCommandResultLine line = g_fCommandResultLine(command);
  CErrorCenter::AddMessage(line.message, line.params);
}
