#include "platform/datamodel/tables/ProjectTables.h"

#include "platform/base/FileBytes.h"
#include "platform/base/InterfaceLanguage.h"

namespace {

// One line per failed file; the data file's own text already names it.
void AddFailure(const CBaseData& data, wxString* error) {
  if (!error) return;
  if (!error->empty()) *error << "\n";
  *error << data.GetErrorText();
}

// Loads `path` into `data` (an empty path leaves the fresh object).
bool LoadOne(CBaseData& data, const wxString& path, wxString* error) {
  if (path.empty() || data.OpenFile(path)) return true;
  AddFailure(data, error);
  return false;
}

// Whether the file already holds exactly the image the object would write.
bool HoldsImage(CBaseData& data, const wxString& path) {
  std::vector<uint8_t> image, onDisk;
  try {
    image = data.SaveToBytes();
  } catch (const CArchiveException&) {
    return false;  // SaveFile reports it
  }
  wxString ignored;
  return g_fReadFileBytes(path, &onDisk, &ignored) && onDisk == image;
}

bool SaveOne(CBaseData& data, const wxString& path, wxString* error) {
  // An unchanged table keeps its file and its time: the compiled files are
  // compared against that time before a download or monitoring.
  if (path.empty() || HoldsImage(data, path) || data.SaveFile(path)) return true;
  AddFailure(data, error);
  return false;
}

}  // namespace

bool CProjectTables::Load(CDataManageCenter& center, const tagProjectTablePaths& paths, wxString* error) {
  CGVTTable gvt;
  CCrossRefData crossRef;
  CSysBlockData sysBlock;
  CLinkedData drives;
  if (paths.strSysBlock.empty())
    g_fRenewSysBlock(*sysBlock.GetSysBlockInfoPtr(), center.GetHardwareQueryer(), &center.GetModCharacter());
  bool ok = LoadOne(gvt, paths.strGVT, error);
  ok = LoadOne(crossRef, paths.strCrossRef, error) && ok;
  ok = LoadOne(sysBlock, paths.strSysBlock, error) && ok;
  ok = LoadOne(drives, paths.strDrive, error) && ok;
  if (!ok) {
    if (error)
      *error = g_fLocalText("The project tables could not be loaded:\n", "无法加载工程表：\n") + *error;
    return false;
  }
  m_gvt = std::move(gvt);
  m_crossRef = std::move(crossRef);
  m_sysBlock = std::move(sysBlock);
  m_drives = std::move(drives);
  return true;
}

bool CProjectTables::Save(CDataManageCenter&, const tagProjectTablePaths& paths, wxString* error) {
  bool ok = SaveOne(m_gvt, paths.strGVT, error);
  ok = SaveOne(m_crossRef, paths.strCrossRef, error) && ok;
  ok = SaveOne(m_sysBlock, paths.strSysBlock, error) && ok;
  ok = SaveOne(m_drives, paths.strDrive, error) && ok;
  return ok;
}

std::unique_ptr<IProjectTables> g_fCreateProjectTables() { return std::make_unique<CProjectTables>(); }
