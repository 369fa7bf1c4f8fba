// Retentive ranges page: two groups of (first element, count) for M, S, C, T
// and D, checked against the model's element table, against each other and
// against the model's totals before the record is written.
#pragma once
#include <array>

#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CRetentiveRangesLogic : public ISysBlockPageLogic {
 public:
  enum Field { START1 = 0, COUNT1, START2, COUNT2, FIELD_COUNT };
  // Indexed by EnumRetentiveKind (record order M, S, C, T, D), then Field.
  using Values = std::array<std::array<int, FIELD_COUNT>, RETAIN_KIND_COUNT>;

  explicit CRetentiveRangesLogic(const tagSysBlockModel& model);

  void Load(const tagSysBlockInfo& info) override;
  void SetDefaults() override;
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  // The Clear button of a kind's group (1 or 2).
  void Clear(EnumRetentiveKind kind, int group);

  bool HasGroup2() const { return m_caps.SockeSupport != 0; }
  // SaveAreaMode 1: timer group 1 is fixed by the controller.
  bool IsTimerGroup1Locked() const { return m_caps.SaveAreaMode == 1; }
  const tagElemLimits& Limits(EnumRetentiveKind kind) const { return m_limits[kind]; }
  // Edit control id of a kind's field (the focus of a refusal).
  static int ControlId(EnumRetentiveKind kind, Field field);

  int BitLimit() const;
  int WordLimit() const;
  int RetainedBits() const;
  int RetainedWords() const;

  Values values{};

 private:
  PageCheck CheckGroup(EnumRetentiveKind kind, int group) const;
  PageCheck CheckOverlap(EnumRetentiveKind kind) const;
  PageCheck CheckTotals() const;

  tagSysBlockModel m_model;
  tagModCharacter m_caps;
  std::array<tagElemLimits, RETAIN_KIND_COUNT> m_limits;
};
