// Timing page: watchdog, constant scan and (with BatterySupport) power-loss
// detection times.
#pragma once
#include "sysblock/logic/SysBlockModel.h"
#include "sysblock/logic/SysBlockPageLogic.h"

class CTimingLogic : public ISysBlockPageLogic {
 public:
  static constexpr int kWatchdogEdit = 1053;
  static constexpr int kConstScanEdit = 1054;
  static constexpr int kPowerLossEdit = 1055;

  explicit CTimingLogic(const tagSysBlockModel& model) : m_model(model) {}

  void Load(const tagSysBlockInfo& info) override;
  void SetDefaults() override;
  PageCheck Check() const override;
  void Commit(tagSysBlockInfo& info) const override;

  // Without it the power-loss field is hidden, unchecked and never written.
  bool HasPowerLoss() const { return m_model.caps.BatterySupport != 0; }

  int watchdog = 0;
  int constScan = 0;
  int powerLoss = 0;

 private:
  tagSysBlockModel m_model;
};
