/*
 * Holds the open project's file records in memory and loads and saves them as an XML project file
 * through a project queryer. A record's path is computed by GetFilePath from the project folder,
 * the record's type and, for some types, its name. Loading reads the fields, adopts the records,
 * takes the folder lock and then checks the sub-folders. Edits set m_bModified, without which
 * SaveProjectFile writes nothing. A sub-folder that is not a real directory makes the project
 * read-only, which stops saving, renaming and file removal.
 */
#include "app/project/ProjCenter.h"

#include <wx/log.h>
#include <wx/datetime.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include <sys/stat.h>

#include <array>
#include <memory>
#include <set>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/project/ProjectFrame.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/base/ProgramPaths.h"
#include "platform/datamodel/Crypter.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IQueryerCreater.h"

// CheckFolders examines these in order; Placement puts records only into POUS and DATA.
const char* const kProjectSubFolders[5] = {"POUS", "Release", "DATA", "Temp", "UpLoad"};

namespace {

constexpr const char* kPous = "POUS";
constexpr const char* kData = "DATA";
constexpr const char* kRoot = "//project";

// Lets unique_ptr give the queryer back through Release instead of delete, also on the early
// returns of load and save.
struct ReleaseProjectQueryer {
  void operator()(IProjectQueryer* q) const {
    if (q) q->Release();
  }
};
using ProjectQueryerPtr = std::unique_ptr<IProjectQueryer, ReleaseProjectQueryer>;

bool IsProgram(const tagFileProp& f) { return f.nProgType >= PROG_TYPE_MAIN && f.nProgType <= PROG_TYPE_INT; }

wxString Now() { return wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S"); }

// Sub-folder and file name of a record; empty name when the record has no file.
std::pair<const char*, wxString> Placement(const tagFileProp& f) {
  if (IsProgram(f)) {
    switch (f.nFileType) {
      case FILE_TYPE_IL: return {kPous, f.strName + ".IL"};
      case FILE_TYPE_LD: return {kPous, f.strName + ".LD"};
      case FILE_TYPE_SFC: return {kPous, f.strName + ".SFC"};
      // A program of another type gets its bare name, which is why MakeUniqueProgName also looks
      // for a file without extension.
      default: return {kPous, f.strName};
    }
  }
  switch (f.nFileType) {
    case FILE_TYPE_GVT: return {kPous, CResString(62181)};
    case FILE_TYPE_DB: return {kData, CResString(62182)};
    case FILE_TYPE_SYSBLOCK: return {kData, CResString(62183)};
    case FILE_TYPE_MONITOR: return {kData, f.strName + ".CMT"};
    case FILE_TYPE_CROSSREF:
    case FILE_TYPE_USAGE: return {kData, CResString(62184)};
    case FILE_TYPE_DRIVE: return {kPous, CResString(62803)};
    case FILE_TYPE_TRAJECTORY: return {kData, f.strName};
    // The empty name makes GetFilePath return an empty path.
    default: return {kData, wxString()};
  }
}

// Renaming one of these records changes its path. The others have a file name from the resources,
// whatever strName holds.
bool UsesRecordName(const tagFileProp& f) {
  return IsProgram(f) || f.nFileType == FILE_TYPE_MONITOR || f.nFileType == FILE_TYPE_TRAJECTORY;
}

}  // namespace

wxString g_fJoinPath(const wxString& folder, const wxString& name) {
  if (folder.empty()) return name;
  if (folder.EndsWith(wxFILE_SEP_PATH)) return folder + name;
  return folder + wxFILE_SEP_PATH + name;
}

// Returns the name as it is spelled on disk: asked for "MAIN.LD", it finds "main.ld" where the
// file system tells them apart. An exact match wins; with no match the requested name comes back,
// so that a new file can be created under it.
wxString g_fFindNameIgnoringCase(const wxString& folder, const wxString& name) {
  if (wxFileName::Exists(g_fJoinPath(folder, name))) return name;
  wxDir dir;
  wxLogNull quiet;  // an unreadable folder simply has no match
  if (!wxDir::Exists(folder) || !dir.Open(folder)) return name;
  wxString entry;
  for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
       more = dir.GetNext(&entry)) {
    if (entry.CmpNoCase(name) == 0) return entry;
  }
  return name;
}

CProjCenter::~CProjCenter() { Close(); }

