// Where a project's compiled image files lie: the project folder is that of
// the project file, the images are in its Release folder.
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/query/IProjectQueryer.h"

class CProjectHelper {
 public:
  // Takes the project's file list and the project file's path (".sfr");
  // false when the path names no folder.
  bool ParseFileList(const std::vector<tagProjFileEntry>& files, const wxString& projectFile);

  const wxString& GetProjectFolder() const { return m_folder; }
  const std::vector<tagProjFileEntry>& GetFiles() const { return m_files; }
  // Release/<name> of the project.
  wxString GetReleaseFileName(const char* name) const;
  // The compiled code, Release/PLCAPP.UCD (whether it exists or not).
  wxString GetUCodeFileName() const;

 private:
  wxString m_folder;
  std::vector<tagProjFileEntry> m_files;
};
