/*
 * Checks the scan timing rules on CTimingLogic alone: each value has its own range, the constant
 * scan must also stay below the watchdog, and the power-loss time counts only with a battery.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/TimingLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

TEST(Timing, ConstantScanMustStayBelowTheWatchdog) {
  SysBlockTestModel t;
  CTimingLogic logic(t.Model());
  logic.watchdog = 200;
  logic.constScan = 200;
  EXPECT_EQ(logic.Check(), (tagPageRefusal{62698, {}, 1054}));
  // Equal values are refused, so 199 is the largest constant scan for a watchdog of 200.
  logic.constScan = 199;
  EXPECT_EQ(logic.Check(), std::nullopt);
}

TEST(Timing, ValuesOutsideTheirRangesAreRefused) {
  struct Case {
    int watchdog, constScan, powerLoss;
    tagPageRefusal expected;
  };
  // In the third row the constant scan equals the watchdog too, yet the range refusal is expected:
  // ranges come before the comparison of the two.
  const Case cases[] = {
      {99, 0, 10, {62828, {100, 1000}, 1053}},
      {1001, 0, 10, {62828, {100, 1000}, 1053}},
      {1000, 1000, 10, {62828, {0, 999}, 1054}},
      {200, 0, 9, {62828, {10, 100}, 1055}},
      {200, 0, 101, {62828, {10, 100}, 1055}},
  };
  SysBlockTestModel t;
  // Without a battery the last two rows would pass.
  t.caps.BatterySupport = 1;
  for (const Case& c : cases) {
    CTimingLogic logic(t.Model());
    logic.watchdog = c.watchdog, logic.constScan = c.constScan, logic.powerLoss = c.powerLoss;
    EXPECT_EQ(logic.Check(), c.expected) << c.watchdog << " " << c.constScan << " " << c.powerLoss;
  }
}

TEST(Timing, DefaultsAre0And200And10) {
  SysBlockTestModel t;
  t.caps.BatterySupport = 1;
  CTimingLogic logic(t.Model());
  logic.watchdog = 500, logic.constScan = 100, logic.powerLoss = 50;
  logic.SetDefaults();
  EXPECT_EQ(logic.constScan, 0);
  EXPECT_EQ(logic.watchdog, 200);
  EXPECT_EQ(logic.powerLoss, 10);
}

TEST(Timing, WithoutBatteryThePowerLossTimeIsNeitherCheckedNorWritten) {
  SysBlockTestModel t;
  tagSysBlockInfo info;
  info.bytes.wPowerLoss = 3;  // outside 10-100
  CTimingLogic logic(t.Model());
  logic.Load(info);
  // Also covers the defaults: they must not bring a power-loss time of 10 into the record.
  logic.SetDefaults();
  logic.watchdog = 300;
  logic.constScan = 20;
  ASSERT_EQ(logic.Check(), std::nullopt);
  logic.Commit(info);
  EXPECT_EQ(info.bytes.wPowerLoss, 3);
  EXPECT_EQ(info.bytes.wWatchdog, 300);
  EXPECT_EQ(info.bytes.wConstScan, 20);
}

}  // namespace
