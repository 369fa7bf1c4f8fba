/*
 * Keeps the objects of the open project and answers the questions other code asks about them. Most
 * lookups walk the project's file list and give an empty, zero or false result when no project is
 * attached. The hardware and instruction queryers are held apart from the project: they are passed
 * on to the data centre, and the line checkers are built lazily on top of both. Because of these
 * links, replacing the queryers also drops the checkers and the keyword list, which are created
 * again at the next request. Calls that need a window go to the frame, if one is set.
 */
#include "app/services/AppServices.h"
#include "app/docbase/MDIDocBase.h"

#include <wx/app.h>

#include <wx/menu.h>

#include <cstdlib>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/base/FileTypes.h"
#include "platform/base/XmlSettings.h"
#include "platform/datamodel/DBData.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/KeyWord.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/ladder/LDData.h"
#include "platform/datamodel/monitor/ElemMonData.h"
#include "platform/datamodel/sfc/SFCData.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/GVTTable.h"
#include "platform/datamodel/tables/LinkedData.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/IQueryerCreater.h"

namespace {
constexpr int kKeywordSetting = 292;
constexpr int kKeywordLoadFailed = 63220;
}  // namespace

// Each slot pairs a fixed command, 33074 up to 33081, with a file id; id 0 marks a slot without a
// table.
CAppServices::CAppServices() {
  for (int i = 0; i < kMonitorMenuEntries; ++i) m_monitorMenu[i] = {kMonitorMenuFirstCommand + i, 0};
}

CAppServices::~CAppServices() {
  DetachProject();
  ReleaseModelQueryers();
}

// The project is given plain pointers to the data centre and the frame, so the frame has to be set
// before this call: SetProjectFrame does not pass a later one on to the project.
void CAppServices::AttachProject(std::unique_ptr<CProjCenter> project,
                                 std::unique_ptr<CDataManageCenter> dataCenter) {
  m_project = std::move(project);
  m_dataCenter = std::move(dataCenter);
  if (m_project) m_project->SetModifiedSources(m_dataCenter.get(), m_frame);
}

void CAppServices::DetachProject() {
  // Close runs while the data centre still exists, since the project was given a pointer to it.
  // For the same reason the project is destroyed first.
  if (m_project) m_project->Close();
  m_project.reset();
  m_dataCenter.reset();
}

const std::list<tagFileProp>* CAppServices::GetFileList() const {
  return m_project ? &m_project->GetFileList() : nullptr;
}

bool CAppServices::GetFileProp(int id, tagFileProp& record) const {
  return m_project && m_project->GetFileProp(id, record);
}

// Paths are compared exactly, letter case included. The id is written only when a record matches.
bool CAppServices::FindFileIdByPath(const wxString& path, int* id) const {
  if (!m_project) return false;
  for (const tagFileProp& f : m_project->GetFileList())
    if (f.strPath == path) {
      *id = f.nId;
      return true;
    }
  return false;
}

bool CAppServices::GetFilePathById(int id, wxString* path) const {
  tagFileProp f;
  if (!GetFileProp(id, f)) return false;
  *path = f.strPath;
  return true;
}

// The first record of the type in list order decides. An empty result means either no project or
// no such record.
wxString CAppServices::GetFilePathOfType(int fileType) const {
  if (!m_project) return wxString();
  for (const tagFileProp& f : m_project->GetFileList())
    if (f.nFileType == fileType) return f.strPath;
  return wxString();
}

wxString CAppServices::GetProjectFilePath() const {
  return m_project ? m_project->GetProjectFilePath() : wxString();
}

wxString CAppServices::GetProjectFileName() const {
  return m_project ? m_project->GetProjectFilePath().AfterLast(wxFILE_SEP_PATH) : wxString();
}

bool CAppServices::GetPLCModel(wxString* model) const {
  if (!m_project) return false;
  *model = m_project->GetModel();
  return true;
}

wxString CAppServices::GetHardwareFile() const {
  return m_project ? m_project->GetHardwareFile() : wxString();
}