// "/home/p/a.sfr" gives "/home/p". A path without separator gives an empty folder, with which
// GetFilePath returns no path and Lock fails.
wxString CProjCenter::GetProjectFolder() const {
  const int slash = m_strProjectFile.Find(wxFILE_SEP_PATH, true);
  if (slash == wxNOT_FOUND) return wxString();
  return m_strProjectFile.Left(slash);
}

// Empty when there is no project folder, the type has no file or the name is refused. A path that
// is returned need not exist on disk yet.
wxString CProjCenter::GetFilePath(const tagFileProp& record) const {
  const wxString folder = GetProjectFolder();
  if (folder.empty()) return wxString();
  const auto [sub, name] = Placement(record);
  // A record name that forms the file name must be a safe file name itself.
  if (UsesRecordName(record) && !g_fIsSafeFileName(record.strName)) return wxString();
  if (name.empty() || !g_fIsSafeFileName(name)) return wxString();
  const wxString subFolder = g_fJoinPath(folder, sub);
  return g_fJoinPath(subFolder, g_fFindNameIgnoringCase(subFolder, name));
}

void CProjCenter::SetProjectInfo(const wxString& model, const wxString& description,
                                 const wxString& hardwareFile, int defaultEditor,
                                 IHardwareQueryer* hardware) {
  m_strModel = model;
  m_strDescription = description;
  m_strHardwareFile = hardwareFile;
  m_nDefaultEditor = defaultEditor;
  // Without a hardware queryer the previous CPU version stays.
  if (hardware) hardware->GetCPUVersion(&m_strCPUVersion);
  m_bModified = true;
}

void CProjCenter::SetProjectFilePath(const wxString& path) {
  // The new path must be in place first, because the folder check and the refreshed record paths
  // both derive from it. The folder lock does not move here but at the next Lock call, which
  // SaveProjectFile makes.
  m_strProjectFile = path;
  CheckFolders(false);
  RefreshFilePath();
  m_bModified = true;
}

// Only a record with neither path nor type is left alone. The others are computed anew and may end
// up empty.
void CProjCenter::RefreshFilePath() {
  for (tagFileProp& f : m_files)
    if (!f.strPath.empty() || f.nFileType != FILE_TYPE_NONE) f.strPath = GetFilePath(f);
}

tagFileProp* CProjCenter::Find(int id) {
  for (tagFileProp& f : m_files)
    if (f.nId == id) return &f;
  return nullptr;
}

const tagFileProp* CProjCenter::Find(int id) const {
  for (const tagFileProp& f : m_files)
    if (f.nId == id) return &f;
  return nullptr;
}

bool CProjCenter::HasFileOnDisk(const char* subFolder, const wxString& fileName) const {
  const wxString folder = GetProjectFolder();
  if (folder.empty()) return false;
  const wxString sub = g_fJoinPath(folder, subFolder);
  // The lookup returns the requested name when nothing matches, so Exists then decides correctly
  // that there is no such file.
  return wxFileName::Exists(g_fJoinPath(sub, g_fFindNameIgnoringCase(sub, fileName)));
}

// A name whose file is on disk is taken too: a file left out of the list at
// load (or put there by hand) must never be overwritten by a new empty unit.
wxString CProjCenter::MakeUniqueProgName(const wxString& base) const {
  // Numbers are tried from 1 upwards: with base "Sub" and SUB1 taken, the result is SUB2. The
  // result is in upper case.
  for (int n = 1;; ++n) {
    const wxString candidate = (base + wxString::Format("%d", n)).Upper();
    bool used = false;
    for (const tagFileProp& f : m_files)
      if (IsProgram(f) && f.strName.Upper() == candidate) used = true;
    // The extensions of all program languages count, so a name used by an .IL file is not given to
    // an .LD unit either.
    for (const char* ext : {"", ".IL", ".LD", ".SFC"})
      if (!used && HasFileOnDisk(kPous, candidate + ext)) used = true;
    if (!used) return candidate;
  }
}

// Unlike a program name, the result keeps the case of the base; only the comparison ignores it.
wxString CProjCenter::MakeUniqueMonitorName(const wxString& base) const {
  for (int n = 1;; ++n) {
    const wxString candidate = base + wxString::Format("%d", n);
    bool used = false;
    for (const tagFileProp& f : m_files)
      if (f.nFileType == FILE_TYPE_MONITOR && f.strName.Upper() == candidate.Upper()) used = true;
    if (!used && HasFileOnDisk(kData, candidate + ".CMT")) used = true;
    if (!used) return candidate;
  }
}

