#include "sysblock/logic/canopen/PdoFlags.h"

#include "sysblock/logic/canopen/PdoDefaults.h"

namespace canopen {

namespace {

void SetBit(uint16_t& set, int position, bool on) {
  const uint16_t bit = static_cast<uint16_t>(1u << position);
  set = on ? (set | bit) : (set & ~bit);
}

void UpdateDirection(tagSLAVEINFO& slave, const CEdsCfgData& eds, bool receive) {
  tagPdoChangeFlags& flags = receive ? slave.rpdoFlags : slave.tpdoFlags;
  const auto& pdos = receive ? slave.rpdos : slave.tpdos;
  const int count = receive ? slave.byRPdoCount : slave.byTPdoCount;
  for (int k = 0; k < kMaxPdoPerSlave; ++k) {
    const tagPDOINFO& pdo = pdos[k];
    const bool used = k < count && pdo.byObjectCount > 0;
    const unsigned mapping = pdo.wCommIndex + 0x200u;
    SetBit(flags.wTransType, k, used && pdo.byTransType != DefaultTransType(eds, mapping));
    SetBit(flags.wCobId, k, used && pdo.dwCobId != DefaultCobId(slave.bySlaveNo, eds, mapping));
    SetBit(flags.wInhibitTime, k, used && pdo.wInhibitTime != DefaultInhibitTime(eds, mapping));
    SetBit(flags.wEventTimer, k, used && pdo.wEventTimer != DefaultEventTimer(eds, mapping));
    SetBit(flags.wMapping, k, !IsDefaultMapping(slave, eds, receive, k));
  }
}

uint8_t ActiveCount(const tagPdoChangeFlags& flags, const std::array<tagPDOINFO, kMaxPdoPerSlave>& pdos, int count) {
  uint8_t active = 0;
  for (int k = 0; k < count; ++k)
    if ((flags.wMapping >> k & 1) || pdos[k].byObjectCount > 0) ++active;
  return active;
}

}  // namespace

void UpdatePdoFlags(tagSLAVEINFO& slave, const CEdsCfgData& eds) {
  UpdateDirection(slave, eds, true);
  UpdateDirection(slave, eds, false);
  CountActivePdos(slave);
}

void CountActivePdos(tagSLAVEINFO& slave) {
  slave.byActiveRPdos = ActiveCount(slave.rpdoFlags, slave.rpdos, slave.byRPdoCount);
  slave.byActiveTPdos = ActiveCount(slave.tpdoFlags, slave.tpdos, slave.byTPdoCount);
}

}  // namespace canopen
