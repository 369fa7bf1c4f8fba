// "Error Control": how the master supervises one slave, opened from the
// CANopen Network page's slave grid. Writes the slave's mode and heartbeat
// time and the module's guard time and life time factor, only on OK.
#pragma once
#include <wx/dialog.h>

#include <array>
#include <vector>

#include "sysblock/logic/canopen/ErrorControlLogic.h"

class wxRadioButton;
class wxSpinCtrl;

class CErrorControlDlg : public wxDialog {
 public:
  CErrorControlDlg(wxWindow* parent, int mask, tagSLAVEINFO& slave, CCommCanOpen& module);

 private:
  void ShowMode();

  CErrorControlLogic m_logic;
  wxRadioButton* m_noMode;  // hidden: stands for a stored mode that is none of the three
  std::array<wxRadioButton*, 3> m_radios;
  wxSpinCtrl* m_heartbeat;
  wxSpinCtrl* m_guardTime;
  wxSpinCtrl* m_lifeTimeFactor;
  std::vector<wxWindow*> m_heartbeatControls;
  std::vector<wxWindow*> m_guardingControls;
};
