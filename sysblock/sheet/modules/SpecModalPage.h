// The special module page: a grid of the model's expansion slots with the
// module model of each (a choice of the catalogue's models) and a button
// that opens the module's dialog.
#pragma once
#include "sysblock/logic/modules/SpecModalPageLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxGrid;
class wxGridEvent;

class CSpecModalPage : public CSysBlockPageWindow {
 public:
  static constexpr int kGridId = 1352;
  CSpecModalPage(wxWindow* parent, CSpecModalPageLogic& logic);

  void ShowValues() override;
  void TakeValues() override;

  // The module dialog of a slot, as the button and a double click open it;
  // false when the slot has no module or its kind no dialog.
  bool OpenModule(int slot);
  wxGrid* Grid() const { return m_grid; }
  // The pause before a module dialog changes channels.
  void SetChannelPauseMs(int ms) { m_channelPauseMs = ms; }

 private:
  void ShowRow(int slot);
  void OnCellChanged(wxGridEvent& event);
  void ChooseModel(int slot, const wxString& text);

  CSpecModalPageLogic& m_logic;
  wxGrid* m_grid = nullptr;
  int m_channelPauseMs = 100;
  bool m_filling = false;  // cell changes while the grid is filled are ours
};