// Five table types take their name from the resources whatever the record says; the others show
// the stored name, and an unknown id gives an empty one.
wxString CAppServices::GetFileDisplayName(int id) const {
  tagFileProp f;
  if (!GetFileProp(id, f)) return wxString();
  // Fixed tables show their name in the current language.
  switch (f.nFileType) {
    case FILE_TYPE_GVT: return CResString(62190);
    case FILE_TYPE_DB: return CResString(62186);
    case FILE_TYPE_CROSSREF: return CResString(62188);
    case FILE_TYPE_DRIVE: return CResString(62802);
    case FILE_TYPE_USAGE: return CResString(62837);
    default: return f.strName;
  }
}

// Main programs and data files count in neither total. The limits 64 and 0 stand when no hardware
// queryer is loaded; otherwise the queryer is asked to fill them in.
void CAppServices::GetProgramCounts(int* subs, int* ints, int* maxSubs, int* maxInts) const {
  *subs = *ints = 0;
  if (m_project)
    for (const tagFileProp& f : m_project->GetFileList()) {
      if (f.nProgType == PROG_TYPE_SUB) ++*subs;
      if (f.nProgType == PROG_TYPE_INT) ++*ints;
    }
  *maxSubs = 64;
  *maxInts = 0;
  if (m_hardware) {
    m_hardware->GetMaxSubProgCount(maxSubs);
    m_hardware->GetMaxIntProgCount(maxInts);
  }
}

int CAppServices::CountMonitorTables() const {
  int count = 0;
  if (m_project)
    for (const tagFileProp& f : m_project->GetFileList())
      if (f.nFileType == FILE_TYPE_MONITOR) ++count;
  return count;
}

bool CAppServices::SaveProjectFile() {
  if (!m_project || !m_project->SaveProjectFile()) return false;
  // The view is refreshed only after a successful save.
  if (m_frame) m_frame->RefreshProjectView();
  return true;
}

void CAppServices::SetProjectModified(bool modified) {
  if (m_project) m_project->SetModified(modified);
}

tagProjectTablePaths CAppServices::GetTablePaths() const {
  return {GetFilePathOfType(FILE_TYPE_GVT), GetFilePathOfType(FILE_TYPE_CROSSREF),
          GetFilePathOfType(FILE_TYPE_SYSBLOCK), GetFilePathOfType(FILE_TYPE_DRIVE)};
}

bool CAppServices::LoadProjectData() {
  if (!m_dataCenter) return false;
  // The paths are read from the file list at each call, so records changed just before, as in an
  // upload rebuild, are taken into account. A table without a record is passed on as an empty
  // path.
  const tagProjectTablePaths paths = GetTablePaths();
  return m_dataCenter->LoadAll(paths.strGVT, paths.strCrossRef, paths.strSysBlock, paths.strDrive);
}

std::unique_ptr<CBaseData> CAppServices::CreateDataObject(int fileType) const {
  switch (fileType) {
    case FILE_TYPE_IL: return std::make_unique<CILData>();
    case FILE_TYPE_LD: return std::make_unique<CLDData>();
    case FILE_TYPE_SFC: return std::make_unique<CSFCData>();
    case FILE_TYPE_GVT: return std::make_unique<CGVTTable>();
    case FILE_TYPE_DB: return std::make_unique<CDBData>();
    case FILE_TYPE_SYSBLOCK: {
      auto data = std::make_unique<CSysBlockData>();
      // Bound to the data centre: the project's current (model) system block.
      if (m_dataCenter && m_dataCenter->GetSysBlockInfoPtr())
        *data->GetSysBlockInfoPtr() = *m_dataCenter->GetSysBlockInfoPtr();
      return data;
    }
    case FILE_TYPE_MONITOR: return std::make_unique<CElemMonData>();
    case FILE_TYPE_CROSSREF: return std::make_unique<CCrossRefData>();
    case FILE_TYPE_DRIVE: return std::make_unique<CLinkedData>();
    default: return nullptr;
  }
}

// The new pair is created before the old one is released, so a failure leaves the present
// queryers, checkers and keyword list in use.
bool CAppServices::CreateModelQueryers(const wxString& hardwareFile) {
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  // Only the name selects a model library; the catalogue never joins it to a path.
  const wxString name = hardwareFile.AfterLast(wxFILE_SEP_PATH);
  if (!IQueryerCreater().CreateZRDQueryer(name, hardware, instructions)) return false;
  ReleaseModelQueryers();
  m_hardware = hardware;
  m_instructions = instructions;
  return true;
}

