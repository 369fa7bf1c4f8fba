// Output table page: the outputs' state when the controller leaves RUN, and
// the marks of the outputs that mode 2 switches ON (Y0-Y177, rows of eight).
#pragma once
#include <array>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class COutputTableLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kRows = 16;
  static constexpr int kNoMode = -1;  // a stored mode the page does not know

  explicit COutputTableLogic(const tagSysBlockModel& model) : m_caps(model.caps) {}

  void Load(const tagSysBlockInfo& info) override;
  void Commit(tagSysBlockInfo& info) const override;

  // Rows the page shows (SaveGroupNum); hidden rows keep their marks.
  int VisibleRows() const;

  int mode = kNoMode;  // OUTPUT_FREEZE, OUTPUT_DISABLE, OUTPUT_TABLE or kNoMode
  std::array<std::array<bool, 8>, kRows> marks{};  // [row][octal digit]

 private:
  tagModCharacter m_caps;
};
