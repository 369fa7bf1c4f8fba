// The main window: menu bar from menu 128 of the current language, seven
// toolbars, the docking panes (project manager, instruction tree, output
// window) around one notebook of child windows, the status bar with its nine
// panes. It routes every command explicitly: active view, its document,
// the frame, then the application.
#pragma once
#include <wx/aui/aui.h>
#include <wx/frame.h>
#include <wx/timer.h>

#include <map>
#include <memory>

#include "app/childframe/WorkspaceView.h"
#include "app/docbase/DocumentHost.h"
#include "app/project/ProjectFrame.h"
#include "app/startup/MainFrameAccess.h"
#include "mainframe/CommandRules.h"
#include "mainframe/MonitorCycle.h"
#include "mainframe/PostCompileAction.h"
#include "mainframe/ProgramCheck.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/link/GDIItems.h"
#include "platform/datamodel/link/LinkRecords.h"
#include "platform/datamodel/monitor/ForceTable.h"
#include "platform/datamodel/monitor/MonitElemBuffer.h"
#include "platform/link/CommandResultLine.h"
#include "platform/link/LinkTypes.h"
#include "platform/base/FileRoutines.h"

#include <functional>

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxAuiToolBar;
class wxChoice;
class wxDocManager;
class wxStatusBar;
class CChildFrame;
class COutputMessageEvent;
class CMDIDocBase;
class COutputBar;
class CWindowMessageEvent;
class ICompileJobMaker;
class CWorkspaceBar;
class CFindReplaceDlg;
class CWindowMessageEvent;
class CInstructionBar;
struct tagElemBatchContext;
struct CMenuNode;

constexpr int IDR_MAINFRAME = 128;

class CAppServices;