// Subroutine numbers come from two ranges of 64: 0..63 for ordinary units and 257..320 for wizard
// ones. The lowest free number is taken, so with 0, 1 and 3 in use the answer is 2, and with 257
// in use the wizard answer is 258. Gives -1 when the range is full.
int CProjCenter::AllocProgNumber(bool wizard) const {
  std::array<bool, 64> ordinary{}, wizardUsed{};
  for (const tagFileProp& f : m_files) {
    if (f.nProgType != PROG_TYPE_SUB) continue;
    if (f.nNumber >= 0 && f.nNumber <= 63) ordinary[f.nNumber] = true;
    if (f.nNumber >= 257 && f.nNumber <= 320) wizardUsed[f.nNumber - 257] = true;
  }
  const auto& used = wizard ? wizardUsed : ordinary;
  for (int i = 0; i < 64; ++i)
    if (!used[i]) return wizard ? 257 + i : i;
  return -1;
}

// Adds a record and returns its id, or 0 when no id is left; real ids start at 1. It creates no
// file on disk. Only the main program and subroutines get a number, the others keep -1.
int CProjCenter::NewFileProp(int fileType, int role, bool wizard) {
  // The last id handed out is kMaxFileId - 1. The counter then stands at kMaxFileId, the highest
  // value LoadProjectFile accepts.
  if (m_nNextFileId >= kMaxFileId) return 0;  // ids used up: the file would not load again
  tagFileProp f;
  f.nId = m_nNextFileId++;
  f.nFileType = fileType;
  f.nProgType = role;
  f.nNumber = -1;
  f.strCreateTime = f.strModifyTime = Now();
  switch (role) {
    case PROG_TYPE_MAIN:
      f.nNumber = 0;
      f.strName = CResString(62178);
      break;
    case PROG_TYPE_SUB:
      // The count stops at the limit because LoadProjectFile refuses a larger one. It does not
      // shrink when a unit is removed and plays no part in choosing the name.
      if (m_nSubCount < kMaxFileId) ++m_nSubCount;
      f.nNumber = AllocProgNumber(wizard);
      f.strName = MakeUniqueProgName(CResString(62179));
      break;
    case PROG_TYPE_INT:
      if (m_nIntCount < kMaxFileId) ++m_nIntCount;
      f.strName = MakeUniqueProgName(CResString(62180));
      break;
    default:
      switch (fileType) {
        case FILE_TYPE_GVT: f.strName = CResString(62190); break;
        case FILE_TYPE_DB: f.strName = CResString(62186); break;
        case FILE_TYPE_SYSBLOCK: f.strName = CResString(62187); break;
        case FILE_TYPE_MONITOR: f.strName = MakeUniqueMonitorName(CResString(62834)); break;
        case FILE_TYPE_CROSSREF: f.strName = CResString(62188); break;
        case FILE_TYPE_DRIVE: f.strName = CResString(62802); break;
        case FILE_TYPE_USAGE: f.strName = CResString(62837); break;
        case FILE_TYPE_TRAJECTORY: f.strName = CResString(63277); break;
        default: break;
      }
  }
  // Must follow the naming above, since the file name of programs and monitor tables is built from
  // strName.
  f.strPath = GetFilePath(f);
  m_files.push_back(f);
  m_bModified = true;
  return f.nId;
}

// Takes a copy and tells only whether it was added, not the new id. With keepNumber the caller's
// number stays, even if another record has it.
bool CProjCenter::AddFileProp(tagFileProp record, bool keepNumber) {
  if (m_nNextFileId >= kMaxFileId) return false;
  if (!keepNumber) {
    record.nNumber = AllocProgNumber(false);
    // Refused before an id is drawn, so a failure leaves the counter and the list as they were.
    if (record.nNumber < 0) return false;
  }
  record.nId = m_nNextFileId++;
  record.strPath = GetFilePath(record);
  m_files.push_back(record);
  m_bModified = true;
  return true;
}

bool CProjCenter::GetFileProp(int id, tagFileProp& record) const {
  const tagFileProp* f = Find(id);
  if (!f) return false;
  record = *f;
  return true;
}

