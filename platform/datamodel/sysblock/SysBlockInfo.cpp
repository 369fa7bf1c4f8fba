/*
 * Builds the default state of a system block record and compares two records. The constructor runs
 * the renewal with neither queryer nor capabilities, so a new record starts with the model-free
 * values. A renewal with a model starts from a fresh block too and then lays the model's values
 * over those defaults.
 */
#include "platform/datamodel/sysblock/SysBlockInfo.h"

#include <cstring>

#include "platform/query/IHardwareQueryer.h"
#include "platform/query/tagModCharacter.h"

namespace {

constexpr int kInterruptCount = 40;

void ResetPorts(tagSysBlockBytes& b) {
  const tagProtocolBlock freePort = g_fDefaultFreePortBlock();
  b.ports01.freePort0 = freePort;
  b.ports01.freePort1 = freePort;
  b.port2.freePort = freePort;
  b.port3.freePort = freePort;
}

// Modes 2 and 3 set the first filter alone, and a mode outside 1 to 4 sets neither; what is not
// set keeps the value of the fresh block.
void ApplyFilterDefaults(tagSysBlockBytes& b, int filterMode) {
  switch (filterMode) {
    case 1: b.byFilter1 = 8, b.byFilter2 = 8; break;
    case 2: b.byFilter1 = 10; break;
    case 3: b.byFilter1 = 8; break;
    case 4: b.byFilter1 = 10, b.byFilter2 = 10; break;
    default: break;
  }
}

}  // namespace

tagSysBlockInfo::tagSysBlockInfo() { g_fRenewSysBlock(*this, nullptr, nullptr); }

bool tagSysBlockInfo::operator==(const tagSysBlockInfo& other) const {
  // The block is compared byte for byte, so a differing reserved word makes two records unequal
  // too.
  return std::memcmp(&bytes, &other.bytes, sizeof bytes) == 0 && intPriority == other.intPriority &&
         specModals == other.specModals && commModals == other.commModals &&
         kvfConfig == other.kvfConfig;
}

void g_fRenewSysBlock(tagSysBlockInfo& info, IHardwareQueryer* hardware,
                      const tagModCharacter* capabilities) {
  info.bytes = tagSysBlockBytes{};
  tagSysBlockBytes& b = info.bytes;
  b.wOutputMode = OUTPUT_FREEZE;
  b.wWatchdog = 200;
  b.wConstScan = 0;
  b.ethernet.wStation = 1;
  ResetPorts(b);

  if (capabilities) {
    if (capabilities->BatterySupport) b.wPowerLoss = 10;
    ApplyFilterDefaults(b, capabilities->FilterMode);
    if (capabilities->BigLittleEndian) b.byOptions |= OPTION_LITTLE_ENDIAN;
  }

  info.intPriority.assign(kInterruptCount, 0);
  if (hardware) {
    // The letter at place k fills retentive[k], so this order is part of the block's layout.
    const char* const kinds[RETAIN_KIND_COUNT] = {"M", "S", "C", "T", "D"};
    for (int k = 0; k < RETAIN_KIND_COUNT; ++k) {
      int start = 0, count = 0;
      if (hardware->GetElemDefaultBlock(kinds[k], &start, &count))
        b.retentive[k].nStart1 = static_cast<int16_t>(start), b.retentive[k].nCount1 = static_cast<int16_t>(count);
    }
    // A failed query or an empty answer keeps the 40 zero priorities assigned above.
    std::vector<uint8_t> priorities;
    if (hardware->GetDefaultIntPriority(&priorities) && !priorities.empty())
      info.intPriority = priorities;
  }
  info.specModals.RemoveAll();
  info.commModals.ClearAll();
  info.kvfConfig = CKVFConfigList{};
}
