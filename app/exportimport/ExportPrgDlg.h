// "Program Export": the project's subprograms and interrupt subprograms,
// written as library files into the library folder.
#pragma once
#include <vector>

#include "app/exportimport/ProgramExporter.h"
#include "app/exportimport/ProgramLibraryDlg.h"

class CAppServices;

class CExportPrgdlg : public CProgramLibraryDlg {
 public:
  CExportPrgdlg(CAppServices& services, wxWindow* parent);
  void RunAction() override;

 private:
  std::vector<tagExportRow> m_rows;
};
