// "Options": the default editor and controller model of new projects, the
// ladder's right alignment and the interface language. The checks and the
// writes are COptionSettings'; the language is stored by the language
// manager and takes effect at the next start.
#pragma once
#include <wx/dialog.h>

#include "app/options/OptionSettings.h"

class wxChoice;
class wxSpinButton;
class wxTextCtrl;

class COptionDlg : public wxDialog {
 public:
  explicit COptionDlg(wxWindow* parent);

  // The display name of the language chosen at OK; empty before OK.
  const wxString& GetLanguageName() const { return m_strLanguageName; }

  // OK without the button: checks, stores and returns true, or shows why not
  // and keeps the dialog open (tests press OK through this).
  bool TryAccept();

  // The controls, for the tests that play the user.
  wxChoice* GetModelList() const { return m_plcType; }
  wxChoice* GetEditorList() const { return m_editor; }
  wxChoice* GetAlignModeList() const { return m_alignMode; }
  wxTextCtrl* GetColumnEdit() const { return m_column; }
  wxChoice* GetLanguageList() const { return m_language; }
  // Selects an alignment mode as the user does.
  void ChooseAlignMode(int mode);

 private:
  void OnAlignModeChanged();
  // Puts the spin control on the column the edit names, when it is in range.
  void SyncSpin();
  void OnOK(wxCommandEvent& event);

  wxChoice* m_editor = nullptr;
  wxChoice* m_plcType = nullptr;
  wxChoice* m_alignMode = nullptr;
  wxTextCtrl* m_column = nullptr;
  wxSpinButton* m_spin = nullptr;
  wxChoice* m_language = nullptr;
  wxString m_strLanguageName;
};
