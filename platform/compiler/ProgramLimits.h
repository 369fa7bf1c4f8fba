// The model's limits a compile checks against: program limits ("ProgLimit"),
// the interrupt program count and the memory capacities.
#pragma once
#include <cstdint>

class IHardwareQueryer;

struct tagProgramLimits {
  int nMaxSubPrograms = 64;
  int nMaxInterrupts = 0;
  int nMaxCallDepth = 6;
  int nMaxForDepth = 8;
  int nMaxLabels = 128;
  int64_t nCodeSteps = 0;        // UcdCapability
  int64_t nDataWords = 0;        // DbkWordCount
  int64_t nDataSourceBytes = 0;  // DbsCapability
  int nHighestD = -1;            // data block registers; -1 without
  int nHighestR = -1;
};

// False when the queryer cannot tell the capacities.
bool g_fReadProgramLimits(IHardwareQueryer& hardware, tagProgramLimits* limits);
