/*
 * Compares each PDO slot of a slave with the defaults of its device description and keeps the
 * result as bit sets, bit k for slot k. Both directions are compared first; the active counts
 * follow because they read the mapping bits just written.
 */
#include "sysblock/logic/canopen/PdoFlags.h"

#include "sysblock/logic/canopen/PdoDefaults.h"

namespace canopen {

namespace {

void SetFlagBit(uint16_t& set, int position, bool on) {
  const uint16_t bit = static_cast<uint16_t>(1u << position);
  set = on ? (set | bit) : (set & ~bit);
}

void UpdateDirectionFlags(tagSLAVEINFO& slave, const CEdsCfgData& eds, bool receive) {
  tagPdoChangeFlags& flags = receive ? slave.rpdoFlags : slave.tpdoFlags;
  const auto& pdos = receive ? slave.rpdos : slave.tpdos;
  const int count = receive ? slave.byRPdoCount : slave.byTPdoCount;
  // Runs past count to the last slot, so communication bits left from PDOs that are gone are
  // cleared too.
  for (int k = 0; k < kMaxPdoPerSlave; ++k) {
    const tagPDOINFO& pdo = pdos[k];
    const bool used = k < count && pdo.byObjectCount > 0;
    // CANopen places the mapping object 0x200 above the communication object: 0x1400 gives 0x1600.
    const unsigned mapping = pdo.wCommIndex + 0x200u;
    SetFlagBit(flags.wTransType, k, used && pdo.byTransType != DefaultTransType(eds, mapping));
    SetFlagBit(flags.wCobId, k, used && pdo.dwCobId != DefaultCobId(slave.bySlaveNo, eds, mapping));
    SetFlagBit(flags.wInhibitTime, k, used && pdo.wInhibitTime != DefaultInhibitTime(eds, mapping));
    SetFlagBit(flags.wEventTimer, k, used && pdo.wEventTimer != DefaultEventTimer(eds, mapping));
    // Not tied to used: a PDO emptied of its objects can still differ from the default mapping,
    // and ActivePdoCount then counts it.
    SetFlagBit(flags.wMapping, k, !IsDefaultMapping(slave, eds, receive, k));
  }
}

uint8_t ActivePdoCount(const tagPdoChangeFlags& flags, const std::array<tagPDOINFO, kMaxPdoPerSlave>& pdos, int count) {
  uint8_t active = 0;
  for (int k = 0; k < count; ++k)
    if ((flags.wMapping >> k & 1) || pdos[k].byObjectCount > 0) ++active;
  return active;
}

}  // namespace

void UpdatePdoFlags(tagSLAVEINFO& slave, const CEdsCfgData& eds) {
  UpdateDirectionFlags(slave, eds, true);
  UpdateDirectionFlags(slave, eds, false);
  CountActivePdos(slave);
}

void CountActivePdos(tagSLAVEINFO& slave) {
  slave.byActiveRPdos = ActivePdoCount(slave.rpdoFlags, slave.rpdos, slave.byRPdoCount);
  slave.byActiveTPdos = ActivePdoCount(slave.tpdoFlags, slave.tpdos, slave.byTPdoCount);
}

}  // namespace canopen
