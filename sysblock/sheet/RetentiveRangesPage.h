// Retentive ranges page: start and count of two groups per element kind.
#pragma once
#include <array>

#include "sysblock/logic/RetentiveRangesLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxButton;
class wxSpinCtrl;

class CRetentiveRangesPage : public CSysBlockPageWindow {
 public:
  CRetentiveRangesPage(wxWindow* parent, CRetentiveRangesLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  void EnableGroups();

  CRetentiveRangesLogic& m_logic;
  std::array<std::array<wxSpinCtrl*, CRetentiveRangesLogic::FIELD_COUNT>, RETAIN_KIND_COUNT> m_fields{};
  std::array<std::array<wxButton*, 2>, RETAIN_KIND_COUNT> m_clear{};
};
