// A finished language switch becomes the project's: the converter's unit
// moves to the record's new path, the record and the project file follow,
// the unit reopens in its new language and the old file goes. Any step that
// fails puts back what was done before it, so the unit stays as it was.
#include <wx/filefn.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/project/ProjCenter.h"
#include "app/services/AppServices.h"
#include "mainframe/MainFrame.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DataManageCenter.h"

namespace {
constexpr int IDS_CONVERSION_NOT_APPLIED = 64943;
constexpr int IDS_OLD_FILE_LEFT = 64944;

int ConvertedFileType(int action) {
  switch (action) {
    case POST_COMPILE_CONVERT_LD: return FILE_TYPE_LD;
    case POST_COMPILE_CONVERT_IL: return FILE_TYPE_IL;
    default: return FILE_TYPE_SFC;
  }
}

// Reopened documents read the flag: a converted unit renews its cross reference.
class CConvertingScope {
 public:
  explicit CConvertingScope(CMainFrame& frame) : m_frame(frame) { m_frame.SetConverting(true); }
  ~CConvertingScope() { m_frame.SetConverting(false); }

 private:
  CMainFrame& m_frame;
};
}  // namespace

bool CMainFrame::ApplyConversion(int fileId, int action) {
  CProjCenter* project = m_services ? m_services->GetProjCenter() : nullptr;
  CDataManageCenter* centre = m_services ? m_services->GetDataManageCenter() : nullptr;
  tagFileProp old;
  if (!project || !centre || !m_services->GetFileProp(fileId, old)) return false;
  CConvertingScope converting(*this);
  const wxString converted = g_fConvertedUnitPath(centre->GetProjectPath(), fileId);
  tagFileProp updated = old;
  updated.nFileType = ConvertedFileType(action);
  updated.strPath = project->GetFilePath(updated);
  auto refuse = [&] {
    g_fSafeDelFile(converted);
    g_fMessageBox(CResString(IDS_CONVERSION_NOT_APPLIED), MB_ICONWARNING, this);
    return false;
  };
  if (updated.strPath.empty() || updated.strPath == old.strPath || !g_fFileExists(converted))
    return refuse();
  if (!wxRenameFile(converted, updated.strPath, true)) return refuse();
  auto restoreRecord = [&] {
    project->UpdateFileProp(fileId, old, true);
    m_services->SaveProjectFile();
    g_fSafeDelFile(updated.strPath);
  };
  project->UpdateFileProp(fileId, updated, true);
  if (!m_services->SaveProjectFile()) {
    restoreRecord();
    return refuse();
  }
  CloseDocument(fileId);
  if (!m_services->OpenProjectFile(fileId, kOwnFileDocType)) {
    CloseDocument(fileId);
    restoreRecord();
    m_services->OpenProjectFile(fileId, kOwnFileDocType);
    return refuse();
  }
  if (!g_fSafeDelFile(old.strPath))
    g_fMessageBox(wxString::Format(CResString(IDS_OLD_FILE_LEFT), old.strPath), MB_ICONWARNING,
                  this);
  return true;
}
