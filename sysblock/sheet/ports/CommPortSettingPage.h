// "Communication Port" page: the protocol of controller ports 0, 1 and 2,
// each with the settings dialog of its protocol. Everything it edits goes to
// the page logic's copies; the sheet's OK writes the record.
#pragma once
#include <array>

#include "sysblock/logic/ports/CommPortLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxButton;
class wxRadioButton;

class CCommPortSettingPage : public CSysBlockPageWindow {
 public:
  // Radio ids by port and protocol, settings button ids by port and button.
  static constexpr int kRadioIds[3][4] = {{1145, 1146, 1258, 1313}, {1255, 1256, 1257, 1314}, {1259, 1260, 1261, 1315}};
  static constexpr int kButtonIds[3][3] = {{1053, 1056, 1057}, {1054, 1055, 1058}, {1059, 1060, 1061}};

  CCommPortSettingPage(wxWindow* parent, CCommPortLogic& logic);
  void ShowValues() override;
  void TakeValues() override {}  // every click reaches the logic at once
  // Runs a port's settings dialog (through the user-interaction service).
  void OpenSettings(int port, int button);

 private:
  void Pick(int port, int protocol);

  CCommPortLogic& m_logic;
  std::array<wxRadioButton*, 3> m_none;
  std::array<std::array<wxRadioButton*, 4>, 3> m_radios;
  std::array<std::array<wxButton*, 3>, 3> m_buttons;
};
