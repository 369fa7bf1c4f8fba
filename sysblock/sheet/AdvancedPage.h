// Advanced settings page: the controller's option bits.
#pragma once
#include "sysblock/logic/AdvancedLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxCheckBox;

class CAdvancedPage : public CSysBlockPageWindow {
 public:
  CAdvancedPage(wxWindow* parent, CAdvancedLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  // Held by reference, so the logic object must outlive the page.
  CAdvancedLogic& m_logic;
  // The boxes are created as children of this window, which destroys them; the page must not
  // delete them.
  wxCheckBox* m_autoUpdate;
  wxCheckBox* m_littleEndian;
  wxCheckBox* m_valuesRetained;
  wxCheckBox* m_datablock;
  wxCheckBox* m_formatForbidden;
};
