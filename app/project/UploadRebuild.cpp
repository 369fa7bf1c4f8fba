// The project rebuilt from an upload: the files the compiler regenerated in
// the Temp folder take their places in the project, each registered in the
// file list, and the project is reloaded, shown and saved.
#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/crossref/CrossRefRenewal.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/startup/RecentProjects.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/POUTable.h"

namespace {
constexpr int IDS_BAD_UNIT_NAME = 64790;

// One row per table: the file name looked for in Temp, the type of its record, and the string that
// serves both to find the record and to name a new one.
struct tagRegenerated {
  const char* file;
  int fileType;
  int nameId;
};
// The tables the regeneration writes, and the records they become.
constexpr tagRegenerated kTables[] = {
    {"GlobalVarTbl.GVT", FILE_TYPE_GVT, 62190},
    {"AnyDrvTbl.adt", FILE_TYPE_DRIVE, 62802},
    {"SysCfgInfo.SSC", FILE_TYPE_SYSBLOCK, 62187},
    {"DatBlock.DB", FILE_TYPE_DB, 62186},
};

wxString Now() { return wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S"); }

// A copy that overwrites, then the source removed.
bool MoveFile(const wxString& from, const wxString& to) {
  // False here also covers a source that was never there, so callers that ignore the result treat
  // the file as optional. The source is deleted only after a successful copy.
  if (!wxFileName::FileExists(from)) return false;
  if (!wxCopyFile(from, to, true)) return false;
  g_fSafeDelFile(from);
  return true;
}

// The project record of a file type (the tables are one of a kind).
bool FindRecordOfType(CProjCenter& project, int fileType, tagFileProp* record) {
  for (const tagFileProp& f : project.GetFileList())
    if (f.nFileType == fileType) {
      *record = f;
      return true;
    }
  return false;
}

// The main program of the new project: its role, and file id 1 first.
bool FindMainRecord(CProjCenter& project, tagFileProp* record) {
  // File id 1 is taken only while its role is 0; otherwise the first record with role 0 wins. The
  // record may already be overwritten when the result is false, so the caller has to reset it
  // before filling in a new one.
  if (project.GetFileProp(1, *record) && record->nProgType == 0) return true;
  for (const tagFileProp& f : project.GetFileList())
    if (f.nProgType == 0) {
      *record = f;
      return true;
    }
  return false;
}
}  // namespace

// Works in a fixed order: open documents are closed before their files are replaced, tables and
// units are moved in, the cross reference is saved, and only then is everything reloaded from the
// new paths. An early false does not undo the steps already done.
bool CAppServices::RebuildFromUpload(bool programBlock) {
  CProjCenter* project = GetProjCenter();
  CDataManageCenter* data = GetDataManageCenter();
  if (!project || !data) return false;
  if (m_frame) m_frame->CloseAllDocuments();
  const wxString folder = project->GetProjectFolder();
  const wxString temp = g_fProjectImagePath(folder, kTempFolder);
  const wxString upload = g_fProjectImagePath(folder, kUploadFolder);
  const wxString release = g_fProjectImagePath(folder, kReleaseFolder);
  const auto inTemp = [&](const wxString& name) { return g_fJoinPath(temp, name); };

  for (const tagRegenerated& table : kTables) {
    const wxString source = inTemp(table.file);
    // A table that was not regenerated keeps its present record and file.
    if (!wxFileName::FileExists(source)) continue;
    tagFileProp record;
    // The stored name may differ from the current resource text, so the file type is the second
    // way to find the record. Reusing it keeps the file id; a second record of the same type would
    // otherwise appear.
    const bool found = project->FindFileByName(CResString(table.nameId), record) ||
                       FindRecordOfType(*project, table.fileType, &record);
    if (!found) {
      record = tagFileProp();
      record.nFileType = table.fileType;
      record.nProgType = PROG_TYPE_NONE;
      record.strName = CResString(table.nameId);
      record.strCreateTime = record.strModifyTime = Now();
    }
    const wxString destination = project->GetFilePath(record);
    if (destination.empty()) continue;
    if (found) {
      // An old file at another path would stay behind unreferenced once the record changes, so it
      // goes first. At the same path the copy below simply overwrites it.
      if (!record.strPath.empty() && record.strPath != destination) g_fSafeDelFile(record.strPath);
      record.strPath = destination;
      project->UpdateFileProp(record.nId, record, true);
    } else {
      record.strPath = destination;
      project->AddFileProp(record, true);
    }
    if (!wxCopyFile(source, destination, true)) return false;
    g_fSafeDelFile(source);
    if (table.fileType == FILE_TYPE_SYSBLOCK) {
      // The data centre takes the new system block at once from its final place, ahead of the
      // general reload.
      if (CSysBlockData* block = data->GetSysBlockData()) block->LoadFile(destination);
      MoveFile(g_fJoinPath(upload, kImageSystemBlock), g_fJoinPath(release, kImageSystemBlock));
    } else if (table.fileType == FILE_TYPE_DB) {
      const wxString image = g_fJoinPath(release, kImageDataBlock);
      // Only an image that was just moved is encrypted. Without one in the upload folder, the
      // image already in Release is left alone and not encrypted a second time.
      if (MoveFile(g_fJoinPath(upload, kImageDataBlock), image)) CUCodeCrypt().UCodeFileEncrypt(image);
      MoveFile(g_fJoinPath(upload, kImageDataBlockStore), g_fJoinPath(release, kImageDataBlockStore));
    }
  }

  CPOUTable* units = data->GetPOUTable();
  CCrossRefData* crossRef = data->GetCrossRefData();
  if (units) {
    for (const tagPOUINFO& unit : units->GetPOUInfoList()) {
      const wxString source = inTemp(unit.strName + ".il");
      // A unit in the table without a regenerated text is passed over, and the file list is not
      // touched for it.
      if (!wxFileName::FileExists(source)) continue;
      // Names come from the controller: only a valid unit name becomes a file.
      if (!g_fIsValidSBRName(unit.strName)) {
        g_fMessageBox(wxString::Format(CResString(IDS_BAD_UNIT_NAME), unit.strName), MB_ICONWARNING);
        continue;
      }
      tagFileProp record;
      // A unit with role 0 takes over the existing main record and so keeps its file id. Any other
      // unit, or a main unit for which no record is found, is added as a new record.
      const bool isMain = unit.nRole == 0 && FindMainRecord(*project, &record);
      if (!isMain) {
        record = tagFileProp();
        record.nProgType = unit.nRole;
        record.nNumber = unit.nNumber;
      } else if (!record.strPath.empty()) {
        // The record is about to change type and name, so its destination may differ from the old
        // path; the former main file is removed while that path is still known.
        g_fSafeDelFile(record.strPath);
      }
      record.nFileType = FILE_TYPE_IL;
      record.strName = unit.strName;
      record.strCreateTime = record.strModifyTime = Now();
      record.bEncrypted = unit.bProtected;
      const wxString destination = project->GetFilePath(record);
      if (destination.empty()) continue;
      record.strPath = destination;
      if (isMain)
        project->UpdateFileProp(record.nId, record, true);
      else if (!project->AddFileProp(record, true))
        continue;
      // The cross reference reads the text from Temp, so this has to come before the move below.
      // Protected units are left out of it.
      if (!unit.bProtected && crossRef)
        g_fAddILFileToCrossRef(source, wxFileName(destination).GetFullName(), *crossRef, GetILVerifier(),
                               data->GetGVTList());
      MoveFile(source, destination);
    }
  }
  if (crossRef) {
    // LoadProjectData below passes this same path to the data centre, so the entries gathered
    // above must be on disk before it runs.
    const wxString crossRefPath = GetFilePathOfType(FILE_TYPE_CROSSREF);
    if (!crossRefPath.empty()) crossRef->SaveFile(crossRefPath);
  }
  if (programBlock) {
    const wxString image = g_fJoinPath(release, kImageCode);
    if (MoveFile(g_fJoinPath(upload, kImageCode), image)) CUCodeCrypt().UCodeFileEncrypt(image);
  }
  // The loop above walks the list inside this table, so it can be released only after the last
  // unit.
  if (units) units->ReleasePOUTbl();
  if (!LoadProjectData()) return false;
  if (m_frame) m_frame->RefreshProjectView();
  if (m_recent) m_recent->Add(GetProjectFilePath());
  tagFileProp main;
  // The main record is looked up afresh because the list has changed since. Whether its window
  // opens does not affect the result, which is that of SaveAll.
  if (FindMainRecord(*project, &main)) OpenProjectFile(main.nId);
  return SaveAll();
}
