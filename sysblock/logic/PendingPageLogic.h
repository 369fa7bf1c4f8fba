// A page whose editor comes later: it says so, writes nothing and accepts OK.
#pragma once
#include "sysblock/logic/SysBlockPageLogic.h"

class CPendingPageLogic : public ISysBlockPageLogic {
 public:
  void Load(const tagSysBlockInfo&) override {}
  void Commit(tagSysBlockInfo&) const override {}
};
