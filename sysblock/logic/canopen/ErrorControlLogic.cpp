/*
 * Holds the chosen supervision mode apart from the slave until OK, while the times are read
 * straight from slave and module. Check judges the typed values and Apply writes them. The object
 * keeps references, so slave and module must outlive it.
 */
#include "sysblock/logic/canopen/ErrorControlLogic.h"

// A stored mode above 2 becomes -1, "none chosen".
CErrorControlLogic::CErrorControlLogic(int mask, tagSLAVEINFO& slave, CCommCanOpen& module)
    : m_mask(mask), m_mode(slave.byErrorControl <= kNodeGuarding ? slave.byErrorControl : -1), m_slave(slave),
      m_module(module) {}

bool CErrorControlLogic::ModeOffered(int mode) const {
  switch (mode) {
    case kNone: return true;
    case kHeartbeat: return (m_mask & 1) != 0;
    case kNodeGuarding: return (m_mask & 2) != 0;
    default: return false;
  }
}

// The chosen mode decides, even one the description does not offer (a
// stored heartbeat stays editable); without one the description does.
bool CErrorControlLogic::HeartbeatFieldsEnabled() const { return m_mode < 0 ? (m_mask & 1) != 0 : m_mode == kHeartbeat; }

// Without a chosen mode, a mask of 3 enables both the heartbeat and the guarding fields.
bool CErrorControlLogic::GuardingFieldsEnabled() const {
  return m_mode < 0 ? (m_mask & 2) != 0 : m_mode == kNodeGuarding;
}

// The first failing field is reported, in the order heartbeat, guard time, factor. A missing
// number counts as outside: 99 and empty text are both refused as times, 100 passes.
PageCheck CErrorControlLogic::Check(const Values& values) const {
  const auto outside = [](const std::optional<long>& v, long low, long high) { return !v || *v < low || *v > high; };
  if (outside(values.heartbeat, kLowestTime, kHighestTime))
    return tagPageRefusal{kMsgIntegerBetween, {kLowestTime, kHighestTime}, kHeartbeatEdit};
  if (outside(values.guardTime, kLowestTime, kHighestTime))
    return tagPageRefusal{kMsgIntegerBetween, {kLowestTime, kHighestTime}, kGuardTimeEdit};
  if (outside(values.lifeTimeFactor, 0, kHighestLifeTimeFactor))
    return tagPageRefusal{kMsgIntegerBetween, {0, kHighestLifeTimeFactor}, kLifeTimeFactorEdit};
  return std::nullopt;
}

void CErrorControlLogic::Apply(const Values& values) {
  // The check guarantees that the optionals below hold numbers and that these fit their 16-bit and
  // 8-bit fields.
  if (Check(values)) return;
  // With -1 the slave keeps the unknown mode it was stored with.
  if (m_mode >= 0) m_slave.byErrorControl = static_cast<uint8_t>(m_mode);
  m_slave.wHeartbeatTime = static_cast<uint16_t>(*values.heartbeat);
  m_module.m_wGuardTime = static_cast<uint16_t>(*values.guardTime);
  m_module.m_byLifeTimeFactor = static_cast<uint8_t>(*values.lifeTimeFactor);
}
