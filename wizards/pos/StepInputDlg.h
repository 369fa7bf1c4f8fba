// The positioning wizard's page for entering the path segment by segment,
// with the path drawn beside the fields.
#pragma once
#include "wizards/pos/POSWizardFrame.h"
#include "wizards/pos/StepInput.h"

class CPathGraphCtrl;
class wxStaticText;

class CStepInputDlg : public CPageBase, public IStepInputUser {
 public:
  CStepInputDlg(wxWindow* parent, tagPOSConfigData* config, bool modify);
  CStepInput& Logic() { return m_logic; }
  CPathGraphCtrl* GetGraph() const { return m_graph; }
  wxTextCtrl* Field(int id) const;
  wxChoice* TypeList() const { return m_type; }
  // The frame's buttons: the typed fields go to the logic first.
  void Enter();
  void Next();
  bool Previous(bool* wasFirst);
  bool Finish();

  // IStepInputUser
  void Warn(const wxString& text, int field) override;
  int ChooseCorrection(const wxString& text) override;
  int AskYesNoCancel(const wxString& text) override;
  bool AskOkCancel(const wxString& text) override;
  void FieldsChanged() override;
  void DrawPath(const std::vector<int>* arrays, int count, int current) override;

 private:
  void TakeFields();
  void EnableForType();

  CStepInput m_logic;
  wxChoice* m_type;
  wxChoice* m_centreMode;
  std::vector<std::pair<int, wxTextCtrl*>> m_fields;
  wxStaticText* m_current;
  wxStaticText* m_total;
  CPathGraphCtrl* m_graph;
};
