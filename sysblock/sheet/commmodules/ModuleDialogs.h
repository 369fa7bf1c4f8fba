// The settings dialogs of a 485 module and of a Profibus module. Both edit
// the communication module page's copy of the module, only on OK.
#pragma once
#include <wx/dialog.h>

#include <array>

#include "platform/datamodel/modules/CommModals.h"
#include "platform/query/tagModCharacter.h"
#include "sysblock/logic/commmodules/ModuleDialogsLogic.h"

class wxButton;
class wxRadioButton;
class wxSpinCtrl;

class CComm485Dlg : public wxDialog {
 public:
  enum { kTemplate = 416, kNone = 1145, kFreePort = 1411, kModbus = 1412, kFreePortSettings = 1053,
         kModbusSettings = 1054 };
  CComm485Dlg(wxWindow* parent, const tagModCharacter& caps, CCommSerial& module);

 private:
  void ShowSelection();

  const tagModCharacter& m_caps;
  C485ModuleSettings m_settings;
  wxRadioButton* m_hidden;
  std::array<wxRadioButton*, 3> m_radios;
  wxButton* m_freePortButton;
  wxButton* m_modbusButton;
};

class CProfiBusComm : public wxDialog {
 public:
  enum { kTemplate = 411 };
  // `lowestD` and `highestD`: the model's D registers.
  CProfiBusComm(wxWindow* parent, CCommProfibus& module, int lowestD, int highestD);

 private:
  CCommProfibus& m_module;
  int m_lowestD, m_highestD;
  wxSpinCtrl* m_id;
  wxSpinCtrl* m_bfmStart;
};
