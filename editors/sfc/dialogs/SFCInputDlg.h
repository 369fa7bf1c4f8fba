// The element dialog of the chart (dialog 205): the step number, ladder
// block name or jump target of an element, with a description for steps.
// Its decisions are CSFCInputLogic's.
#pragma once
#include <wx/dialog.h>

#include "editors/sfc/dialogs/SFCInputRules.h"

class CSFCEditCtrl;
class wxSpinButton;
class wxSpinEvent;
class wxTextCtrl;

class CSFCInputDlg : public wxDialog {
 public:
  static constexpr int kDescriptionId = 1052;
  static constexpr int kSpinId = 1078;
  static constexpr int kStepEditId = 1076;

  CSFCInputDlg(const tagSFCInputContext& context, int kind, int mode, const wxString& step,
               const wxString& comment, wxWindow* parent = nullptr);

  // Opens the dialog through the user-interaction service; wxID_CANCEL at
  // once (after warning 62690) when no step number is left to propose.
  int Run();

  // What the OK button does: reads the controls and closes when the check
  // passes; the end code, or 0 while the dialog stays open.
  int PressOK();
  // The stored forms of what was entered.
  wxString GetStepText() const { return m_logic.GetResultStepText(); }
  wxString GetComment() const { return m_logic.GetComment(); }

  CSFCEditCtrl* GetStepEdit() const { return m_pStepEdit; }
  wxTextCtrl* GetDescriptionEdit() const { return m_pDescription; }
  wxSpinButton* GetSpin() const { return m_pSpin; }

 private:
  void ReadControls();
  void OnSpin(wxSpinEvent& event);

  CSFCInputLogic m_logic;
  CSFCEditCtrl* m_pStepEdit = nullptr;
  wxTextCtrl* m_pDescription = nullptr;
  wxSpinButton* m_pSpin = nullptr;
  bool m_bProposed = false;
};
