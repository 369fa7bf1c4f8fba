// The Save As dialog of a project: a file dialog for ".sfr" files whose
// chosen name is checked (g_fCheckSaveAsName); a refused name brings the
// dialog back.
#pragma once
#include <wx/filedlg.h>

class CCustomSaveDlg : public wxFileDialog {
 public:
  CCustomSaveDlg(wxWindow* parent, const wxString& initialFolder);
  // Runs the dialog until a name is accepted; false when cancelled. The
  // accepted path (with ".sfr") is in `path`.
  bool ChoosePath(wxString* path);
};