void CProjCenter::UpdateFileProp(int id, const tagFileProp& record, bool markModified) {
  tagFileProp* f = Find(id);
  if (!f) return;
  *f = record;
  // The caller's copy may carry another id; the entry keeps its own, or later lookups would miss
  // it. The path is taken over as given, not computed.
  f->nId = id;
  if (markModified) m_bModified = true;
}

// Matches the exact case and looks at all records, programs and tables alike; the first match
// wins. HasFileName does the same search without regard to case.
bool CProjCenter::FindFileByName(const wxString& name, tagFileProp& record) const {
  for (const tagFileProp& f : m_files)
    if (f.strName == name) {
      record = f;
      return true;
    }
  return false;
}

bool CProjCenter::HasFileName(const wxString& name) const {
  for (const tagFileProp& f : m_files)
    if (f.strName.CmpNoCase(name) == 0) return true;
  return false;
}

bool CProjCenter::HasFileNameUpper(const wxString& name) const {
  const wxString upper = name.Upper();
  for (const tagFileProp& f : m_files)
    if (f.strName.Upper() == upper) return true;
  return false;
}

bool CProjCenter::FindProgramByNameNoCase(const wxString& name, tagFileProp& record) const {
  const wxString upper = name.Upper();
  // Restricted to programs, so a table of the same name is passed over.
  for (const tagFileProp& f : m_files)
    if (IsProgram(f) && f.strName.Upper() == upper) {
      record = f;
      return true;
    }
  return false;
}

wxString CProjCenter::GetFilePathById(int id) {
  tagFileProp* f = Find(id);
  if (!f) return wxString();
  const wxString path = GetFilePath(*f);
  // The result can differ from the stored path when the file's spelling on disk has changed. The
  // record is then corrected, and the project counts as modified.
  if (path != f->strPath) {
    f->strPath = path;
    m_bModified = true;
  }
  return path;
}

// A record without a path stays without one. Otherwise the project is marked modified even when
// the path comes out the same.
wxString CProjCenter::RefreshFilePathById(int id) {
  tagFileProp* f = Find(id);
  if (!f || f->strPath.empty()) return wxString();
  f->strPath = GetFilePath(*f);
  m_bModified = true;
  return f->strPath;
}

// Changes the record only. The file on disk keeps its name, so a caller that wants to move it
// needs the old path before this call.
wxString CProjCenter::RenameFile(int id, const wxString& newName) {
  tagFileProp* f = Find(id);
  if (!f || m_bReadOnly) return wxString();
  f->strName = newName;
  f->strPath = GetFilePath(*f);
  m_bModified = true;
  return f->strPath;
}

// Takes the record out of the list and leaves its file on disk, unlike RemoveFile. It also works
// while the project is read-only.
void CProjCenter::DropFileProp(int id) {
  const auto before = m_files.size();
  m_files.remove_if([id](const tagFileProp& f) { return f.nId == id; });
  if (m_files.size() != before) m_bModified = true;
}

void CProjCenter::RemoveFile(int id) {
  if (m_bReadOnly) return;  // its folders may lead outside the project
  for (auto it = m_files.begin(); it != m_files.end(); ++it) {
    if (it->nId != id) continue;
    // Copied because erase destroys the record, while the path is still needed for the comparison
    // and the deletion.
    const wxString path = it->strPath;
    m_files.erase(it);
    m_bModified = true;
    // Cross reference and element usage share one file: it stays while the other needs it.
    bool shared = false;
    // Runs after the erase, otherwise the record would find itself and its file would never be
    // deleted.
    for (const tagFileProp& f : m_files)
      if (f.strPath == path) shared = true;
    if (!path.empty() && !shared) g_fSafeDelFile(path);  // a failing delete is ignored
    return;
  }
}

// A path shared by the cross reference and the element usage appears twice.
void CProjCenter::GetFilePathList(wxArrayString& list) const {
  for (const tagFileProp& f : m_files)
    if (!f.strPath.empty()) list.Add(f.strPath);
}

void CProjCenter::GetFileNameList(wxArrayString& list) const {
  for (const tagFileProp& f : m_files)
    if (!f.strName.empty()) list.Add(f.strName);
}

