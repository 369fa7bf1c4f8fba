/*
 * Answers what the pages ask about a model: the limits of one element kind, and a full set of
 * default settings.
 */
#include "sysblock/logic/SysBlockModel.h"

#include "platform/query/IHardwareQueryer.h"

tagElemLimits g_fElemLimits(const tagSysBlockModel& model, const char* kind) {
  tagElemLimits limits;
  if (!model.hardware) return limits;
  int low = 0, high = 0, radix = 10;
  // Range and default block are separate queries, and each pair stays zero when its own query
  // fails.
  if (model.hardware->GetElemRange(kind, &low, &high, &radix)) limits.StartAddr = low, limits.EndAddr = high;
  int start = 0, count = 0;
  if (model.hardware->GetElemDefaultBlock(kind, &start, &count))
    limits.DefaultStartAddr = start, limits.DefaultCount = count;
  return limits;
}

tagSysBlockInfo g_fSysBlockDefaults(const tagSysBlockModel& model) {
  tagSysBlockInfo scratch;
  g_fRenewSysBlock(scratch, model.hardware, &model.caps);
  return scratch;
}
