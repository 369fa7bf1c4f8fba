// The PID wizard's seven pages. Each edits the one configuration; its data
// exchange (Validate) runs whenever it is left, its own check (SavePage)
// only when the user goes forward.
#pragma once
#include <wx/panel.h>

#include "platform/datamodel/wizard/WizardRecords.h"
#include "wizards/pid/PIDConfig.h"

class wxChoice;
class wxListBox;
class wxTextCtrl;
struct tagWizardRefusal;

class CPageBase : public wxPanel {
 public:
  explicit CPageBase(wxWindow* parent) : wxPanel(parent) {}
  // Checks the page and copies its values into `config`; false stays.
  virtual bool SavePage(tagPIDConfigData*) { return true; }
  // Keeps the configuration; a null pointer is ignored.
  void SetConfig(tagPIDConfigData* config) {
    if (config) m_pConfig = config;
  }
  // Shows or hides the page; pages showing addresses or choices refresh them.
  virtual void OnShowPage(bool show) { Show(show); }

 protected:
  void Refuse(const tagWizardRefusal& refusal);
  // A read-only field showing "D<n> ".
  wxTextCtrl* AddAddressField(wxSizer* sizer, int id);
  static void ShowAddress(wxTextCtrl* field, uint32_t address);
  tagPIDConfigData* m_pConfig = nullptr;
};

class CSelectAddrPage : public CPageBase {
 public:
  CSelectAddrPage(wxWindow* parent, uint32_t lo, uint32_t hi);
  bool SavePage(tagPIDConfigData* config) override;
  wxTextCtrl* m_s3;
  wxTextCtrl* m_s1;
  wxTextCtrl* m_s2;
  wxTextCtrl* m_d;

 private:
  uint32_t m_lo, m_hi;
};

class CAddrValuePage : public CPageBase {
 public:
  explicit CAddrValuePage(wxWindow* parent);
  bool SavePage(tagPIDConfigData* config) override;
  void OnShowPage(bool show) override;
  wxTextCtrl* m_target;
  wxTextCtrl* m_sampleTime;

 private:
  wxTextCtrl* m_s1Field;
  wxTextCtrl* m_s3Field;
};

class CActPage : public CPageBase {
 public:
  explicit CActPage(wxWindow* parent);
  bool SavePage(tagPIDConfigData* config) override;
  void OnShowPage(bool show) override;
  wxChoice* m_choices[4];  // action, input alarm, output alarm, output limits

 private:
  wxTextCtrl* m_modeField;
};

class CActValuePage : public CPageBase {
 public:
  explicit CActValuePage(wxWindow* parent);
  bool SavePage(tagPIDConfigData* config) override;
  void OnShowPage(bool show) override;
  // Input alarm plus, minus; output alarm plus, upper limit, output alarm minus, lower limit.
  wxTextCtrl* m_values[6];

 private:
  wxTextCtrl* m_addresses[4];
};

class CParameterPage : public CPageBase {
 public:
  explicit CParameterPage(wxWindow* parent);
  bool SavePage(tagPIDConfigData* config) override;
  void OnShowPage(bool show) override;
  bool Validate() override;
  wxTextCtrl* m_values[5];  // α, Kp, TI, KD, TD

 private:
  wxTextCtrl* m_addresses[5];
};

class CChildProgNamePage : public CPageBase {
 public:
  CChildProgNamePage(wxWindow* parent, const tagGuideInputData* input);
  bool SavePage(tagPIDConfigData* config) override;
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
