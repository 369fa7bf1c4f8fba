/*
 * Finds library files in a folder and brings them into the open project. g_fListLibraryPrograms
 * opens each candidate and keeps those with the expected identity and role; after rows are checked
 * and renamed, g_fImportPrograms runs one CRowImport per checked row. CRowImport validates, reads
 * the source, writes the project's copy and updates the project's records last, so a source that
 * cannot be read costs the project nothing. The project is saved once, after the loop.
 */
#include "app/exportimport/ProgramImporter.h"

#include <wx/datetime.h>

#include <algorithm>
#include <filesystem>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "app/exportimport/ProgramLibrary.h"
#include "app/project/ProjCenter.h"
#include "app/project/ProjectFrame.h"
#include "app/services/AppServices.h"
#include "platform/base/FileRoutines.h"
#include "platform/base/UnicodeText.h"
#include "platform/datamodel/BaseData.h"

namespace fs = std::filesystem;

namespace {
bool HasExportExtension(const wxString& fileName) {
  // A bare ".EXP" has length 4 and is refused, so a file title is never empty.
  return fileName.length() > 4 && fileName.Right(4).CmpNoCase(kExportFileExt) == 0;
}

// Imports one checked row; false after telling the user why (a No to the
// overwrite question says nothing more).
class CRowImport {
 public:
  // Keeps references to the folder and the row, so it must not outlive them; g_fImportPrograms has
  // ruled out a null project before building one.
  CRowImport(CAppServices& services, const wxString& folder, const tagImportRow& row,
             wxWindow* owner)
      : m_services(services), m_project(*services.GetProjCenter()), m_folder(folder),
        m_row(row), m_owner(owner) {}

  bool Run() {
    m_name = g_fTrimProgramName(m_row.strImportName);
    if (!g_fIsValidImportName(m_name)) return Fail(62984, m_row.strFileTitle);
    const int type = m_row.record.nFileType;
    // Also guarantees that g_fCreateProgramObject below returns an object, which is used without a
    // null test.
    if (!g_fProgramKindTag(type)) return Fail(62985, m_name);
    m_overwrite = m_project.FindProgramByNameNoCase(m_name, m_existing);
    if (m_overwrite &&
        g_fMessageBoxYesNo(g_fResStringWith(62986, m_name), MB_ICONQUESTION, m_owner) != IDYES)
      return false;

    // The file is read before anything in the project changes.
    // The extension keeps the letter case it has on disk (".exp" is listed too).
    const wxString source = m_folder + m_row.strFileName;
    // The row's type dates from the listing, so the file's own kind tag is compared again, with
    // the padding trimmed: "LD  " becomes "LD".
    CBaseData header;
    header.SetLibOprMod(true);
    if (!header.OpenFile(source)) return Fail(62987, m_name);
    if (header.GetKindTag() != wxString(g_fProgramKindTag(type)).Trim())
      return Fail(62985, m_name);
    const std::unique_ptr<CBaseData> data = g_fCreateProgramObject(type);
    if (!g_fLoadProgram(*data, type, source, true)) return Fail(62987, m_name);

    // An overwrite starts from the existing record and so keeps its id, name and role; a new unit
    // starts from the row's.
    tagFileProp target = m_overwrite ? m_existing : m_row.record;
    if (!m_overwrite) target.strName = m_name;
    target.nFileType = type;
    // A negative result ends the import before a file is written that would have to be deleted
    // again. Interrupts and overwrites skip this test.
    if (!m_overwrite && m_row.record.nProgType == PROG_TYPE_SUB &&
        m_project.AllocProgNumber(false) < 0)
      return Fail(62989, m_name);
    const wxString path = m_project.GetFilePath(target);
    // A new unit never takes over a file that lies there without a record.
    if (path.empty() || (!m_overwrite && g_fFileExists(path))) return Fail(62988, m_name);

    // Read in library form, written in project form: the mode has to change between load and save.
    data->SetLibOprMod(false);
    if (!data->SaveFile(path)) return Fail(62988, m_name);

    target.strPath = path;
    target.strCreateTime = target.strModifyTime =
        wxDateTime::Now().Format("%Y-%m-%d %H:%M:%S");
    target.bEncrypted = data->GetEncryptFlag() != 0;
    target.strDescription = m_row.strDescription;
    return m_overwrite ? Overwrite(target) : Add(target);
  }

 private:
  bool Fail(int textId, const wxString& name) {
    g_fMessageBox(g_fResStringWith(textId, name), MB_ICONWARNING, m_owner);
    return false;
  }

