// The frame both program dialogs share: the library folder with its "..."
// button, the program grid, the action button and "Close".
#pragma once
#include <wx/dialog.h>

class wxGrid;
class wxTextCtrl;

class CProgramLibraryDlg : public wxDialog {
 public:
  // Chooses a folder as the folder chooser would have (tests).
  void ChooseFolder(const wxString& folder);
  wxGrid* GetGrid() const { return m_grid; }
  const wxString& GetFolder() const { return m_folder; }
  // Presses the action button.
  virtual void RunAction() = 0;

 protected:
  CProgramLibraryDlg(wxWindow* parent, int titleId, int folderLabelId, int actionId,
                     const wxString& captions, bool descriptionEditable);
  // After the folder changed (or the chooser was cancelled).
  virtual void OnFolderBrowsed() {}
  // Widens the dialog when the rows widened a column beyond the grid.
  void FitGridWidth();

  wxGrid* m_grid = nullptr;
  wxString m_folder;

 private:
  void Browse();
  wxTextCtrl* m_folderText = nullptr;
};
