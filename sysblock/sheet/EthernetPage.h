// Ethernet page: one button that opens the network sheet with the General
// and Remote pages over the page logic's copy of the region.
#pragma once
#include "sysblock/logic/EthernetLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class CSocketSettingPage : public CSysBlockPageWindow {
 public:
  enum { kEthernetConfig = 1508 };
  CSocketSettingPage(wxWindow* parent, CEthernetLogic& logic);
  void ShowValues() override {}
  void TakeValues() override {}
  // Runs the network sheet (through the user-interaction service).
  void OpenNetworkSheet();

 private:
  CEthernetLogic& m_logic;
};
