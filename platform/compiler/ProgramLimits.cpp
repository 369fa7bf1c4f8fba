/*
 * Loads a model's compile limits from the hardware queryer; without capacities it stops at once
 * and the struct keeps its defaults.
 */
#include "platform/compiler/ProgramLimits.h"

#include "platform/query/IHardwareQueryer.h"

bool g_fReadProgramLimits(IHardwareQueryer& hardware, tagProgramLimits* limits) {
  tagCapacityInfo capacity{};
  if (!hardware.GetCapacityInfo(&capacity)) return false;
  limits->nCodeSteps = capacity.UcdCapability;
  limits->nDataWords = capacity.DbkWordCount;
  limits->nDataSourceBytes = capacity.DbsCapability;
  hardware.GetMaxSubProgCount(&limits->nMaxSubPrograms);
  hardware.GetMaxIntProgCount(&limits->nMaxInterrupts);
  hardware.GetProgLimit("MaxCallDepth", &limits->nMaxCallDepth);
  hardware.GetProgLimit("MaxForDepth", &limits->nMaxForDepth);
  hardware.GetProgLimit("MaxProgLbl", &limits->nMaxLabels);
  int low = 0, radix = 10;
  // A refused range is put back to -1, the mark for a model without that register, whatever the
  // call left there.
  if (!hardware.GetElemRange("D", &low, &limits->nHighestD, &radix)) limits->nHighestD = -1;
  if (!hardware.GetElemRange("R", &low, &limits->nHighestR, &radix)) limits->nHighestR = -1;
  return true;
}