class CMainFrame : public wxFrame,
                   public IMainFrameAccess,
                   public IDocumentHost,
                   public IChildFrameHost,
                   public IProjectFrame {
 public:
  explicit CMainFrame(wxDocManager* manager);
  ~CMainFrame() override;

  // Rebuilds the menu bar from the current resources: the menu of the
  // active document's template, or 128.
  void ReloadMenuBar();
  // The menu id the active child asks for (128 without one, or when its
  // template's menu does not exist).
  int GetActiveMenuId() const;
  int GetShownMenuId() const { return m_nMenuId; }
  // Shows the active child's menu when it differs from the one shown.
  void UpdateMenuForActiveChild();

  // IMainFrameAccess
  bool IsBusy() const override { return m_nPendingAction != POST_COMPILE_NONE || m_bMonitoring; }
  void RefreshRecentMenu() override;
  wxFrame* GetFrame() override { return this; }

  // IDocumentHost
  bool GetFileInfo(int fileId, tagDocFileInfo* info) override;
  wxString GetFileDisplayName(int fileId) override;
  bool IsMonitoring() override { return m_bMonitoring; }
  bool IsOnlineEditing() override { return m_bOnlineEditing; }
  bool IsActionPending() override { return m_nPendingAction != POST_COMPILE_NONE; }
  void RenumberWizardProgram(int fileId) override;
  wxWindow* GetMainWindow() override { return this; }
  CForceTable* GetForceTable() override;
  bool IsConverting() const override { return m_bConverting; }
  CFindReplaceDlg* GetFindReplaceDlg() override { return m_findDlg.get(); }
  // Nothing without an active child; otherwise the sheet's window is made
  // on first use and shown on the page.
  void ShowFindReplace(int page) override;
  // The active document changed (or none is left): the sheet follows its
  // lock, or closes.
  void OnActiveDocChanged();

  // IChildFrameHost
  CChildFrame* CreateChildFrame(CWorkspaceView* view, bool programLayout) override;
  void DestroyChildFrame(CChildFrame* frame) override;
  void ActivateChildFrame(CChildFrame* frame) override;
  void RefreshChildTitle(CChildFrame* frame) override;

  // IProjectFrame
  void RefreshProjectView() override;
  // The project closes: its question about changes came first, so every
  // window goes without another one (a Cancel there would keep a window of
  // a closed project).
  void CloseAllDocuments() override;
  void ClearProjectPanes() override;
  void ResetLink() override { ResetLinkForModel(); }
  void RefreshTitle() override { UpdateTitle(); }
  wxDocument* ActivateChildByFileId(int fileId) override;
  wxDocument* OpenDocument(int fileId, int fileType, const wxString& path,
                           const wxString& title) override;
  void GoToPositionInActiveView(int a, int b, int c, int d) override;
  wxDocument* OpenUntitledDocument(int fileType, const wxString& title, const char* icon) override;
  void CloseDocument(int fileId) override;
  bool UpdateDocumentPaths() override;
  void RefreshDocumentName(int fileId, const wxString& newPath) override;
  bool SaveAllModified() override;
  bool HasModifiedDocuments() const override;
  bool IsOnlineBusy() const override { return m_bMonitoring || m_bOnlineEditing; }
  void SetSocketInfo(const tagSocketInfo& endpoint) override { m_socketInfo = endpoint; }
  const tagSocketInfo& GetSocketInfo() const { return m_socketInfo; }

  // The application's services (the program's application by default);
  // tests hand in their own.
  void SetServices(CAppServices* services);
  CAppServices* GetServices() const override { return m_services; }

  // State of the controller operations (set by them; tests set it too).
  void SetMonitoring(bool on) { m_bMonitoring = on; }
  // The flag alone, without a controller command (tests).
  void SetOnlineEditingFlag(bool on) { m_bOnlineEditing = on; }
  void SetConverting(bool on) { m_bConverting = on; }
  // The action run when the compiler library reports (EnumPostCompileAction)
  // and, for a conversion, the unit being converted.
  void SetPendingAction(int action, int convertedFileId = -1);
  int GetPendingAction() const { return m_nPendingAction; }
  int GetConvertedFileId() const { return m_nConvertedFileId; }

  // Compile and conversion. The jobs come from the compiler library unless
  // a maker is set (not owned; null restores the library).
  void SetCompileJobMaker(ICompileJobMaker* maker) { m_jobMaker = maker; }
  // Whole-project compile; the pending action is already set. False when
  // no job started (the action is then cleared and the user told).
  bool CompileAll();
  bool ConvertActiveProgram(EnumConvertType type);
  // Commits an open cell edit of every grid table before saving, compiling
  // or closing, so what was typed is not lost.
  void CommitGridEdit();

  // Compares the compiled program with the controller's; true when they
  // agree. The tools are not owned; the program's own by default.
  void SetProgramCheckTools(const tagProgramCheckTools& tools) { m_checkTools = tools; }
  bool ValidateProgram();
  // One line on the communication page for a controller command's result.
  void ReportCommandResult(long result, int operationTextId);
  // The project's path (empty when none); the title follows it.
  void SetProjectPath(const wxString& path);
  const wxString& GetProjectPath() const { return m_strProjectPath; }
  // File records the documents read; the project installs the lookup.
  using FileInfoLookup = std::function<bool(int, tagDocFileInfo*)>;
  void SetFileInfoLookup(FileInfoLookup lookup) { m_fileLookup = std::move(lookup); }

  // Accessors of the documents and views.
  int IsOverwriteMode() const override { return m_nOverwriteMode; }
  int ToggleOverwriteMode() override;
  CGDIItems* GetGDIItems() override { return &m_gdiItems; }
  void ShowOutputBar(bool show);
  // False also for a pane not made yet: hidden panes and bars are made when
  // first shown.
  bool IsPaneShown(int paneId);
  wxAuiManager& GetAuiManager() { return m_aui; }
  wxAuiNotebook* GetChildNotebook() const { return m_notebook; }
  // Null until the output pane is first shown or receives a line.
  COutputBar* GetOutputBar() const { return m_outputBar; }

  // Monitoring cycle (MainFrameMonitoring.cpp): the timers' work, which
  // tests run tick by tick.
  CMonitorCycle& GetMonitorCycle() { return *m_monitorCycle; }
  void StartMonitoring();
  void StopMonitoring();
  // The controller's monitor password; false stops the start.
  bool CheckMonitorPassword();
  // Recent projects and the like: disabled while monitoring or an action is pending.
  void DisableWhenBusy(wxUpdateUIEvent& event);
  // Whether the run-state poll (timer 3) runs.
  bool IsRunStatePolling() const { return m_bRunStatePolling; }

  // Online editing (MainFrameOnlineEdit.cpp). Enters or leaves the mode,
  // telling the controller where the model needs it.
  void SetOnlineEditing(bool on);
  void Solidify();
  // The active document and the find sheet follow the online-editing flag.
  void PropagateOnlineEditMode();
  // Make sure the controller runs (asking first).
  bool EnsurePLCRunning();

  // Element monitoring (MainFrameMonitor.cpp).
  void AddToElementMonitor(const wxString& name, int dataType) override;
  CMonitElemBuffer* GetMonitorBuffer() const { return m_monitorBuffer.get(); }
  // The model, forced elements and global variables element checks read.
  tagElemBatchContext GetElemBatchContext();
  CWorkspaceBar* GetWorkspaceBar() const { return m_workspaceBar; }
  // Null for a toolbar not made yet.
  wxAuiToolBar* GetToolbar(int controlId) const;
  // The zoom box of the zoom toolbar; null until that bar is made.
  wxChoice* GetZoomBox() const { return m_zoomBox; }
  bool IsZoomBoxFocused() const { return m_bZoomBoxFocused; }

  CChildFrame* GetActiveChild() const;
  CMDIDocBase* GetActiveDocument() const;
  int GetActiveViewKind() const;
  bool FocusActiveChild();
  CChildFrame* FindChildByFileId(int fileId) const;
  CMDIDocBase* FindDocByFileId(int fileId) const;
  bool SaveDocIfModified(int fileId);
  // The record names of the open IL, LD and SFC units, the active one first;
  // only the active one with `activeOnly`.
  void GetOpenProgramNames(wxArrayString& names, bool activeOnly);
  // Find in project: the program files of a scope (all, open, active).
  std::vector<wxString> GetProgramPathsToSearch(int scope);
  // Close All (asking for each changed window), keeping the active one with `holdCurrent`.
  void CloseAllDocuments(bool holdCurrent);
  void CloseWithoutQuestion(CMDIDocBase* doc);
  // The user closes a window: a changed document asks once (Yes, No,
  // Cancel); false when the user kept it.
  bool CloseAskingOnce(CMDIDocBase* doc);
  void BroadcastMonitorMode(int mode);
  void InvalidateLDLayouts(int how) override;
  void RelayoutLDViews() override;
  void DropInstruction(const wxString& text, int x, int y);
  bool CanDropInstruction(const wxString& text, int x, int y);
  void InsertInstruction(const wxString& text);
  // The instruction tree follows the active document's language; it is
  // refilled only when that changes, or when `force` is set.
  void SyncInstructionTree(bool force = false);
  CInstructionBar* GetInstructionBar() const { return m_instructionBar; }
  // Help on an instruction (its contents for an empty keyword).
  void ShowHelpKeyword(const wxString& keyword) override;
  // Forced elements: the value dialog, unforce all, read all (MainFrameForced.cpp).
  void ShowElemValueDialog(int mode, const CSoftAddrMap* elements) override;
  void ReadAllForced() override;
  void UnforceAll() override;
  // Link state placeholder until the link code: the status panes' texts.
  void SetStatusPaneText(int paneId, const wxString& text) override;
  wxString GetStatusPaneText(int paneId) const;

  // The state the command rules read.
  tagFrameState GetFrameState() const;
  // The serial link dialog (command 33169; the tree's "Serial Port Configuration").
  void ShowSerialConfig() override;
  // The network and USB link dialogs (commands 33166 and 33175; the tree's nodes).
  void ShowSocketConfig() override;
  void ShowUsbConfig() override;
  // A link chosen in those dialogs: applied, stored and shown in the panes.
  void ApplyNetworkLink(int linkCode, const tagSocketInfo& socket);
  void ApplyUsbLink(const tagUsbInfo& usb);
  class CLinkSettingsCommands* GetLinkSettings() const { return m_linkSettings.get(); }

  // ---- Link state and controller commands (MainFrameLink.cpp, MainFrameController.cpp)
  // One output line on the communication page for a controller command's result.
  void ReportCommandResult(const tagCommandResult& result);
  void ReportCommandResult(long result, const wxString& operation);
  int GetProtocol() const { return m_nProtocol; }
  int GetLinkCode() const { return m_nLinkCode; }
  int GetLinkInterface() const { return m_nInterface; }
  const tagSerialInfo& GetSerialInfo() const { return m_serialInfo; }
  void SetSerialInfo(const tagSerialInfo& info) { m_serialInfo = info; }
  const tagModbusSerialInfo& GetModbusInfo() const { return m_modbusInfo; }
  void SetModbusInfo(const tagModbusSerialInfo& info) { m_modbusInfo = info; }
  const tagUsbInfo& GetUsbInfo() const { return m_usbInfo; }
  // Selects protocol and link code (the link dialogs and tests).
  void SetLink(int protocol, int linkCode);
  // Stores the chosen link code ("CommunicaterProtocal") and writes the
  // settings store at once, as the link ini file is.
  void StoreLinkCode(int linkCode);
  // Start-up: the stored link is configured, opened once and closed again.
  void SetUpLink();
  bool ReadSocketIni(tagSocketInfo* info) const;
  bool WriteSocketIni(const tagSocketInfo& info) const;
  // Closes the link; on the series without a network port a network link
  // falls back to the serial Modbus link.
  void ResetLinkForModel();
  // Pane 1: the connect state in its colour.
  void ShowConnectState(int textId);
  wxColour GetConnectStateColour() const;
  // Pane 1 during a modem call: the modem picture and "MODEM connected";
  // emptied, picture and all, when the call ends.
  void ShowModemState(bool connected);
  const class CStatusStateCtrl* GetConnectStateCtrl() const { return m_connectCtrl; }
  // Pane 6: the run state with its picture (0 hides it).
  void ShowRunState(int textId);
  bool IsPLCStopped() const { return m_bPLCStopped; }
  // Make sure the controller is stopped (asking first when `ask`).
  bool EnsurePLCStopped(bool ask);
  // FALSE (with warning 62864) under Modbus unless the project's model
  // carries the menu capability word.
  bool IsCommandAllowedOnModbus();
  // The confirmation code the user retypes before destructive commands;
  // tests and the dialog replace it.
  using ConfirmationCheck = std::function<bool(int kind)>;
  void SetConfirmationCheck(ConfirmationCheck check) { m_confirmationCheck = std::move(check); }
  // Baud probe: the last result and the last rate tried.
  long ProbePLCBaud(int* rate);
  bool PromptCardDownloadPassword();
  bool PromptCardUploadPassword();
  // The card password prompt; tests and the password dialog replace it.
  // Returns false when the user cancels.
  using PasswordPrompt = std::function<bool(const wxString& kindName, wxString* password)>;
  void SetPasswordPrompt(PasswordPrompt prompt) { m_passwordPrompt = std::move(prompt); }

  // Deletes the stored pane layout (the next start uses the default one).
  static void ResetStoredLayout();

  // ---- Update check, firmware and the model (MainFrameUpdate.cpp)
  // Moves the open project to another controller model (command 33104 and
  // a double-click on the model's pane).
  void ChangePLCType();
  class CUpdateCheck& GetUpdateCheck();
  // What starts the downloaded set-up program: quitting first, then starting
  // it (tests read the argument vector instead).
  void SetQuitAndStart(std::function<void(const std::vector<wxString>&)> quitAndStart) {
    m_quitAndStart = std::move(quitAndStart);
  }
  // Deletes the files of a pattern, returning how many could not be deleted
  // (g_fDeleteFiles; tests replace it).
  void SetReleaseCleaner(std::function<int(const wxString&)> cleaner) { m_releaseCleaner = std::move(cleaner); }

 protected:
  bool TryBefore(wxEvent& event) override;

 private:
  void CreateMenuAndBars();
  void CreateToolbars();
  // `labels`: the menu texts of the commands (tool tips, drawn images).
  wxAuiToolBar* CreateToolbar(int controlId, const std::map<int, wxString>& labels);
  void CreateStatusPanes();
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;
  void CreatePanes();
  void CreateOutputPane();
  // Makes a pane that is made on first show; false when there is no such pane.
  bool MakePane(int paneId);
  void RestoreLayout();
  void SaveLayout();
  // The window's place and size, kept apart from the pane layout, which a
  // language change resets.
  void RestorePlacement();
  void SavePlacement();
  void ApplyPaneCaptions();
  void LoadForceBitmaps();
  void UpdateTitle();
  // The overwrite pane and the zoom box follow the active view and the zoom.
  void RefreshIndicators();

  void OnClose(wxCloseEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnExit(wxCommandEvent& event);
  void OnRecent(wxCommandEvent& event);
  void OnUpdateRecent(wxUpdateUIEvent& event);
  void OnTogglePane(wxCommandEvent& event);
  void OnUpdateTogglePane(wxUpdateUIEvent& event);
  void OnHideOutput(wxCommandEvent& event);
  void OnToggleToolbar(wxCommandEvent& event);
  void OnUpdateToggleToolbar(wxUpdateUIEvent& event);
  void OnResetLayout(wxCommandEvent& event);
  void OnZoom(wxCommandEvent& event);
  void OnUpdateZoom(wxUpdateUIEvent& event);
  void OnSymbolAddressing(wxCommandEvent& event);
  void OnUpdateSymbolAddressing(wxUpdateUIEvent& event);
  void OnFindInProject(wxCommandEvent& event);
  void OnToggleOverwrite(wxCommandEvent& event);
  void OnSaveAll(wxCommandEvent& event);
  void OnProjectCommand(wxCommandEvent& event);
  void OnProgramLibrary(wxCommandEvent& event);
  void OnSaveDocument(wxCommandEvent& event);
  void OnCloseDocumentCmd(wxCommandEvent& event);
  void OnCloseAll(wxCommandEvent& event);
  void OnAppLook(wxCommandEvent& event);
  void OnUpdateAppLook(wxUpdateUIEvent& event);
  void OnUpdateShellCommand(wxUpdateUIEvent& event);
  void OnUpdateFileSave(wxUpdateUIEvent& event);
  void OnIdle(wxIdleEvent& event);
  void OnOutputMessage(COutputMessageEvent& event);
  void OnPendingFeature(wxCommandEvent& event);
  void OnNotebookPageChanged(wxAuiNotebookEvent& event);
  void OnNotebookPageClose(wxAuiNotebookEvent& event);
  void OnNotebookTabMenu(wxAuiNotebookEvent& event);
  void OnStatusDoubleClick(wxMouseEvent& event);
  void BindUpdateCommands();
  void OnCheckUpdate(wxCommandEvent& event);
  void OnFirmwareUpdate(wxCommandEvent& event);
  void OnFindRequest(CWindowMessageEvent& event);
  // Controller transfers (MainFrameOnline.cpp).
  void BindOnlineCommands();
  void OnDownload(wxCommandEvent& event);
  void OnUpload(wxCommandEvent& event);
  void OnPLCInfo(wxCommandEvent& event);
  void OnPLCClock(wxCommandEvent& event);
  void OnDataBlockFromRAM(wxCommandEvent& event);
  void OnSetPassword(wxCommandEvent& event);
  void OnSetCardPassword(wxCommandEvent& event);

  // Compile, conversion and the pending actions (MainFrameCompile.cpp).
  void BindCompileCommands();
  void OnCompile(wxCommandEvent& event);
  void OnCompileAll(wxCommandEvent& event);
  void OnViewLanguage(wxCommandEvent& event);
  void OnProgramCompare(wxCommandEvent& event);
  void OnCompileFinished(CWindowMessageEvent& event);
  void OnConvertFinished(CWindowMessageEvent& event);
  ICompileJobMaker& Jobs();
  // Shows the output pane with an empty compile page.
  void PrepareCompilePage();
  void AddCompileTitleLine();
  // Starts a compile; false (action cleared, user told) when none started.
  bool StartCompile(const std::vector<tagProjFileEntry>& files, EnumCmpOption option);
  // Runs a job; false when it did not start. The job is freed either way.
  static bool RunJob(ICompileExecuter* job);
  void NotifyLadderViews(int scope, long result);
  // Monitoring and online editing (MainFrameMonitoring.cpp, MainFrameOnlineEdit.cpp).
  void BindMonitorCommands();
  void OnMonitor(wxCommandEvent& event);
  void OnOnlineEdit(wxCommandEvent& event);
  void OnMonitorFailed(CWindowMessageEvent& event);
  void OnScanTime(CWindowMessageEvent& event);
  void OnPLCStateChanged(CWindowMessageEvent& event);
  // Timer 3 runs while monitoring or online editing.
  void StartRunStatePoll();
  void StopRunStatePoll();
  // Pane 6 from the controller's state, read now; false when unread.
  void ShowRunStateNow();
  // The model's InOutOnline word is non-zero: the controller is told.
  bool HasOnlineEditCommands() const;
  // Asks 62858 (or 62859 when the controller stopped) and solidifies on Yes.
  void AskSolidify(int questionId);
  // Online editing ends because the controller no longer runs.
  void LeaveOnlineEditingStopped();
  // The download from its options dialog on (MainFrameOnline.cpp); the
  // monitoring start once it exists.
  void RunDownload();
  // Pending action 7: the checks, then the start (MainFrameMonitoring.cpp).
  void BeginMonitoring();
  // A source is newer than the compiled files (or that cannot be told).
  bool AreCompiledFilesTired();
  // Moves a finished conversion into the project (MainFrameConversion.cpp).
  bool ApplyConversion(int fileId, int action);

  // Link state and controller commands.
  void BindLinkCommands();
  // The link no longer posts to this window.
  void ReleaseLink();
  void OnLinkStatus(CWindowMessageEvent& event);
  void OnCloseLink(CWindowMessageEvent& event);
  void OnSimConnectResult(CWindowMessageEvent& event);
  void OnUpdateControllerCommand(wxUpdateUIEvent& event);
  void OnRun(wxCommandEvent& event);
  void OnStop(wxCommandEvent& event);
  void OnReset(wxCommandEvent& event);
  void OnClearCommand(wxCommandEvent& event);
  void OnSingleCommand(wxCommandEvent& event);
  void OnReadPLCBaud(wxCommandEvent& event);
  void OnClosePort(wxCommandEvent& event);
  void OnClearLocalPassword(wxCommandEvent& event);
  void OnCardSave(wxCommandEvent& event);
  void OnCardLoad(wxCommandEvent& event);
  void OnCardFormat(wxCommandEvent& event);
  bool PromptCardPassword(int command, int kind, int kindNameId, int operationId);
  // The card password check of a card transfer; false stops it.
  bool CheckCardPassword(int command, int kind, int passwordNameId, int operationId);
  bool ConfirmByCode(int kind);
  void PlaceStatusControls();
  wxString LinkAddressText() const;

  wxDocManager* m_docManager;
  std::unique_ptr<CFindReplaceDlg> m_findDlg;
  std::unique_ptr<class CLinkSettingsCommands> m_linkSettings;  // serial link and modem commands
  wxAuiManager m_aui;
  wxAuiNotebook* m_notebook = nullptr;
  COutputBar* m_outputBar = nullptr;
  // Element monitoring: the controller's forced elements and the watch list.
  std::unique_ptr<CForceTable> m_forceTable = std::make_unique<CForceTable>();
  std::unique_ptr<CMonitElemBuffer> m_monitorBuffer = std::make_unique<CMonitElemBuffer>();
  void InstallElemMonPane();
  void InstallElemMonTableHooks();
  std::unique_ptr<class CFrameMonitorSite> m_monitorSite;
  std::unique_ptr<CMonitorCycle> m_monitorCycle;
  // Waiting link calls keep this window painting (installed for the frame's life).
  std::unique_ptr<class CScopedLinkWaiter> m_linkWaiter;
  bool m_bModemInPane = false;  // pane 1 shows the modem call
  wxTimer m_watchReadTimer;
  wxTimer m_watchShowTimer;
  wxTimer m_runStateTimer;
  wxTimer m_scanTimeTimer;
  bool m_bRunStatePolling = false;
  void OnElemWriteResult(CWindowMessageEvent& event);
  CWorkspaceBar* m_workspaceBar = nullptr;
  CInstructionBar* m_instructionBar = nullptr;
  std::map<int, wxAuiToolBar*> m_toolbars;
  // The stored layout of panes not made yet, by command id, kept until they
  // are made and written back with the layout.
  std::map<int, wxString> m_storedPaneLayout;
  // The last place and size while neither maximized nor minimized.
  wxRect m_normalRect;
  wxChoice* m_zoomBox = nullptr;
  FileInfoLookup m_fileLookup;
  CAppServices* m_services = nullptr;
  CGDIItems m_gdiItems;
  tagSerialInfo m_serialInfo;
  tagModbusSerialInfo m_modbusInfo;
  tagUsbInfo m_usbInfo;
  tagSocketInfo m_socketInfo;
  wxString m_strProjectPath;
  int m_nProtocol = 0;   // EnumProtocalType
  int m_nLinkCode = 0;   // EnumLinkCode
  int m_nInterface = 0;  // 0 real controller, 4 simulated
  bool m_bPLCStopped = true;
  bool m_bQuestionOpen = false;
  class CStatusStateCtrl* m_connectCtrl = nullptr;
  class CStatusStateCtrl* m_runCtrl = nullptr;
  ConfirmationCheck m_confirmationCheck;
  PasswordPrompt m_passwordPrompt;

  int m_nOverwriteMode = 1;
  int m_nMenuId = 128;  // the menu bar shown
  std::unique_ptr<CMenuNode> m_menuTree;  // what the menu bar shows
  int m_nPendingAction = POST_COMPILE_NONE;
  bool m_bUploadedProgram = false;  // the upload being rebuilt brought the program block
  int m_nConvertedFileId = -1;
  ICompileJobMaker* m_jobMaker = nullptr;
  tagProgramCheckTools m_checkTools = g_fProgramCheckTools();
  bool m_bMonitoring = false;
  bool m_bOnlineEditing = false;
  bool m_bConverting = false;
  bool m_bRouting = false;  // guards the explicit routing against re-entry
  bool m_bZoomBoxFocused = false;  // the zoom box has the keyboard focus

  std::unique_ptr<class CUpdateCheck> m_updateCheck;
  std::function<void(const std::vector<wxString>&)> m_quitAndStart;
  std::function<int(const wxString&)> m_releaseCleaner = g_fDeleteFiles;

  wxMenu* m_recentMenu = nullptr;  // the menu that holds the recent entries
  int m_recentPosition = -1;       // where the entries start in it
  wxString m_recentPlaceholder;    // label shown while the list is empty
};
