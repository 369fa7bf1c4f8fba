// A page whose editor comes later: it says so and writes nothing.
#pragma once
#include "sysblock/sheet/SysBlockPageWindow.h"

class CPendingPage : public CSysBlockPageWindow {
 public:
  CPendingPage(wxWindow* parent, int messageId);
  void ShowValues() override {}
  void TakeValues() override {}
};
