// Edit > Find In Project (dialog 406): a text searched in all, the open or
// the active program units of the chosen languages. The open documents are
// saved first; every match is listed on the output window's find page
// between a heading and a summary line. The scope and the languages are
// remembered; the text and the match options are shared with the find sheet.
#pragma once
#include <wx/dialog.h>

#include <functional>
#include <vector>

#include "editors/text/logic/ProjectSearch.h"

class wxCheckBox;
class wxRadioButton;
class wxTextCtrl;

// What the search needs from the program.
struct tagFindInProjectHost {
  // Saves every modified open document; false as soon as one fails.
  std::function<bool()> saveAllModified;
  // The program files of a scope (EnumFindScope), in search order.
  std::function<std::vector<wxString>(int scope)> programPaths;
};

class CFindInProgDlg : public wxDialog {
 public:
  enum {
    IDC_FIND_WHAT = 1121,
    IDC_MATCH_CASE = 1128,
    IDC_WHOLE_WORD = 1129,
    IDC_SEARCH_IL = 1077,
    IDC_SEARCH_SFC = 1078,
    IDC_SEARCH_LD = 1079,
    IDC_SCOPE_ALL = 1145,
    IDC_SCOPE_ACTIVE = 1255,
    IDC_SCOPE_OPEN = 1389,
  };

  CFindInProgDlg(wxWindow* parent, tagFindInProjectHost host);

  // The Find button: checks, saves, searches; true when the search ran.
  bool Find();
  tagFindInProjectOptions GetOptions() const;

 private:
  void LoadSettings();
  void StoreSettings(const tagFindInProjectOptions& options) const;
  void UpdateTypeBoxes();

  tagFindInProjectHost m_host;
  wxTextCtrl* m_find = nullptr;
  wxCheckBox* m_matchCase = nullptr;
  wxCheckBox* m_wholeWord = nullptr;
  wxCheckBox* m_il = nullptr;
  wxCheckBox* m_ld = nullptr;
  wxCheckBox* m_sfc = nullptr;
  wxRadioButton* m_scopes[3] = {};
};

// Shows the dialog modally (through the user-interaction service).
void g_fRunFindInProject(wxWindow* parent, tagFindInProjectHost host);
