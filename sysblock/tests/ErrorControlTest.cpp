/*
 * Checks the error control logic of a CANopen slave: which modes the description's mask offers,
 * which fields the mode enables, and when values are stored. The logic works on two records, with
 * the mode and heartbeat time in the slave and the guard time and life time factor in the module.
 * Choose changes the mode inside the logic, Check reports a refusal, and Apply writes to both
 * records or to neither.
 */
#include <gtest/gtest.h>

#include "sysblock/logic/canopen/ErrorControlLogic.h"

namespace {

TEST(ErrorControl, TheDescriptionOffersModesAndTheChosenModeEnablesItsFields) {
  struct Case {
    int mask;
    bool heartbeatOffered, guardingOffered;
  };
  // Bit 0 of the mask offers heartbeat and bit 1 node guarding, so 3 offers both. No error control
  // is on offer even with mask 0.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mask " << c.mask);
    tagSLAVEINFO slave;
    CCommCanOpen module;
    CErrorControlLogic logic(c.mask, slave, module);
    EXPECT_TRUE(logic.ModeOffered(CErrorControlLogic::kNone));
    EXPECT_EQ(logic.ModeOffered(CErrorControlLogic::kHeartbeat), c.heartbeatOffered);
    EXPECT_EQ(logic.ModeOffered(CErrorControlLogic::kNodeGuarding), c.guardingOffered);
    EXPECT_EQ(logic.Mode(), CErrorControlLogic::kNone);
    EXPECT_FALSE(logic.HeartbeatFieldsEnabled());
    EXPECT_FALSE(logic.GuardingFieldsEnabled());
  }
  struct Choice {
    int mode;
    bool heartbeat, guarding;
  };
  tagSLAVEINFO slave;
  CCommCanOpen module;
  CErrorControlLogic logic(3, slave, module);
  // One logic object goes through the modes in turn, so each choice must also switch off the
  // fields of the one before.
  for (const Choice& c : {Choice{1, true, false}, Choice{2, false, true}, Choice{0, false, false}}) {
    logic.Choose(c.mode);
    EXPECT_EQ(logic.HeartbeatFieldsEnabled(), c.heartbeat) << "mode " << c.mode;
    EXPECT_EQ(logic.GuardingFieldsEnabled(), c.guarding) << "mode " << c.mode;
  }
}

TEST(ErrorControl, AStoredHeartbeatStaysEditableWhereTheDescriptionOffersNone) {
  tagSLAVEINFO slave;
  slave.byErrorControl = 1;
  CCommCanOpen module;
  // Mask 0 offers no heartbeat, but the stored mode 1 is not reset on opening and its fields stay
  // enabled.
  CErrorControlLogic logic(0, slave, module);
  EXPECT_FALSE(logic.ModeOffered(CErrorControlLogic::kHeartbeat));
  EXPECT_EQ(logic.Mode(), CErrorControlLogic::kHeartbeat);
  EXPECT_TRUE(logic.HeartbeatFieldsEnabled());
  EXPECT_FALSE(logic.GuardingFieldsEnabled());
}

TEST(ErrorControl, OkChecksEveryValueWhateverTheModeAndWritesOnlyWhenAllPass) {
  struct Case {
    const char* what;
    CErrorControlLogic::Values values;
    PageCheck refusal;
  };
  // Both ends of each range are allowed: 100 to 65534 for the two times, 0 to 254 for the factor.
  // The last number of a refusal tells the fields apart: 1053 heartbeat, 1450 guard time, 1054
  // life time factor.
  const Case cases[] = {
      {"stored heartbeat of 50", {50, 100, 3}, tagPageRefusal{62828, {100, 65534}, 1053}},
      {"heartbeat no number", {std::nullopt, 100, 3}, tagPageRefusal{62828, {100, 65534}, 1053}},
      {"heartbeat 65535", {65535, 100, 3}, tagPageRefusal{62828, {100, 65534}, 1053}},
      {"guard time 99", {100, 99, 3}, tagPageRefusal{62828, {100, 65534}, 1450}},
      {"life time factor 255", {100, 65534, 255}, tagPageRefusal{62828, {0, 254}, 1054}},
      {"all at their limits", {65534, 100, 0}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tagSLAVEINFO slave;
    slave.wHeartbeatTime = 50;
    CCommCanOpen module;
    CErrorControlLogic logic(3, slave, module);
    // Mode none disables the fields, yet Check must still refuse a bad value in them.
    logic.Choose(CErrorControlLogic::kNone);
    EXPECT_EQ(logic.Check(c.values), c.refusal);
    logic.Choose(CErrorControlLogic::kNodeGuarding);
    logic.Apply(c.values);
    if (c.refusal) {
      // Even the mode chosen just before stays out of the slave. The module values 100 and 3 are
      // those of a freshly constructed CCommCanOpen.
      EXPECT_EQ(slave.byErrorControl, 0);
      EXPECT_EQ(slave.wHeartbeatTime, 50);
      EXPECT_EQ(module.m_wGuardTime, 100);
      EXPECT_EQ(module.m_byLifeTimeFactor, 3);
    } else {
      EXPECT_EQ(slave.byErrorControl, 2);
      // The heartbeat time is written although node guarding is the chosen mode.
      EXPECT_EQ(slave.wHeartbeatTime, 65534);
      EXPECT_EQ(module.m_wGuardTime, 100);
      EXPECT_EQ(module.m_byLifeTimeFactor, 0);
    }
  }
}

}  // namespace
