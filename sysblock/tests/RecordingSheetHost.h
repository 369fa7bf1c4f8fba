// A sheet host for tests: keeps every endpoint handed on and counts the
// times the project was marked modified.
#pragma once
#include <vector>

#include "sysblock/logic/SysBlockSheetLogic.h"

struct RecordingHost : ISysBlockSheetHost {
  std::vector<tagSocketInfo> endpoints;
  int modified = 0;
  void SetSocketInfo(const tagSocketInfo& endpoint) override { endpoints.push_back(endpoint); }
  void SetModifyFlag() override { ++modified; }
};
