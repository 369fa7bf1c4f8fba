// Interrupt priority page: a grid of the model's interrupts, each "High" or
// "Low"; only the priority column is edited.
#pragma once
#include "sysblock/logic/IntPriorityLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxGrid;

class CIntPriorityPage : public CSysBlockPageWindow {
 public:
  CIntPriorityPage(wxWindow* parent, CIntPriorityLogic& logic);
  void ShowValues() override;
  void TakeValues() override;
  wxGrid* Grid() const { return m_grid; }

 private:
  CIntPriorityLogic& m_logic;
  wxGrid* m_grid;
};
