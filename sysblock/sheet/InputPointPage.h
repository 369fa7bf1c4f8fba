// RUN input page: the input that switches the controller to RUN, or none.
#pragma once
#include "sysblock/logic/InputPointLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxCheckBox;
class wxChoice;

class CInputPointPage : public CSysBlockPageWindow {
 public:
  CInputPointPage(wxWindow* parent, CInputPointLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  CInputPointLogic& m_logic;
  wxCheckBox* m_disabled;
  wxChoice* m_inputs;
};
