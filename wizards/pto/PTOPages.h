// The pulse-train wizard's four pages. Each edits the one configuration; its
// data exchange (Validate) runs whenever it is left, its own check
// (SavePage) only when the user goes forward.
#pragma once
#include <wx/panel.h>

#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/pto/PTOConfig.h"

class wxButton;
class wxChoice;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
struct tagWizardRefusal;

class CPageBase : public wxPanel {
 public:
  explicit CPageBase(wxWindow* parent) : wxPanel(parent) {}
  // Checks the page and copies its values into `config`; false stays.
  virtual bool SavePage(tagPTOConfigData*) { return true; }
  // Keeps the configuration; a null pointer is ignored.
  void SetConfig(tagPTOConfigData* config) {
    if (config) m_pConfig = config;
  }
  // Shows or hides the page; pages refresh their controls here.
  virtual void OnShowPage(bool show) { Show(show); }

 protected:
  // Shows a refusal and puts the focus on its control.
  void Refuse(const tagWizardRefusal& refusal);
  tagPTOConfigData* m_pConfig = nullptr;
};

class CInputSpeedTimePage : public CPageBase {
 public:
  CInputSpeedTimePage(wxWindow* parent, const tagGuideInputData* input);
  bool Validate() override;
  bool SavePage(tagPTOConfigData* config) override;
  void OnShowPage(bool show) override;

  wxChoice* m_port;
  wxTextCtrl* m_maxSpeed;
  wxTextCtrl* m_minSpeed;
  wxTextCtrl* m_accTime;
  wxTextCtrl* m_decTime;
};

class CAssignElemAddrPage : public CPageBase {
 public:
  CAssignElemAddrPage(wxWindow* parent, const tagGuideInputData* input);
  bool SavePage(tagPTOConfigData* config) override;
  void OnShowPage(bool show) override;
  // Button 9005: the edit and both labels again from the configuration.
  void OnDefault();

  wxStaticText* m_needed;  // 9002
  wxTextCtrl* m_dStart;    // 9003
  wxStaticText* m_end;     // 9004

 private:
  void ShowEnd(long long first);
  const tagGuideInputData* m_input;
};

class CSubProgramPage : public CPageBase {
 public:
  CSubProgramPage(wxWindow* parent, const tagGuideInputData* input);
  bool SavePage(tagPTOConfigData* config) override;
  void OnShowPage(bool show) override;

  wxTextCtrl* m_setName;
  wxTextCtrl* m_exeName;

 private:
  const tagGuideInputData* m_input;
};

class CEndPage : public CPageBase {
 public:
  explicit CEndPage(wxWindow* parent);
  void OnShowPage(bool show) override;
  wxListBox* m_list;
};
