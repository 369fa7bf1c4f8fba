/*
 * Derives the image paths from the folder of the project file. ParseFileList must run first,
 * because the path getters build on the folder it stores; they do not check that a file exists.
 */
#include "platform/datamodel/image/ProjectHelper.h"

#include <wx/filename.h>

#include "platform/compiler/CompilerPaths.h"

bool CProjectHelper::ParseFileList(const std::vector<tagProjFileEntry>& files,
                                   const wxString& projectFile) {
  m_files = files;
  m_folder = wxFileName(projectFile).GetPath();
  return !m_folder.empty();
}

wxString CProjectHelper::GetReleaseFileName(const char* name) const {
  wxFileName path = wxFileName::DirName(m_folder);
  path.AppendDir(kReleaseFolder);
  path.SetFullName(name);
  return path.GetFullPath();
}

wxString CProjectHelper::GetUCodeFileName() const { return GetReleaseFileName(kImageCode); }
