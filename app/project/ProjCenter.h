// The open project: its settings, its file records, the project file (".sfr")
// that stores both, the folder layout, naming and numbering of new program
// units, the lock that keeps the project to one program instance, and the
// modified state.
//
// Paths in memory are always computed from the project folder, the record's
// sub-folder and a name that is a safe file name; the paths stored in the
// project file are never joined to anything.
#pragma once
#include <wx/string.h>

#include <list>

#include "app/project/FileProp.h"
#include "app/project/ProjectLock.h"

class CDataManageCenter;
class IHardwareQueryer;
class IProjectFrame;

constexpr int kProjectFileVersion = 236;
// Highest "MaxFileID", "MaxSubID" and "MaxIntID" a project file may hold;
// file ids lie below it, and the counters never pass it, so what is saved
// always loads again. Far beyond any real project, far below overflow.
constexpr int kMaxFileId = 1000000;
constexpr const char* kProjectFileExt = ".sfr";

class CProjCenter {
 public:
  CProjCenter() = default;
  virtual ~CProjCenter();
  CProjCenter(const CProjCenter&) = delete;
  CProjCenter& operator=(const CProjCenter&) = delete;

  // Writes the project file when modified; true when nothing needed writing.
  // A read-only project file is refused and stays as it is.
  bool SaveProjectFile();
  // The project file exists without any write permission bit.
  bool IsProjectFileReadOnly() const;
  // Reads the project file at `path` (which becomes the project file path).
  // Asks before accepting an old version; refuses a newer one.
  bool LoadProjectFile(const wxString& path, int* version);
  const wxString& GetLastError() const { return m_lastError; }

  void SetProjectInfo(const wxString& model, const wxString& description,
                      const wxString& hardwareFile, int defaultEditor,
                      IHardwareQueryer* hardware);
  int GetDefaultEditor() const { return m_nDefaultEditor; }
  const wxString& GetDescription() const { return m_strDescription; }
  const wxString& GetModel() const { return m_strModel; }
  const wxString& GetCPUVersion() const { return m_strCPUVersion; }
  const wxString& GetHardwareFile() const { return m_strHardwareFile; }
  int GetCapability() const { return m_nCapability; }
  int GetNextFileId() const { return m_nNextFileId; }
  int GetSubProgCount() const { return m_nSubCount; }
  int GetIntProgCount() const { return m_nIntCount; }

  const wxString& GetProjectFilePath() const { return m_strProjectFile; }
  // The folder of the project file (no trailing separator); empty without one.
  wxString GetProjectFolder() const;
  // Sets the path and recomputes every record's path; marks modified.
  void SetProjectFilePath(const wxString& path);

  // The new record's id; 0 (nothing added) once ids reach kMaxFileId.
  int NewFileProp(int fileType, int role, bool wizard = false);
  bool AddFileProp(tagFileProp record, bool keepNumber);
  bool GetFileProp(int id, tagFileProp& record) const;
  void UpdateFileProp(int id, const tagFileProp& record, bool markModified);
  bool FindFileByName(const wxString& name, tagFileProp& record) const;
  bool HasFileName(const wxString& name) const;
  bool HasFileNameUpper(const wxString& name) const;
  // The program unit (main, subprogram or interrupt) whose name equals
  // `name` ignoring letter case; tables never match.
  bool FindProgramByNameNoCase(const wxString& name, tagFileProp& record) const;
  wxString GetFilePathById(int id);
  wxString RefreshFilePathById(int id);
  wxString RenameFile(int id, const wxString& newName);
  void RemoveFile(int id);
  // Takes a record out and leaves the disk alone (its file could not be made).
  void DropFileProp(int id);
  void GetFilePathList(wxArrayString& list) const;
  void GetFileNameList(wxArrayString& list) const;
  const std::list<tagFileProp>& GetFileList() const { return m_files; }

  // Lowest free subprogram number: 0..63, or 257..320 for wizard units; -1 when none.
  int AllocProgNumber(bool wizard) const;
  bool CreateDefaultFileList(bool withSubAndInterrupt);

  // The path a record has in this project; empty when its name cannot form
  // a path inside the project folder. An existing file whose name differs
  // only in letter case is found and used.
  wxString GetFilePath(const tagFileProp& record) const;

  // True when the project, the data centre or an open document changed.
  bool IsModified() const;
  void SetModified(bool modified) { m_bModified = modified; }
  // Where IsModified also looks (not owned; either may be null).
  void SetModifiedSources(const CDataManageCenter* dataCenter, const IProjectFrame* frame) {
    m_dataCenter = dataCenter;
    m_frame = frame;
  }

  // Locks the project folder. InUse when another instance holds the project.
  CProjectLock::Result Lock();
  bool Unlock() { return m_lock.Unlock(); }
  bool IsLocked() const { return m_lock.IsLocked(); }
  void Close();

  // A project whose sub-folders are not real folders inside its folder (a
  // symbolic link, a file) is read-only: saving the project file, renaming
  // and removing are refused, since they would act outside the project.
  bool IsReadOnly() const { return m_bReadOnly; }
  // Why the project is read-only; empty when it is not.
  wxString GetReadOnlyMessage() const;
  // For commands that would write: true, after telling the user why, when
  // the project is read-only.
  bool RefuseWhenReadOnly() const;
  // For changes of the file list that reach the disk at once (adding,
  // renaming, deleting a unit): true, after telling the user, when the
  // project file cannot be written to record them.
  bool RefuseWhenProjectFileReadOnly() const;

  wxString MakeUniqueProgName(const wxString& base) const;
  wxString MakeUniqueMonitorName(const wxString& base) const;

 private:
  void RefreshFilePath();
  tagFileProp* Find(int id);
  const tagFileProp* Find(int id) const;
  bool AdoptLoadedFiles(std::list<tagFileProp> files);
  void CheckFolders(bool tell);
  bool HasFileOnDisk(const char* subFolder, const wxString& fileName) const;

  int m_nDefaultEditor = 0;
  wxString m_strDescription;
  wxString m_strModel;
  wxString m_strCPUVersion;
  int m_nCapability = 0;
  int m_nNextFileId = 1;
  int m_nSubCount = 0;
  int m_nIntCount = 0;
  wxString m_strProjectFile;
  bool m_bModified = false;
  wxString m_strHardwareFile;
  std::list<tagFileProp> m_files;
  CProjectLock m_lock;
  bool m_bReadOnly = false;
  wxString m_strUnsafeFolder;

  const CDataManageCenter* m_dataCenter = nullptr;
  const IProjectFrame* m_frame = nullptr;
  wxString m_lastError;
};

// Sub-folders of a project folder.
extern const char* const kProjectSubFolders[5];  // POUS, Release, DATA, Temp, UpLoad
// Joins folder and name with the path separator.
wxString g_fJoinPath(const wxString& folder, const wxString& name);
// The existing entry of `folder` whose name equals `name` ignoring letter
// case (the exact name first); `name` itself when there is none.
wxString g_fFindNameIgnoringCase(const wxString& folder, const wxString& name);
