// "Program Import": the library files of a folder, added to the open project
// as program units.
#pragma once
#include <vector>

#include "app/exportimport/ProgramImporter.h"
#include "app/exportimport/ProgramLibraryDlg.h"

class CAppServices;
class wxGridEvent;

class CImportPrgDlg : public CProgramLibraryDlg {
 public:
  CImportPrgDlg(CAppServices& services, wxWindow* parent);
  void RunAction() override;
  // Lists the folder's library files again.
  void ListFolder();

 protected:
  void OnFolderBrowsed() override { ListFolder(); }

 private:
  void OnCellChanged(wxGridEvent& event);

  CAppServices& m_services;
  std::vector<tagImportRow> m_rows;
};