// Users go before what they use: first the checkers, then the data centre's pointers are cleared,
// and only then are the queryers released. In another order something would still hold a pointer
// to a released queryer. The instruction names are not cleared here; ClearInstructionNames does
// that.
void CAppServices::ReleaseModelQueryers() {
  ReleaseVerifiers();
  m_keyWord.reset();
  if (m_dataCenter) m_dataCenter->SetQueryer(nullptr, nullptr, nullptr);
  if (m_hardware) m_hardware->Release();
  if (m_instructions) m_instructions->Release();
  m_hardware = nullptr;
  m_instructions = nullptr;
}

void CAppServices::ReleaseVerifiers() {
  if (m_ilVerifier) m_ilVerifier->Release();
  if (m_dbVerifier) m_dbVerifier->Release();
  // The null pointers make the next GetILVerifier or GetDBVerifier create a new checker.
  m_ilVerifier = nullptr;
  m_dbVerifier = nullptr;
}

namespace {
// Messages of the checkers go to the main window.
wxEvtHandler* VerifierParentWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }
}  // namespace

ICompileExecuter* CAppServices::GetILVerifier() {
  if (!m_dataCenter) return nullptr;
  // Set at each call, even when the checker already exists, so that the data centre works with the
  // current queryers. GetDBVerifier does the same.
  m_dataCenter->SetQueryer(m_hardware, m_instructions, nullptr);
  if (!m_ilVerifier) m_ilVerifier = ICompilerCreater().CreateILVerifier(VerifierParentWindow(), m_dataCenter.get());
  return m_ilVerifier;
}

ICompileExecuter* CAppServices::GetDBVerifier() {
  if (!m_dataCenter) return nullptr;
  m_dataCenter->SetQueryer(m_hardware, m_instructions, nullptr);
  if (!m_dbVerifier) {
    // The highest D and R addresses are read once, when the checker is created. A new model still
    // gets its own limits, because changing the queryers releases the checker. Without a hardware
    // queryer both stay at -1.
    int highestD = -1;
    int highestR = -1;
    int low = 0;
    int radix = 10;
    if (m_hardware) {
      m_hardware->GetElemRange("D", &low, &highestD, &radix);
      m_hardware->GetElemRange("R", &low, &highestR, &radix);
    }
    m_dbVerifier = ICompilerCreater().CreateDBVerifier(VerifierParentWindow(), highestD, highestR);
  }
  return m_dbVerifier;
}

bool CAppServices::LoadInstructionNames() {
  if (!m_instructions) return false;
  // The list is emptied before the read, so after a failed read the former names are gone; without
  // a queryer they are kept.
  m_instructionNames.clear();
  return m_instructions->GetInstructionNames(&m_instructionNames);
}

CKeyWord* CAppServices::GetKeyWord() {
  if (!m_keyWord) {
    m_keyWord = std::make_unique<CKeyWord>();
    wxString text;
    if (!g_fGetXMLSetting(kKeywordSetting, text) || !m_keyWord->LoadXMLSettingsFromBuffer(text)) {
      g_fMessageBox(CResString(kKeywordLoadFailed), MB_ICONWARNING);
      return nullptr;
    }
  }
  return m_keyWord.get();
}

wxMenu* CAppServices::BuildMonitorTableMenu() {
  auto* menu = new wxMenu();
  // All ids are reset first, or a command could still lead to a table that has since been removed
  // or has moved to another slot.
  for (auto& entry : m_monitorMenu) entry.second = 0;
  std::size_t next = 0;
  if (m_project)
    for (const tagFileProp& f : m_project->GetFileList()) {
      if (f.nFileType != FILE_TYPE_MONITOR) continue;
      // The map is full after eight tables; further ones get no menu entry.
      if (next == m_monitorMenu.size()) break;
      m_monitorMenu[next].second = f.nId;
      wxString label = f.strName;
      label.Replace("&", "&&");  // a name, not a mnemonic
      menu->Append(m_monitorMenu[next].first, label);
      ++next;
    }
  return menu;
}