  bool Overwrite(const tagFileProp& updated) {
    const int id = m_existing.nId;
    // When an LD unit replaces an IL one and the path changes, the record moves on to the new
    // file; the old one is deleted only now that the new one has been saved.
    if (m_existing.nFileType != updated.nFileType && m_existing.strPath != updated.strPath)
      g_fSafeDelFile(m_existing.strPath);
    m_project.UpdateFileProp(id, updated, true);
    m_project.RefreshFilePathById(id);
    IProjectFrame* frame = m_services.GetProjectFrame();
    // An open editor still shows the old content; closing and reopening the document loads the new
    // file.
    if (frame && frame->ActivateChildByFileId(id)) {
      frame->CloseDocument(id);
      m_services.OpenProjectFile(id);
    }
    return true;
  }

  bool Add(const tagFileProp& record) {
    const bool interrupt = record.nProgType == PROG_TYPE_INT;
    tagFileProp added = record;
    if (interrupt) added.nNumber = -1;
    if (m_project.AddFileProp(added, interrupt)) return true;
    // Left in place, the file would make the next import under this name fail with 62988.
    g_fSafeDelFile(record.strPath);  // no record holds it
    return Fail(62989, m_name);
  }

  CAppServices& m_services;
  CProjCenter& m_project;
  const wxString& m_folder;
  const tagImportRow& m_row;
  wxWindow* m_owner;
  wxString m_name;
  bool m_overwrite = false;
  tagFileProp m_existing;
};
}  // namespace

std::vector<tagImportRow> g_fListLibraryPrograms(const wxString& folder) {
  std::vector<wxString> names;
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty list instead of an exception.
  for (const auto& entry : fs::directory_iterator(fs::path(folder.utf8_string()), ec)) {
    std::error_code typeEc;
    if (!entry.is_regular_file(typeEc)) continue;
    // A name that is not well-formed UTF-8 was never written by an export,
    // and the toolkit cannot hold it.
    const std::string bytes = entry.path().filename().string();
    wxString name;
    if (!g_fStrictFromUtf8(bytes.data(), bytes.size(), &name)) continue;
    if (HasExportExtension(name)) names.push_back(name);
  }
  // Directory order is unspecified; sorting fixes it, case-sensitively, so "Z.EXP" comes before
  // "a.EXP".
  std::sort(names.begin(), names.end());
  std::vector<tagImportRow> rows;
  for (const wxString& name : names) {
    CBaseData data;
    data.SetLibOprMod(true);
    if (!data.OpenFile(folder + name)) continue;
    wxString identity, description;
    uint16_t role = 0, type = 0;
    data.GetLibPrgInfo(&identity, &description, &role, &type);
    if (identity != wxString::FromUTF8(kLibraryIdentity)) continue;
    if (role != PROG_TYPE_SUB && role != PROG_TYPE_INT) continue;
    tagImportRow row;
    row.strFileTitle = name.Left(name.length() - 4);
    row.strFileName = name;
    // The type is not judged here; CRowImport::Run refuses an unsupported one with 62985.
    row.record.nFileType = type;
    row.record.nProgType = role;
    row.record.strName = row.strFileTitle;
    row.record.strDescription = description;
    row.strImportName = row.strFileTitle;
    row.strDescription = description;
    rows.push_back(row);
  }
  return rows;
}

bool g_fCheckTypedImportName(const wxString& text, wxWindow* owner) {
  if (g_fIsValidImportName(g_fTrimProgramName(text))) return true;
  g_fMessageBox(g_fResStringWith(62990, text), MB_ICONWARNING, owner);
  return false;
}

tagImportResult g_fImportPrograms(CAppServices& services, const wxString& folder,
                                  std::vector<tagImportRow>& rows, wxWindow* owner) {
  tagImportResult result;
  const bool anyChecked =
      std::any_of(rows.begin(), rows.end(), [](const tagImportRow& r) { return r.bChecked; });
  if (!anyChecked) {
    g_fMessageBox(CResString(62983), MB_ICONWARNING, owner);
    return result;
  }
  CProjCenter* project = services.GetProjCenter();
  // Either case ends without the summary and with both counts zero.
  if (!project || project->RefuseWhenReadOnly()) return result;
  for (tagImportRow& row : rows) {
    if (!row.bChecked) continue;
    // A No to the overwrite question counts as failed too, and the row stays checked.
    if (CRowImport(services, folder, row, owner).Run()) {
      row.bChecked = false;
      ++result.nSucceeded;
    } else {
      ++result.nFailed;
    }
  }
  if (result.nSucceeded > 0) {
    services.SaveAll();
    if (IProjectFrame* frame = services.GetProjectFrame()) frame->RefreshProjectView();
  }
  g_fMessageBox(wxString::Format(CResString(62822), result.nSucceeded, result.nFailed),
                MB_ICONWARNING, owner);
  return result;
}
