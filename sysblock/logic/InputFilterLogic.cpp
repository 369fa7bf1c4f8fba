#include "sysblock/logic/InputFilterLogic.h"

#include <algorithm>

std::vector<int> CInputFilterLogic::Choices() const {
  if (Mode() == 1) return {0, 8, 16, 32, 64};
  if (Mode() == 3) return {0, 8, 16, 32, 64, 128, 256, 512};
  return {};
}

// A list selects only the entry equal to the stored value, never one that
// merely begins with its digits.
std::optional<int> CInputFilterLogic::Shown(uint8_t stored) const {
  if (UsesEdits()) return stored;
  const std::vector<int> choices = Choices();
  if (std::find(choices.begin(), choices.end(), stored) != choices.end()) return stored;
  return std::nullopt;
}

void CInputFilterLogic::Load(const tagSysBlockInfo& info) {
  group1.reset();
  group2.reset();
  if (!UsesLists() && !UsesEdits()) return;
  group1 = Shown(info.bytes.byFilter1);
  if (HasGroup2()) group2 = Shown(info.bytes.byFilter2);
}

void CInputFilterLogic::SetDefaults() {
  if (!UsesLists() && !UsesEdits()) return;
  const tagSysBlockInfo defaults = g_fSysBlockDefaults(m_model);
  group1 = defaults.bytes.byFilter1;
  if (HasGroup2()) group2 = defaults.bytes.byFilter2;
}

PageCheck CInputFilterLogic::CheckGroup(const std::optional<int>& value, int focus) const {
  if (!value) return tagPageRefusal{kMsgFilterEmpty, {}, focus};
  // Byte 77 holds 0-255: larger list entries are refused, not cut to 8 bits.
  const int high = UsesEdits() ? kEditMax : 255;
  if (*value < 0 || *value > high) return tagPageRefusal{kMsgIntegerBetween, {0, high}, focus};
  return std::nullopt;
}

PageCheck CInputFilterLogic::Check() const {
  if (!UsesLists() && !UsesEdits()) return std::nullopt;
  if (PageCheck refusal = CheckGroup(group1, UsesLists() ? kGroup1List : kGroup1Edit)) return refusal;
  if (HasGroup2())
    if (PageCheck refusal = CheckGroup(group2, UsesLists() ? kGroup2List : kGroup2Edit)) return refusal;
  return std::nullopt;
}

void CInputFilterLogic::Commit(tagSysBlockInfo& info) const {
  if (!UsesLists() && !UsesEdits()) return;
  info.bytes.byFilter1 = static_cast<uint8_t>(group1.value_or(0));
  info.bytes.byFilter2 = HasGroup2() ? static_cast<uint8_t>(group2.value_or(0)) : 0;
}
