// RUN input page: the input that switches the controller from STOP to RUN,
// stored as a one-bit mask over the model's input point list, or none.
#pragma once
#include <vector>

#include <wx/string.h>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CInputPointLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kNoSelection = -1;

  explicit CInputPointLogic(const tagSysBlockModel& model) : m_caps(model.caps) {}

  // "X00".."X17" with InputPoint0to17, else "X30".."X35".
  std::vector<wxString> InputList() const;

  void Load(const tagSysBlockInfo& info) override;
  void SetDefaults() override;
  void Commit(tagSysBlockInfo& info) const override;

  bool disabled = true;          // "Disable input point"
  int selection = kNoSelection;  // list index

 private:
  tagModCharacter m_caps;
};
