// Whether the compiled image files are older than what they are made of:
// the program units, the tables and the project file itself (which changes
// when a unit is added, removed or renamed).
#pragma once
#include <wx/string.h>

#include <vector>

#include "platform/datamodel/image/ProjectHelper.h"

class CCompareFile {
 public:
  // `dataBlockSource`: the model stores the data block source (its DBSSupport
  // word), so its image "DatBlock.DB" must be there too.
  CCompareFile(const std::vector<tagProjFileEntry>& files, const wxString& projectFile,
               bool dataBlockSource);

  // True when the compiled code is missing or a source changed after it was
  // written; then a compile must come first.
  bool IsAnyFileTired() const;

 private:
  CProjectHelper m_project;
  wxString m_projectFile;
  bool m_dataBlockSource;
};