// Appends to the list without clearing it: eight records, or ten with the subroutine and
// interrupt. An unknown default editor returns false before anything is added.
bool CProjCenter::CreateDefaultFileList(bool withSubAndInterrupt) {
  int mainType;
  switch (m_nDefaultEditor) {
    case 0: mainType = FILE_TYPE_LD; break;
    case 1: mainType = FILE_TYPE_IL; break;
    case 2: mainType = FILE_TYPE_SFC; break;
    default: return false;
  }
  NewFileProp(mainType, PROG_TYPE_MAIN);
  if (withSubAndInterrupt) {
    // An SFC project gets its subroutine and interrupt as LD units; the other editors use the main
    // program's type.
    const int unitType = mainType == FILE_TYPE_SFC ? FILE_TYPE_LD : mainType;
    NewFileProp(unitType, PROG_TYPE_SUB);
    NewFileProp(unitType, PROG_TYPE_INT);
  }
  for (int type : {FILE_TYPE_GVT, FILE_TYPE_MONITOR, FILE_TYPE_DB, FILE_TYPE_SYSBLOCK,
                   FILE_TYPE_CROSSREF, FILE_TYPE_USAGE, FILE_TYPE_DRIVE})
    NewFileProp(type, PROG_TYPE_NONE);
  m_bModified = true;
  return true;
}

// Unsaved work can sit in three places: the project itself, the data centre and the open
// documents. The last two may be absent.
bool CProjCenter::IsModified() const {
  return m_bModified || (m_dataCenter && m_dataCenter->IsModified()) ||
         (m_frame && m_frame->HasModifiedDocuments());
}

CProjectLock::Result CProjCenter::Lock() {
  const wxString folder = GetProjectFolder();
  if (folder.empty()) return CProjectLock::Result::Failed;
  // Asking again for the folder already held succeeds without touching the lock, so load and each
  // save can call this freely.
  if (m_lock.IsLocked() && m_lock.GetFolder() == folder) return CProjectLock::Result::Locked;
  return m_lock.Lock(folder);
}

// Saves nothing: unsaved changes to the records are lost here. The destructor calls it too, so the
// lock does not outlive the object.
void CProjCenter::Close() {
  m_files.clear();
  m_lock.Unlock();
}

// One write bit of owner, group or others is enough to count as writable: mode 0444 is read-only,
// 0464 is not. A file that does not exist yet is not read-only, so a first save can go ahead.
bool CProjCenter::IsProjectFileReadOnly() const {
  struct stat st {};
  // The mode bits decide, as for the data files: root may write anywhere.
  return !m_strProjectFile.empty() && ::stat(m_strProjectFile.utf8_string().c_str(), &st) == 0 &&
         (st.st_mode & 0222) == 0;
}

// The whole document is built in the queryer before the lock is taken and the file written.
// m_bModified is cleared only at the end, so after a failure the next call tries again.
bool CProjCenter::SaveProjectFile() {
  if (!m_bModified) return true;
  if (m_bReadOnly) {
    m_lastError = GetReadOnlyMessage();
    return false;
  }
  if (IsProjectFileReadOnly()) {
    m_lastError = wxString::Format(CResString(63109), m_strProjectFile);
    return false;
  }
  IProjectQueryer* raw = nullptr;
  if (!IQueryerCreater().CreateProjectQueryer(wxString(), raw) || !raw) return false;
  ProjectQueryerPtr q(raw);

  std::vector<tagProjFileEntry> stored;
  for (const tagFileProp& f : m_files) {
    tagProjFileEntry e = f;
    // Stored relative to its sub-folder.
    e.strPath = f.strPath.AfterLast(wxFILE_SEP_PATH);
    stored.push_back(e);
  }
  // The chain stops at the first failing step, and the root has to exist before the values are
  // added under it. The element names must stay spelled exactly as LoadProjectFile reads them,
  // "Capbility" and "ZRDModal" included. MaxFileID holds the next free id, not the highest one in
  // use.
  const bool written =
      q->AddDeclaration("xml", "version='1.0' encoding='UTF-16'") &&
      q->AddRootElement("project", "") && q->AddInteger(kRoot, "Version", kProjectFileVersion) &&
      q->AddText(kRoot, "ProjectDesc", m_strDescription) &&
      q->AddInteger(kRoot, "DefaultEditor", m_nDefaultEditor) &&
      q->AddText(kRoot, "ZRDModal", m_strModel) && q->AddText(kRoot, "CPUVersion", m_strCPUVersion) &&
      q->AddInteger(kRoot, "Capbility", m_nCapability) &&
      q->AddInteger(kRoot, "MaxFileID", m_nNextFileId) &&
      q->AddInteger(kRoot, "MaxSubID", m_nSubCount) && q->AddInteger(kRoot, "MaxIntID", m_nIntCount) &&
      q->AddText(kRoot, "HardwareFile", m_strHardwareFile.AfterLast(wxFILE_SEP_PATH)) &&
      q->WriteFileList(kRoot, stored);
  if (!written) {
    m_lastError = q->GetLastError();
    return false;
  }
  // The lock is on the folder, so it stays through the replacement of the file.
  // After a move to another folder it moves along before anything is written.
  if (Lock() != CProjectLock::Result::Locked) {
    m_lastError = CResString(63818);
    return false;
  }
  if (!q->SaveToFile(m_strProjectFile)) {
    m_lastError = q->GetLastError();
    return false;
  }
  m_bModified = false;
  return true;
}

