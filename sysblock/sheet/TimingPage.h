// Timing page: watchdog, constant scan and (when the model has it) power-loss times.
#pragma once
#include "sysblock/logic/TimingLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxSpinCtrl;

class CTimingPage : public CSysBlockPageWindow {
 public:
  CTimingPage(wxWindow* parent, CTimingLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  CTimingLogic& m_logic;
  wxSpinCtrl* m_watchdog;
  wxSpinCtrl* m_constScan;
  wxSpinCtrl* m_powerLoss;
};
