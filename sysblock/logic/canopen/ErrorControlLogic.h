// The error-control dialog without its window: how the master supervises one
// slave (none, heartbeat, node guarding) and the times it uses. The guard
// time and life time factor belong to the module, so they change for every
// slave.
#pragma once
#include <optional>

#include "platform/datamodel/modules/CommCanOpen.h"
#include "sysblock/logic/PageRefusal.h"

class CErrorControlLogic {
 public:
  enum Mode { kNone = 0, kHeartbeat = 1, kNodeGuarding = 2 };
  enum { kTemplate = 428, kNoneRadio = 1145, kHeartbeatRadio = 1146, kGuardingRadio = 1255, kHeartbeatEdit = 1053,
         kGuardTimeEdit = 1450, kLifeTimeFactorEdit = 1054 };
  static constexpr int kLowestTime = 100, kHighestTime = 65534, kHighestLifeTimeFactor = 254;

  // `mask`: bit 0 the description gives a heartbeat producer time, bit 1 a guard time.
  CErrorControlLogic(int mask, tagSLAVEINFO& slave, CCommCanOpen& module);

  bool ModeOffered(int mode) const;
  // The chosen mode; -1 when the stored one is none of the three.
  int Mode() const { return m_mode; }
  void Choose(int mode) { m_mode = mode; }
  bool HeartbeatFieldsEnabled() const;
  bool GuardingFieldsEnabled() const;

  uint16_t HeartbeatTime() const { return m_slave.wHeartbeatTime; }
  uint16_t GuardTime() const { return m_module.m_wGuardTime; }
  uint8_t LifeTimeFactor() const { return m_module.m_byLifeTimeFactor; }

  // OK checks all three values whatever the mode (none: text that is no
  // number); only then are mode and values written.
  struct Values {
    std::optional<long> heartbeat, guardTime, lifeTimeFactor;
  };
  PageCheck Check(const Values& values) const;
  void Apply(const Values& values);

 private:
  int m_mask;
  int m_mode;
  tagSLAVEINFO& m_slave;
  CCommCanOpen& m_module;
};