// Members are overwritten while reading, so after a false result the object may hold part of the
// new project and must not be used as a loaded one.
bool CProjCenter::LoadProjectFile(const wxString& path, int* version) {
  m_strProjectFile = path;
  IProjectQueryer* raw = nullptr;
  if (!IQueryerCreater().CreateProjectQueryer(path, raw, &m_lastError) || !raw) {
    if (!m_lastError.empty()) g_fMessageBox(m_lastError, MB_ICONWARNING);
    return false;
  }
  ProjectQueryerPtr q(raw);

  wxString versionText;
  long readVersion = 0;
  // A missing, empty or non-numeric version ends the load without a message.
  if (!q->ReadText("//project/Version", &versionText) || versionText.empty() ||
      !versionText.ToLong(&readVersion))
    return false;
  if (readVersion > kProjectFileVersion) {
    g_fMessageBox(CResString(62203), MB_ICONWARNING);
    return false;
  }
  // These three versions load only after the user agrees; a version above kProjectFileVersion has
  // already been refused.
  if (readVersion == 10 || readVersion == 20 || readVersion == 23) {
    if (g_fMessageBoxYesNo(wxString::Format(CResString(62817), path), MB_ICONQUESTION) != IDYES)
      return false;
  }
  // A refused read says why (a bad value names the file); an empty model does not.
  const auto refuse = [&] {
    m_lastError = q->GetLastError();
    if (!m_lastError.empty()) g_fMessageBox(m_lastError, MB_ICONWARNING);
    return false;
  };
  wxString hardwareName;
  // The first read that fails ends the chain. Model and CPU version must also be non-empty, while
  // an empty description or hardware name passes if its read succeeds.
  if (!q->ReadText("//project/ProjectDesc", &m_strDescription) ||
      !q->ReadInteger("//project/DefaultEditor", &m_nDefaultEditor) ||
      !q->ReadText("//project/ZRDModal", &m_strModel) || m_strModel.empty() ||
      !q->ReadText("//project/CPUVersion", &m_strCPUVersion) || m_strCPUVersion.empty() ||
      !q->ReadInteger("//project/Capbility", &m_nCapability) ||
      !q->ReadInteger("//project/MaxFileID", &m_nNextFileId) ||
      !q->ReadInteger("//project/MaxSubID", &m_nSubCount) ||
      !q->ReadInteger("//project/MaxIntID", &m_nIntCount) ||
      !q->ReadText("//project/HardwareFile", &hardwareName))
    return refuse();
  // Ids and counts only grow; near the integer limit they would wrap.
  const std::pair<const char*, int> counters[] = {
      {"MaxFileID", m_nNextFileId}, {"MaxSubID", m_nSubCount}, {"MaxIntID", m_nIntCount}};
  for (const auto& [name, value] : counters) {
    if (value < 0 || value > kMaxFileId) {
      m_lastError = wxString::Format(CResString(64122), value, wxString(name), kMaxFileId);
      g_fMessageBox(m_lastError, MB_ICONWARNING);
      return false;
    }
  }
  // Id 0 is kept free: NewFileProp returns it for failure, and AdoptLoadedFiles refuses ids below
  // 1.
  if (m_nNextFileId < 1) m_nNextFileId = 1;
  // Only ever a name: it selects among the listed model libraries.
  m_strHardwareFile = g_fGetConfigPath() + hardwareName;

  std::vector<tagProjFileEntry> stored;
  if (!q->ReadFileList("//project/file", &stored)) return refuse();
  q.reset();
  if (!AdoptLoadedFiles(std::list<tagFileProp>(stored.begin(), stored.end()))) return false;

  if (Lock() != CProjectLock::Result::Locked) return false;
  // Comes after the adoption, so skipped records or a raised id counter do not make a freshly
  // loaded project count as modified.
  m_bModified = false;
  CheckFolders(true);
  if (version) *version = static_cast<int>(readVersion);
  return true;
}

