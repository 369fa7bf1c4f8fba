// Input filter page: the filter constants of one or two input groups
// (record bytes 77 and 79), laid out by the model's FilterMode: 1 two lists,
// 2 one edit, 3 one list, 4 two edits; any other mode shows and writes
// nothing.
#pragma once
#include <optional>
#include <vector>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CInputFilterLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kGroup1List = 1045;
  static constexpr int kGroup2List = 1046;
  static constexpr int kGroup1Edit = 1052;
  static constexpr int kGroup2Edit = 1053;
  static constexpr int kEditMax = 60;

  explicit CInputFilterLogic(const tagSysBlockModel& model) : m_model(model) {}

  void Load(const tagSysBlockInfo& info) override;
  void SetDefaults() override;
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  int Mode() const { return m_model.caps.FilterMode; }
  bool UsesLists() const { return Mode() == 1 || Mode() == 3; }
  bool UsesEdits() const { return Mode() == 2 || Mode() == 4; }
  bool HasGroup2() const { return Mode() == 1 || Mode() == 4; }
  // The list entries of the list modes, in the order shown.
  std::vector<int> Choices() const;

  // The value each group shows: no value is an empty edit or no selection.
  std::optional<int> group1;
  std::optional<int> group2;

 private:
  std::optional<int> Shown(uint8_t stored) const;
  PageCheck CheckGroup(const std::optional<int>& value, int focus) const;

  tagSysBlockModel m_model;
};
