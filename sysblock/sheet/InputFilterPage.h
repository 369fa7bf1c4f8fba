// Input filter page: one or two filter constants, as lists or edits by the
// model's filter mode.
#pragma once
#include <optional>

#include "sysblock/logic/InputFilterLogic.h"
#include "sysblock/sheet/SysBlockPageWindow.h"

class wxChoice;
class wxTextCtrl;

class CInputFilterPage : public CSysBlockPageWindow {
 public:
  CInputFilterPage(wxWindow* parent, CInputFilterLogic& logic);
  void ShowValues() override;
  void TakeValues() override;

 private:
  void ShowGroup(int group, const std::optional<int>& value);
  std::optional<int> TakeGroup(int group) const;

  CInputFilterLogic& m_logic;
  wxChoice* m_lists[2] = {};
  wxTextCtrl* m_edits[2] = {};
};
