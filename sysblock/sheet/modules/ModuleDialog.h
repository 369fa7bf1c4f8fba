// The window of every module dialog: it lays out the controls its logic
// names (module fields, then one frame per channel group) and moves texts
// and selections between them and the logic.
#pragma once
#include <wx/dialog.h>

#include <map>

#include "sysblock/logic/modules/ModuleDialogLogic.h"

class wxChoice;
class wxStaticText;
class wxTextCtrl;

class CModuleDialog : public wxDialog {
 public:
  CModuleDialog(wxWindow* parent, CModuleDialogLogic& logic);

  CModuleDialogLogic& Logic() { return m_logic; }
  // The OK button without ending the dialog: true when the logic accepted.
  bool TryAccept();

 private:
  wxSizer* BuildFields(wxWindow* parent, const std::vector<tagModuleDialogField>& fields);
  wxChoice* BuildChoice(wxWindow* parent, wxSizer* grid, int id, int labelId);
  void BuildGroup(wxSizer* row, int group);
  void TakeTexts();
  void ShowAll();
  void Step(int group, int direction, wxWindow* pressed, wxWindow* other);
  void ShowRefusal(const tagPageRefusal& refusal);

  CModuleDialogLogic& m_logic;
  std::map<int, wxTextCtrl*> m_fields;
  std::map<int, wxStaticText*> m_fieldLabels;
  std::map<int, wxChoice*> m_choices;
};