// Starts from a writable state, so a later call lifts the read-only mark once the folders are in
// order. It stops at the first folder that fails and names only that one.
void CProjCenter::CheckFolders(bool tell) {
  m_bReadOnly = false;
  m_strUnsafeFolder.clear();
  const wxString folder = GetProjectFolder();
  for (const char* sub : kProjectSubFolders) {
    struct stat st {};
    // A missing folder is made later as a real one; a link or a file in its
    // place would lead saves and deletions elsewhere.
    if (::lstat(g_fJoinPath(folder, sub).utf8_string().c_str(), &st) != 0) continue;
    // lstat does not follow links, so a link to a directory fails this test as a plain file does.
    if (S_ISDIR(st.st_mode)) continue;
    m_bReadOnly = true;
    m_strUnsafeFolder = sub;
    if (tell) g_fMessageBox(GetReadOnlyMessage(), MB_ICONWARNING);
    return;
  }
}

// True means that the caller has to stop; the user has then been told why.
bool CProjCenter::RefuseWhenReadOnly() const {
  if (m_bReadOnly) g_fMessageBox(GetReadOnlyMessage(), MB_ICONWARNING);
  return m_bReadOnly;
}

bool CProjCenter::RefuseWhenProjectFileReadOnly() const {
  // The folder check comes first and returns at once, so the user sees one message even when both
  // reasons apply.
  if (RefuseWhenReadOnly()) return true;
  if (!IsProjectFileReadOnly()) return false;
  g_fMessageBox(wxString::Format(CResString(63109), m_strProjectFile), MB_ICONWARNING);
  return true;
}

wxString CProjCenter::GetReadOnlyMessage() const {
  return m_bReadOnly ? wxString::Format(CResString(64123), m_strUnsafeFolder) : wxString();
}

// Works record by record: a refused one is reported and left out while the rest still load, and
// the result is true even then. m_strProjectFile must be set beforehand, because GetFilePath needs
// the project folder.
bool CProjCenter::AdoptLoadedFiles(std::list<tagFileProp> files) {
  m_files.clear();
  std::set<int> ids;
  for (tagFileProp& f : files) {
    const wxString label = f.strName.empty() ? f.strPath : f.strName;
    // The upper bound is exclusive because the counter is raised to the id plus one, which may not
    // exceed kMaxFileId.
    if (f.nId < 1 || f.nId >= kMaxFileId) {
      g_fMessageBox(wxString::Format(CResString(64121), label, f.nId, kMaxFileId - 1), MB_ICONWARNING);
      continue;
    }
    // Two records on one id would act on each other's file (removing one
    // deletes the other's); the first keeps it.
    if (!ids.insert(f.nId).second) {
      g_fMessageBox(wxString::Format(CResString(64120), label, f.nId), MB_ICONWARNING);
      continue;
    }
    if (!f.strPath.empty()) {
      // The stored path is only accepted as a plain file name; the path in
      // memory is always computed from the project's own layout.
      const wxString stored = f.strPath;
      const bool plainName = g_fIsSafeFileName(stored) && stored.Find('/') == wxNOT_FOUND;
      // The stored name only has to pass the check; the file name itself comes from type and
      // record name. An LD program MAIN stored as "x.LD" gets POUS/MAIN.LD.
      f.strPath = plainName ? GetFilePath(f) : wxString();
      if (f.strPath.empty()) {
        g_fMessageBox(wxString::Format(CResString(64101), stored), MB_ICONWARNING);
        continue;
      }
      int crypted = CCrypter::IsCrypted(f.strPath);
      // The flag follows the file on disk and replaces the value read from the project file.
      f.bEncrypted = crypted != 0;
    }
    // Ids are never reused, even when the stored counter lags behind.
    if (f.nId >= m_nNextFileId) m_nNextFileId = f.nId + 1;
    m_files.push_back(f);
  }
  return true;
}