// Gives 0 both for a command outside the map and for a slot without a table, so callers need a
// single test.
int CAppServices::GetMonitorMenuFileId(int command) const {
  for (const auto& [cmd, id] : m_monitorMenu)
    if (cmd == command) return id;
  return 0;
}

void CAppServices::SetUpdateInfo(const wxString& newest, const wxString& setupUrl,
                                 const wxArrayString& lines) {
  m_newestVersion = newest;
  m_setupUrl = setupUrl;
  m_updateLines = lines;
}

// Lines have the form key, bar, field, bar, rest. For key "A", the line "A|1.2|x|y" gives field
// "1.2" and rest "x|y", while "A|1.2" gives an empty rest. The bar in the prefix keeps "A" from
// matching a line that starts with "AB|". The loop runs to the end, so the last matching line
// counts; without a match both results are empty.
void CAppServices::FindUpdateEntry(const wxString& key, wxString* field, wxString* rest) const {
  field->clear();
  rest->clear();
  const wxString prefix = key + "|";
  for (const wxString& line : m_updateLines) {
    if (!line.StartsWith(prefix)) continue;
    const wxString after = line.Mid(prefix.length());
    *field = after.BeforeFirst('|');
    *rest = after.Find('|') == wxNOT_FOUND ? wxString() : after.AfterFirst('|');
  }
}

// Pieces are compared as numbers from the left, so "1.10" against "1.9" gives 1, where a text
// comparison would say the opposite. Different numbers of pieces give -1 in either order, so -1
// alone does not show that the first version is older.
int CAppServices::CompareVersion(const wxString& a, const wxString& b) {
  wxArrayString fa, fb;
  g_fSplitString(a, ".", fa);
  g_fSplitString(b, ".", fb);
  if (fa.size() != fb.size()) return -1;
  for (std::size_t i = 0; i < fa.size(); ++i) {
    const int x = std::atoi(fa[i].utf8_str());
    const int y = std::atoi(fb[i].utf8_str());
    if (x != y) return x > y ? 1 : -1;
  }
  return 0;
}

// Pieces are added to what the list already holds. Empty pieces are kept: "a..b" split at "."
// gives "a", "" and "b", and an empty text gives one empty piece. An empty separator never enters
// the loop, which could not advance on it, and the whole text becomes one piece.
void g_fSplitString(const wxString& text, const wxString& separator, wxArrayString& list) {
  wxString rest = text;
  for (int at = rest.Find(separator); at != wxNOT_FOUND && !separator.empty(); at = rest.Find(separator)) {
    list.Add(rest.Left(at));
    rest = rest.Mid(at + separator.length());
  }
  list.Add(rest);
}

int CAppServices::GetProgIcon(int id, int* iconId) const {
  *iconId = 0;
  tagFileProp record;
  if (!GetFileProp(id, record)) return 3;
  static constexpr int kIcons[] = {359, 360, 361};
  // The range test guards the array index: role 2 gives icon 361 and returns 2, while a role
  // outside 0 to 2 leaves the icon at 0 and returns 3.
  if (record.nProgType >= 0 && record.nProgType <= 2) *iconId = kIcons[record.nProgType];
  return record.nProgType >= 0 && record.nProgType <= 2 ? record.nProgType : 3;
}

void CAppServices::UpdateDocPathName(CMDIDocBase* document) const {
  if (!document) return;
  wxString path;
  // An unknown file id or an empty path leaves the document's present path alone.
  if (GetFilePathById(document->GetFileID(), &path) && !path.empty()) document->SetPathName(path);
}

// Dialogs 202 and 295, for example, both lead to topic 201; an id not listed is its own topic.
int g_fDialogHelpTopic(int dialogId) {
  switch (dialogId) {
    case 202:
    case 295: return 201;
    case 262: return 261;
    case 290: return 192;
    case 326:
    case 327: return 332;
    default: return dialogId;
  }
}

void CAppServices::ShowSerialConfig() {
  if (m_frame) m_frame->ShowSerialConfig();
}

void CAppServices::ShowSocketConfig() {
  if (m_frame) m_frame->ShowSocketConfig();
}

void CAppServices::ShowUsbConfig() {
  if (m_frame) m_frame->ShowUsbConfig();
}
