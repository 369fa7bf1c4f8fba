/*
 * Gathers the tables of a compiled project and writes them with the compiled images into the
 * release folder. Tables are picked first, from a listed project file or from the data centre, and
 * the drive entries are copied into the unit table. Only when the inputs have been read does
 * CReleaseWriter create the folder and save file after file, turning a failure into a report entry
 * and false.
 */
#include "platform/compiler/ImageWriter.h"

#include <wx/filename.h>

#include "platform/compiler/CompileReport.h"
#include "platform/compiler/CompilerMessages.h"
#include "platform/compiler/CompilerPaths.h"
#include "platform/datamodel/DBData.h"
#include "platform/datamodel/DataManageCenter.h"
#include "platform/datamodel/image/UCodeCrypt.h"
#include "platform/datamodel/sysblock/SysBlockData.h"
#include "platform/datamodel/tables/GVTTable.h"

namespace {
constexpr int kTypeGVT = 3, kTypeDataBlock = 4, kTypeSysBlock = 5, kTypeDrives = 8;

// The first entry of the type wins. The pointer refers into `files`, so it holds only while that
// vector is unchanged.
const tagProjFileEntry* FileOfType(const std::vector<tagProjFileEntry>& files, int type) {
  for (const tagProjFileEntry& f : files)
    if (f.nFileType == type) return &f;
  return nullptr;
}

// The table of its project file, else the centre's; null when there is
// neither, or (with `failed`, reported) when the file cannot be read.
template <class Table>
Table* PickTable(const std::vector<tagProjFileEntry>& files, int type, Table* centreTable,
                 CCompileReport& report, Table* loaded, bool* failed) {
  // `loaded` is storage owned by the caller, so a table read from a file lives as long as the
  // caller's variable. A listed file that cannot be read does not fall back to the centre's table.
  const tagProjFileEntry* f = FileOfType(files, type);
  if (!f) return centreTable;
  if (loaded->OpenFile(f->strPath)) return loaded;
  report.Error(E_CMP_UNREADABLE, {f->strName, loaded->GetErrorText()}, f->strPath);
  *failed = true;
  return nullptr;
}

class CReleaseWriter {
 public:
  CReleaseWriter(const wxString& project, CCompileReport& report)
      : m_project(project), m_report(report) {}

  bool Plain(CBaseData& data, const char* name) {
    if (data.SaveFile(Path(name))) return true;
    return Failed(name, data.GetErrorText());
  }
  bool Enciphered(CBaseData& data, const char* name) {
    CUCodeCrypt crypt;
    // The image is serialised in memory and the cipher writes the target file itself, so the error
    // text comes from `crypt`, not from `data`.
    if (crypt.UCodeEncrypt(data.SaveToBytes(), Path(name))) return true;
    return Failed(name, crypt.GetErrorText());
  }
  bool MakeFolder() {
    const wxString folder = g_fProjectImagePath(m_project, kReleaseFolder);
    // A folder that exists is kept with its contents; otherwise missing parent folders are created
    // too.
    if (wxFileName::DirExists(folder) || wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
      return true;
    return Failed(kReleaseFolder, folder);
  }

 private:
  wxString Path(const char* name) const { return g_fProjectImagePath(m_project, kReleaseFolder, name); }
  bool Failed(const char* name, const wxString& why) {
    m_report.Error(E_CMP_WRITE_FAILED, {wxString(name), why});
    return false;
  }

  wxString m_project;
  CCompileReport& m_report;
};
}  // namespace

bool g_fWriteImages(const std::vector<tagProjFileEntry>& files, CCodeImage& code,
                    CUnitTableImage& units, CDataBlockImage& data, const tagProgramLimits& limits,
                    CDataManageCenter& center, CCompileReport& report) {
  bool failed = false;
  CGVTTable globalsFile, noGlobals;
  CSysBlockData systemFile;
  CLinkedData drivesFile;
  CGVTTable* globals =
      PickTable(files, kTypeGVT, center.GetGVTTable(), report, &globalsFile, &failed);
  CSysBlockData* system =
      PickTable(files, kTypeSysBlock, center.GetSysBlockData(), report, &systemFile, &failed);
  const CLinkedData* drives =
      PickTable(files, kTypeDrives, center.GetLinkedData(), report, &drivesFile, &failed);
  // Tested after all three picks, so one run reports every unreadable table among them.
  if (failed) return false;
  // Without global variables an empty table is still written, whereas a missing system block
  // leaves its file out.
  if (!globals) globals = &noGlobals;
  // Must run before `units` is saved below. It appends, so a second call with the same `units`
  // would repeat the drives.
  for (int i = 0; drives && i < drives->GetSize(); ++i) units.m_drives.push_back(*drives->GetAt(i));

  CDBData source;
  const tagProjFileEntry* dataFile = FileOfType(files, kTypeDataBlock);
  // The source has no fallback to the centre: without a listed file, or with a limit of 0, it is
  // not stored.
  const bool storeSource = limits.nDataSourceBytes > 0 && dataFile;
  // Opened before the folder is made, so an unreadable source stops the run with nothing written.
  if (storeSource && !source.OpenFile(dataFile->strPath)) {
    report.Error(E_CMP_UNREADABLE, {dataFile->strName, source.GetErrorText()}, dataFile->strPath);
    return false;
  }

  CReleaseWriter release(center.GetProjectPath(), report);
  // The chain stops at the first failure; files saved before it stay in the folder.
  return release.MakeFolder() && release.Enciphered(code, kImageCode) &&
         release.Plain(units, kImageUnits) && release.Plain(*globals, kImageGlobals) &&
         (!system || release.Plain(*system, kImageSystemBlock)) &&
         release.Enciphered(data, kImageDataBlock) &&
         (!storeSource || release.Plain(source, kImageDataBlockStore));
}
