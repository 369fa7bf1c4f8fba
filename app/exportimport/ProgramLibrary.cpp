/*
 * Serves export and import with the shared folder setting, name rules and program objects. The
 * kind tag ties the last group together: g_fProgramKindTag decides which types count as programs,
 * g_fCreateProgramObject relies on it for the null case, and g_fLoadProgram compares it with the
 * opened file. Folder paths pass through WithSeparator, so callers can append a file name
 * directly.
 */
#include "app/exportimport/ProgramLibrary.h"

#include <wx/filename.h>

#include "app/common/ResString.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/FileTypes.h"
#include "platform/base/UserDataFolder.h"
#include "platform/datamodel/ILData.h"
#include "platform/datamodel/ResourceCenter.h"

namespace {
constexpr const char* kFolderSetting = "DefaultExportPath";

wxString WithSeparator(const wxString& folder) {
  return folder.EndsWith(wxFILE_SEP_PATH) ? folder : folder + wxFILE_SEP_PATH;
}

}  // namespace

wxString g_fGetLibraryFolder() {
  wxString folder;
  CResourceCenter::m_pSimpleDatas->Read(kFolderSetting, &folder);
  // Tested before WithSeparator, which would turn an empty setting into a lone separator.
  if (!folder.empty()) return WithSeparator(folder);
  folder = g_fGetUserDataFolder() + "/lib/";
  wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
  return g_fSetLibraryFolder(folder);
}

wxString g_fSetLibraryFolder(const wxString& folder) {
  const wxString stored = WithSeparator(folder);
  CResourceCenter::m_pSimpleDatas->Write(kFolderSetting, stored);
  return stored;
}

wxString g_fProgramRoleText(int role) { return CResString(role == 2 ? 62929 : 62928); }

wxString g_fTrimProgramName(const wxString& name) {
  // Trim changes the string in place, so a copy is trimmed: "  Pump 1 " becomes "Pump 1", inner
  // blank kept.
  wxString trimmed = name;
  return trimmed.Trim(true).Trim(false);
}

bool g_fIsValidImportName(const wxString& name) {
  return !name.empty() && name.length() <= kMaxImportNameLength && g_fIsValidSBRName(name);
}

const char* g_fProgramKindTag(int fileType) {
  switch (fileType) {
    case FILE_TYPE_IL: return "IL  ";
    case FILE_TYPE_LD: return "LD  ";
    case FILE_TYPE_SFC: return "SFC ";
    default: return nullptr;
  }
}

std::unique_ptr<CBaseData> g_fCreateProgramObject(int fileType) {
  if (fileType == FILE_TYPE_IL) return std::make_unique<CILData>();
  if (g_fProgramKindTag(fileType)) return std::make_unique<CBaseData>();
  return nullptr;
}

bool g_fLoadProgram(CBaseData& data, int fileType, const wxString& path, bool libraryForm) {
  const char* kind = g_fProgramKindTag(fileType);
  data.SetLibOprMod(libraryForm);
  // The order matters: a null kind must stop before wxString(kind), and the tag is compared only
  // once the file is open.
  return kind && data.OpenFile(path) && data.GetKindTag() == wxString(kind).Trim();
}
