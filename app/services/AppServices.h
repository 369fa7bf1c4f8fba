// What the application holds for every subsystem while a project is open: the
// project centre, the data centre, the model's queryer pair, the keyword
// list, the instruction names and the monitoring-table menu map; besides, the
// update information of the whole run. The application object derives from
// this class, so tests use the services without a running application.
#pragma once
#include <wx/arrstr.h>
#include <wx/string.h>

#include <array>
#include <list>
#include <memory>
#include <utility>

#include "app/project/FileProp.h"

class CBaseData;
class CMDIDocBase;
class ICompileExecuter;
class CDataManageCenter;
class CKeyWord;
struct tagProjectTablePaths;
class CProjCenter;
class CRecentProjectList;
class IHardwareQueryer;
class IInstructionQueryer;
class IProjectFrame;
class wxDocument;
class wxMenu;
struct tagSocketInfo;

constexpr int kMonitorMenuFirstCommand = 33074;  // .. 33081
constexpr int kMonitorMenuEntries = 8;
constexpr int kOwnFileDocType = 0xFFFF;

class CAppServices {
 public:
  CAppServices();
  virtual ~CAppServices();
  CAppServices(const CAppServices&) = delete;
  CAppServices& operator=(const CAppServices&) = delete;

  // Where the project code reaches the main frame and the recent list (not owned).
  void SetProjectFrame(IProjectFrame* frame) { m_frame = frame; }
  IProjectFrame* GetProjectFrame() const { return m_frame; }
  // The serial link dialog of the frame (nothing without one).
  void ShowSerialConfig();
  // The socket and USB link dialogs of the frame (nothing without one).
  void ShowSocketConfig();
  void ShowUsbConfig();
  void SetRecentList(CRecentProjectList* recent) { m_recent = recent; }
  CRecentProjectList* GetRecentList() const { return m_recent; }

  // Project and file list.
  bool IsProjectOpen() const { return m_project != nullptr; }
  CProjCenter* GetProjCenter() const { return m_project.get(); }
  CDataManageCenter* GetDataManageCenter() const { return m_dataCenter.get(); }
  const std::list<tagFileProp>* GetFileList() const;
  bool GetFileProp(int id, tagFileProp& record) const;
  bool FindFileIdByPath(const wxString& path, int* id) const;
  bool GetFilePathById(int id, wxString* path) const;
  wxString GetFilePathOfType(int fileType) const;
  wxString GetProjectFilePath() const;
  wxString GetProjectFileName() const;
  bool GetPLCModel(wxString* model) const;
  wxString GetHardwareFile() const;
  wxString GetFileDisplayName(int id) const;
  void GetProgramCounts(int* subs, int* ints, int* maxSubs, int* maxInts) const;
  int CountMonitorTables() const;
  // The program role of a unit (0 main, 1 subprogram, 2 interrupt; 3 for data
  // files and unknown ids) and its icon resource (359, 360, 361; 0 for none).
  int GetProgIcon(int id, int* iconId) const;
  // Gives the document the path of its file record when that is not empty.
  void UpdateDocPathName(CMDIDocBase* document) const;
  bool SaveProjectFile();
  void SetProjectModified(bool modified);
  // Loads the project tables into the data centre; false (the data centre
  // names the file) when one could not be read.
  bool LoadProjectData();
  // The files of the project tables as the file list has them now.
  tagProjectTablePaths GetTablePaths() const;
  // A new, empty data object of a file type; null for types without one.
  std::unique_ptr<CBaseData> CreateDataObject(int fileType) const;

  // Model services.
  bool CreateModelQueryers(const wxString& hardwareFile);
  void ReleaseModelQueryers();
  IHardwareQueryer* GetHardwareQueryer() const { return m_hardware; }
  IInstructionQueryer* GetInstructionQueryer() const { return m_instructions; }
  void* GetCommLinkedQueryer() const { return nullptr; }
  bool LoadInstructionNames();
  const wxArrayString& GetInstructionNames() const { return m_instructionNames; }
  CKeyWord* GetKeyWord();
  // The project's line checkers, created on first request and bound to the
  // current queryers (released with them); null without a data centre.
  ICompileExecuter* GetILVerifier();
  ICompileExecuter* GetDBVerifier();

