// Output table page: what the outputs do when the controller leaves RUN,
// and the marked outputs that mode "config." switches ON.
#pragma once
#include <array>

#include "sysblock/logic/OutputTableLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxCheckBox;
class wxRadioButton;
class wxStaticText;

class COutputTablePage : public CSysBlockPageWindow {
 public:
  COutputTablePage(wxWindow* parent, COutputTableLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  void SelectMode(int mode);

  COutputTableLogic& m_logic;
  int m_mode = COutputTableLogic::kNoMode;
  std::array<wxRadioButton*, 3> m_modes{};  // indexed by the mode word
  wxRadioButton* m_noMode;
  wxStaticText* m_description;
  std::array<std::array<wxCheckBox*, 8>, COutputTableLogic::kRows> m_marks{};
};
