/*
 * Decides whether the values entered for a project can be used and prepares its folder. Accept
 * tests them in a fixed order and stops at the first refusal, with m_focus naming the control
 * concerned, if there is one. The folder is made only after name, model and editor have passed.
 * The values are edited in place, and the model and hardware file are filled in just before
 * success is returned.
 */
#include "app/project/ProjPropertyCheck.h"

#include <wx/log.h>
#include <wx/dir.h>
#include <wx/filename.h>

#include "app/common/CommonRoutines.h"
#include "app/common/ResString.h"
#include "platform/datamodel/ResourceCenter.h"
#include "platform/query/IHardwareQueryer.h"
#include "platform/query/IInstructionQueryer.h"
#include "platform/query/tagModCharacter.h"

bool CProjPropertyCheck::Refuse(int messageId, EnumPropFocus focus) {
  g_fMessageBox(CResString(messageId), MB_ICONWARNING);
  m_focus = focus;
  return false;
}

bool CProjPropertyCheck::IsLegalProjectName(const wxString& name) {
  if (name.StartsWith(".")) return false;
  // The project file's name must fit the file system's limit of 255 bytes,
  // or the project would be made and then fail to save.
  constexpr std::size_t kMaxFileNameBytes = 255;
  // Counted in UTF-8 bytes, with 4 for the extension: 125 two-byte letters make 254 and pass, 126
  // make 256 and are refused.
  if ((name + ".sfr").utf8_string().size() > kMaxFileNameBytes) return false;
  return name.find_first_of("\"*/:<>?\\|") == wxString::npos;
}

bool CProjPropertyCheck::CreateFolderChain(const wxString& path) {
  if (wxDir::Exists(path)) return true;
  wxLogNull quiet;  // the caller tells the user
  return wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
}

bool CProjPropertyCheck::FolderHasProjectFile(const wxString& folder) {
  wxDir dir;
  wxLogNull quiet;
  // A folder that is missing or cannot be opened counts as holding no project file.
  if (!wxDir::Exists(folder) || !dir.Open(folder)) return false;
  wxString entry;
  // Hidden files count as well; sub-folders are neither matched nor searched.
  for (bool more = dir.GetFirst(&entry, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN); more;
       more = dir.GetNext(&entry))
    if (entry.Lower().EndsWith(".sfr")) return true;
  return false;
}

// Loads the new model just to read its capabilities, then leaves the decision to the user. False
// keeps the dialog open.
bool CProjPropertyCheck::AcceptModelChange(const tagZrdLib& model) {
  IHardwareQueryer* hardware = nullptr;
  IInstructionQueryer* instructions = nullptr;
  if (!IQueryerCreater().CreateZRDQueryer(model.strModelFile, hardware, instructions)) {
    g_fMessageBox(wxString::Format(CResString(62730), model.strSeriesName) + "\n" + CResString(63165),
                  MB_ICONWARNING);
    return false;
  }
  tagModCharacter capability{};
  hardware->GetModCharacter(&capability);
  hardware->Release();
  instructions->Release();
  // Without a probe the project counts as having no encrypted program.
  if (m_hasEncrypted && m_hasEncrypted() && capability.CryptSupport == 0) {
    g_fMessageBox(CResString(62867), MB_ICONWARNING);
    return false;
  }
  return g_fMessageBoxYesNo(CResString(63245), MB_ICONQUESTION) == IDYES;
}

bool CProjPropertyCheck::Accept(tagProjPropertyValues& v) {
  m_focus = EnumPropFocus::None;
  const bool creating = v.nMode == 0 || v.nMode == 2;
  if (creating) {
    const wxString name = wxString(v.strName).Trim(true).Trim(false);
    if (name.empty()) return Refuse(62776, EnumPropFocus::Name);
    if (!IsLegalProjectName(name)) return Refuse(62778, EnumPropFocus::Name);
    // A location typed by hand must name its folder in full: a relative one
    // would put the project wherever the program happened to start.
    const wxString location = wxString(v.strLocation).Trim(true).Trim(false);
    if (location.empty() || !wxFileName(location).IsAbsolute())
      return Refuse(62777, EnumPropFocus::Browse);
  }
  if (v.strModelChoice.empty()) return Refuse(62175, EnumPropFocus::PlcType);
  const tagZrdLib* chosen = nullptr;
  for (const tagZrdLib& lib : m_models)
    if (lib.strSeriesName.CmpNoCase(v.strModelChoice) == 0) chosen = &lib;
  if (!chosen) return false;  // stays open silently
  // The list was searched ignoring letter case, but this comparison is exact: a project model
  // "ab1" against the listed "AB1" counts as a change and is asked about.
  if (v.nMode == 1 && chosen->strSeriesName != v.strCurrentModel && !AcceptModelChange(*chosen))
    return false;
  if (v.nEditorCode < 0) return Refuse(62176, EnumPropFocus::Editor);
  if (creating) {
    if (!CreateFolderChain(v.strLocation)) return Refuse(63166, EnumPropFocus::Browse);
    if (FolderHasProjectFile(v.strLocation)) return Refuse(62780, EnumPropFocus::Browse);
    // "/work/Pump/" becomes "/work/Pump", whose parent is stored as "/work/". For "/Pump" the part
    // before the separator is empty, so the root is used.
    while (v.strLocation.length() > 1 && v.strLocation.EndsWith(wxFILE_SEP_PATH))
      v.strLocation.RemoveLast();
    // The folder that holds the project folder: the base folder, or where a
    // location typed by hand put the project.
    wxString parent = v.strLocation.BeforeLast(wxFILE_SEP_PATH);
    if (parent.empty()) parent = wxFILE_SEP_PATH;
    if (!parent.EndsWith(wxFILE_SEP_PATH)) parent += wxFILE_SEP_PATH;
    CResourceCenter::m_pSimpleDatas->Write("RecentProjPath", parent);
  }
  v.strModel = chosen->strSeriesName;
  v.strHardwareFile = chosen->strModelFile;
  return true;
}
