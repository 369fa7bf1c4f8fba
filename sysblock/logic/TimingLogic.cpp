/*
 * Carries the scan times between record and page and checks them before they are written. The
 * first failing test decides the message and the focus, starting with power loss where the model
 * has it.
 */
#include "sysblock/logic/TimingLogic.h"

namespace {

PageCheck CheckRange(int value, int low, int high, int focus) {
  if (value >= low && value <= high) return std::nullopt;
  return tagPageRefusal{kMsgIntegerBetween, {low, high}, focus};
}

}  // namespace

void CTimingLogic::Load(const tagSysBlockInfo& info) {
  watchdog = info.bytes.wWatchdog;
  constScan = info.bytes.wConstScan;
  powerLoss = info.bytes.wPowerLoss;
}

void CTimingLogic::SetDefaults() {
  const tagSysBlockInfo defaults = g_fSysBlockDefaults(m_model);
  watchdog = defaults.bytes.wWatchdog;
  constScan = defaults.bytes.wConstScan;
  // Without battery support the value from Load stays in place.
  if (HasPowerLoss()) powerLoss = defaults.bytes.wPowerLoss;
}

PageCheck CTimingLogic::Check() const {
  if (HasPowerLoss())
    if (PageCheck refusal = CheckRange(powerLoss, 10, 100, kPowerLossEdit)) return refusal;
  if (PageCheck refusal = CheckRange(watchdog, 100, 1000, kWatchdogEdit)) return refusal;
  if (PageCheck refusal = CheckRange(constScan, 0, 999, kConstScanEdit)) return refusal;
  // The scan time must be strictly shorter: with a watchdog of 200, a scan of 199 passes and 200
  // is refused.
  if (constScan >= watchdog) return tagPageRefusal{kMsgScanNotBelowWatchdog, {}, kConstScanEdit};
  return std::nullopt;
}

void CTimingLogic::Commit(tagSysBlockInfo& info) const {
  if (HasPowerLoss()) info.bytes.wPowerLoss = static_cast<uint16_t>(powerLoss);
  // Check has limited both values to at most 1000, so the casts lose nothing.
  info.bytes.wWatchdog = static_cast<uint16_t>(watchdog);
  info.bytes.wConstScan = static_cast<uint16_t>(constScan);
}
