// The system block record: the exact byte block plus the members that the
// old 32-bit layout kept as class-library objects in bytes 244-367 (interrupt
// priorities, special modules, communication modules, drive links). Those
// live here as typed containers and are serialised by us after the block.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/datamodel/modules/CommModals.h"
#include "platform/datamodel/modules/KVFConfigList.h"
#include "platform/datamodel/modules/SpecModal.h"
#include "platform/datamodel/sysblock/SysBlockBytes.h"

class IHardwareQueryer;
struct tagModCharacter;

struct tagSysBlockInfo {
  tagSysBlockBytes bytes{};
  std::vector<uint8_t> intPriority;  // element i: priority of interrupt i, 0 low
  CSpecModalsMap specModals;
  CCommModals commModals;
  CKVFConfigList kvfConfig;

  tagSysBlockInfo();
  bool operator==(const tagSysBlockInfo& other) const;
};

// Resets a record to the defaults of a model: what the pages' "Default value"
// buttons give, the model's interrupt priorities and retentive blocks, no
// modules. Without a queryer or capability record the model-free defaults
// stay. The reserved words are cleared: a renewed record is a new one.
void g_fRenewSysBlock(tagSysBlockInfo& info, IHardwareQueryer* hardware,
                      const tagModCharacter* capabilities);