  // Monitoring-table menu: at most 8 tables, commands 33074.. (caller owns the menu).
  wxMenu* BuildMonitorTableMenu();
  int GetMonitorMenuFileId(int command) const;
  // Appends an element row to the monitoring table of a menu command
  // (33074..): its file is loaded, extended and saved. False for a command
  // without a table, or when the file cannot be read or written (it stays).
  bool AddToMonitorTable(int command, const wxString& element, int dataType);

  // Update information.
  void SetUpdateInfo(const wxString& newest, const wxString& setupUrl, const wxArrayString& lines);
  const wxString& GetNewestVersion() const { return m_newestVersion; }
  const wxString& GetSetupUrl() const { return m_setupUrl; }
  void FindUpdateEntry(const wxString& key, wxString* field, wxString* rest) const;
  static int CompareVersion(const wxString& a, const wxString& b);

  // Project commands.
  bool NewProject(int mode, const wxString& model, int editorCode);
  wxDocument* PromptOpenProject();
  // True when the project opened completely (its main program may still
  // have no window). False when it did not open, and also when the model's
  // instruction names could not be read (the project then stays open).
  // OpenProject's document result is the main program's.
  bool OpenProjectPath(const wxString& path);
  // While set, opening a project leaves its main unit closed: the start-up
  // opens it once the window is up.
  void SetMainUnitOpenedLater(bool later) { m_bMainUnitLater = later; }
  wxDocument* OpenProject(const wxString& path);
  bool SaveAll();
  bool SaveProject(bool saveAs);
  bool SaveModifiedProject();
  void CloseProject(bool keepLink, bool clearOutput);
  // After an upload: the units and tables regenerated into the Temp folder
  // take their places in the project, which is reloaded, shown and saved;
  // `programBlock` moves the uploaded code image into Release as well.
  bool RebuildFromUpload(bool programBlock);

  // Project file operations.
  wxDocument* OpenProjectFile(int fileId, int docType = kOwnFileDocType);
  bool GotoPosition(const wxString& path, int a, int b, int c, int d);
  void RenewCrossRefTable();
  int AddProjectFile(int role, int fileType, bool open);
  void CreateDefaultDataFiles();
  void RemoveProjectFile(int fileId);
  // Runs the system block sheet on a node's pages; false without a record.
  bool OpenSystemBlock(int startNode);
  // Instruction wizards (app/wizardhost/): Tool > Instruction Wizard, and
  // changing a generated positioning subprogram through its wizard (true
  // when the unit was written again).
  int RunInstructionWizard();
  bool ModifyPOSProgram(const tagFileProp& record);
  // The computer's network endpoint for the controller, handed to the frame.
  void SetSocketInfo(const tagSocketInfo& endpoint);

  // Used by the project commands: the project objects come and go together.
  void AttachProject(std::unique_ptr<CProjCenter> project,
                     std::unique_ptr<CDataManageCenter> dataCenter);
  void DetachProject();
  void ClearInstructionNames() { m_instructionNames.clear(); }

 private:
  bool m_bMainUnitLater = false;
  IProjectFrame* m_frame = nullptr;
  CRecentProjectList* m_recent = nullptr;
  std::unique_ptr<CProjCenter> m_project;
  std::unique_ptr<CDataManageCenter> m_dataCenter;
  IHardwareQueryer* m_hardware = nullptr;
  IInstructionQueryer* m_instructions = nullptr;
  std::unique_ptr<CKeyWord> m_keyWord;
  ICompileExecuter* m_ilVerifier = nullptr;
  ICompileExecuter* m_dbVerifier = nullptr;
  void ReleaseVerifiers();
  wxArrayString m_instructionNames;
  std::array<std::pair<int, int>, kMonitorMenuEntries> m_monitorMenu{};
  wxString m_newestVersion;
  wxString m_setupUrl;
  wxArrayString m_updateLines;
};

// The help topic of a dialog: some dialogs share their parent's topic.
int g_fDialogHelpTopic(int dialogId);

// Appends the pieces of `text` between separators (one piece without any).
void g_fSplitString(const wxString& text, const wxString& separator, wxArrayString& list);
