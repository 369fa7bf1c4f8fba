// Operations on single files of the open project: open in an editor, go to
// a position, rebuild the cross reference, add and remove files, the system
// block.
#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/crossref/CrossRefRenewal.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "app/sysblockhook/SysBlockSheetOpener.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/datamodel/BaseData.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/crossref/CrossRefData.h"

namespace {
constexpr int kFailOpenFile = 62201;
constexpr int kFileNotExist = 62800;
constexpr int kSysBlockNotAvailable = 64102;

// Types whose files open in an editor of their own (the drive table has none).
bool HasEditor(int fileType) {
  // Both a range and a list of exceptions: a type added between FILE_TYPE_IL and
  // FILE_TYPE_TRAJECTORY counts as having an editor unless it is excluded here.
  return fileType != FILE_TYPE_SYSBLOCK && fileType != FILE_TYPE_NONE &&
         fileType != FILE_TYPE_DRIVE && fileType >= FILE_TYPE_IL &&
         fileType <= FILE_TYPE_TRAJECTORY;
}
}  // namespace

// A file already open is just brought to the front, before its record or its path is checked. Null
// means a failure, the system block, or no frame to open in.
wxDocument* CAppServices::OpenProjectFile(int fileId, int docType) {
  IProjectFrame* frame = GetProjectFrame();
  if (frame)
    if (wxDocument* open = frame->ActivateChildByFileId(fileId)) return open;

  int fileType = docType;
  wxString path, title;
  // Type and path come from the file's record here; with any other docType the record is not read,
  // the path stays empty and the title is text 63277.
  if (docType == kOwnFileDocType) {
    tagFileProp record;
    if (!GetFileProp(fileId, record)) {
      g_fMessageBox(CResString(kFailOpenFile), MB_ICONWARNING);
      return nullptr;
    }
    if (record.nFileType == FILE_TYPE_SYSBLOCK) return nullptr;  // opens only as the sheet
    if (!HasEditor(record.nFileType) || record.strPath.empty()) {
      g_fMessageBox(CResString(kFailOpenFile), MB_ICONWARNING);
      return nullptr;
    }
    if (!g_fFileExists(record.strPath)) {
      g_fMessageBox(wxString::Format(CResString(kFileNotExist), record.strPath), MB_ICONWARNING);
      return nullptr;
    }
    fileType = record.nFileType;
    path = record.strPath;
  } else {
    title = CResString(63277);
  }
  return frame ? frame->OpenDocument(fileId, fileType, path, title) : nullptr;
}

bool CAppServices::GotoPosition(const wxString& path, int a, int b, int c, int d) {
  int id = 0;
  if (!FindFileIdByPath(path, &id) || !OpenProjectFile(id)) return false;
  // A frame exists here, since OpenProjectFile returns null without one.
  GetProjectFrame()->GoToPositionInActiveView(a, b, c, d);
  return true;
}

void CAppServices::RenewCrossRefTable() {
  if (!IsProjectOpen()) return;
  // The builders are given file paths, so unsaved edits have to be on disk first.
  SaveAll();
  CCrossRefData* crossRef = GetDataManageCenter()->GetCrossRefData();
  if (!crossRef) return;
  // Old entries go first, because the builders add to the same object.
  crossRef->FreeCrossRefInfo();
  ICompileExecuter* verifier = GetILVerifier();
  const CGVTList* globals = GetDataManageCenter()->GetGVTList();
  // An unreadable file adds nothing; the others still count.
  for (const tagFileProp& f : GetProjCenter()->GetFileList()) {
    const CrossRefFileBuilder build = g_fGetCrossRefFileBuilder(f.nFileType);
    if (!build) continue;
    // The builder and CryptChange must get the same short name, or the mark would miss the file's
    // entries: "/prj/a.il" gives "a.il".
    const wxString name = f.strPath.AfterLast(wxFILE_SEP_PATH);
    build(f.strPath, name, *crossRef, verifier, globals);
    if (f.bEncrypted) crossRef->CryptChange(name, 1);
  }
  const wxString path = GetFilePathOfType(FILE_TYPE_CROSSREF);
  if (!path.empty()) crossRef->SaveFile(path);
}

// Returns the new id, or 0 when nothing was added. The record is made first, because it supplies
// the path the file is saved under; if that save fails, the record is dropped again.
int CAppServices::AddProjectFile(int role, int fileType, bool open) {
  if (!IsProjectOpen()) return 0;
  if (GetProjCenter()->RefuseWhenReadOnly()) return 0;
  // For these two roles the caller's fileType is ignored: default editor 1 gives IL, other values
  // LD.
  if (role == PROG_TYPE_SUB || role == PROG_TYPE_INT)
    fileType = GetProjCenter()->GetDefaultEditor() == 1 ? FILE_TYPE_IL : FILE_TYPE_LD;
  const int id = GetProjCenter()->NewFileProp(fileType, role, false);
  if (!id) return 0;
  tagFileProp record;
  GetFileProp(id, record);
  // A type without a data object, or a record without a path, is added without writing a file.
  if (auto data = CreateDataObject(record.nFileType); data && !record.strPath.empty()) {
    if (!data->SaveFile(record.strPath)) {
      // A unit without its file would only say that its file does not exist.
      g_fMessageBox(data->GetErrorText(), MB_ICONWARNING);
      GetProjCenter()->DropFileProp(id);
      return 0;
    }
  }
  // Comes after the save, since OpenProjectFile refuses a file that does not exist.
  if (open) OpenProjectFile(id);
  return id;
}

// Saves a newly made object to each listed path without testing for an existing file, so it
// belongs before the files hold work worth keeping.
void CAppServices::CreateDefaultDataFiles() {
  if (!IsProjectOpen()) return;
  for (const tagFileProp& f : GetProjCenter()->GetFileList()) {
    auto data = CreateDataObject(f.nFileType);
    if (data && !f.strPath.empty()) data->SaveFile(f.strPath);
  }
}

void CAppServices::RemoveProjectFile(int fileId) {
  if (!IsProjectOpen()) return;
  if (GetProjCenter()->RefuseWhenReadOnly()) return;
  GetProjCenter()->RemoveFile(fileId);
  if (GetProjectFrame()) GetProjectFrame()->CloseDocument(fileId);
}

// False means there is no system block data to show; a build without the sheet shows a message and
// still returns true.
bool CAppServices::OpenSystemBlock(int startNode) {
  if (!GetDataManageCenter()) return false;
  tagSysBlockInfo* record = GetDataManageCenter()->GetSysBlockInfoPtr();
  if (!record) return false;
  if (const SysBlockSheetOpener& open = g_fSysBlockSheetOpener())
    open(*this, startNode, *record);
  else  // a build without the sheet
    g_fMessageBox(CResString(kSysBlockNotAvailable), MB_ICONINFORMATION);
  return true;
}

void CAppServices::SetSocketInfo(const tagSocketInfo& endpoint) {
  if (m_frame) m_frame->SetSocketInfo(endpoint);
}
