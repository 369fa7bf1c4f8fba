// "Communication Modules": a grid of four module rows; column 0 chooses the
// type, column 1 ("Set->") opens the module's settings.
#pragma once
#include "sysblock/logic/canopen/CanOpenSlaves.h"
#include "sysblock/logic/commmodules/CommModulesLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxGrid;
class wxGridEvent;

class CCommModulesPage : public CSysBlockPageWindow {
 public:
  CCommModulesPage(wxWindow* parent, CCommModulesLogic& logic);
  void ShowValues() override;
  void TakeValues() override;
  wxGrid* Grid() const { return m_grid; }
  // The settings of a row's module: its dialog or the CANopen sheet.
  void OpenSettings(int row);

 private:
  void ShowRow(int row);
  void OnTypeChosen(wxGridEvent& event);

  CCommModulesLogic& m_logic;
  wxGrid* m_grid;
  wxArrayString m_typeTexts;  // blank first, then the model's types
  canopen::EdsCatalogue m_catalogue;
};
