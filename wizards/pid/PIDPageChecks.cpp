/*
 * Decides whether the values typed on the PID wizard's pages may be kept, without touching any
 * window. A check ends at its first failure and returns a refusal carrying the message, its
 * filled-in values and the control to focus; an empty refusal means accepted. The address check is
 * the one that writes to the configuration.
 */
#include "wizards/pid/PIDPageChecks.h"

#include "wizards/pid/PIDTexts.h"

namespace {
tagWizardRefusal Refuse(int id, int focus, std::initializer_list<wxString> values = {}) {
  return {id, g_fFillWizardText(g_fPIDText(id), values), focus, true};
}

// An address outside the parameter area, with the area's own message for
// the ranges left: one range when the area sits at either end, else two.
tagWizardRefusal CheckOutsideArea(uint32_t addr, uint32_t s3, uint32_t lo, uint32_t hi,
                                  int focus, int oneRangeId, int twoRangesId) {
  const uint32_t areaEnd = s3 + kPIDAreaSize - 1;
  const bool inside = addr >= s3 && addr <= areaEnd;
  if (addr >= lo && addr <= hi && !inside) return {};
  auto n = [](uint32_t v) { return g_fWizardNumber(v); };
  // For lo 0, hi 7999 and s3 100 the area is 100..119, so the message offers 0..99 and 120..7999.
  // With s3 0 it offers 20..7999; this case must come first, as s3 - 1 would wrap around.
  if (s3 == 0) return Refuse(oneRangeId, focus, {n(kPIDAreaSize), n(hi)});
  if (areaEnd == hi) return Refuse(oneRangeId, focus, {n(lo), n(s3 - 1)});
  return Refuse(twoRangesId, focus, {n(lo), n(s3 - 1), n(areaEnd + 1), n(hi)});
}
}  // namespace

tagWizardRefusal g_fCheckPIDAddresses(uint32_t s3, uint32_t s1, uint32_t s2, uint32_t d,
                                      uint32_t lo, uint32_t hi, tagPIDConfigData& config) {
  // All 20 registers must fit below hi: with hi 7999 the last start is 7980. hi must be at least
  // 19, or the unsigned subtraction wraps.
  const uint32_t highestStart = hi - (kPIDAreaSize - 1);
  if (s3 < lo || s3 > highestStart)
    return Refuse(22, kPIDParamStartEdit, {g_fWizardNumber(lo), g_fWizardNumber(highestStart)});
  tagWizardRefusal r = CheckOutsideArea(s1, s3, lo, hi, kPIDTargetAddrEdit, 20, 16);
  if (!r.Accepted()) return r;
  if (s2 == s1) return Refuse(7, kPIDSampleAddrEdit);
  r = CheckOutsideArea(s2, s3, lo, hi, kPIDSampleAddrEdit, 21, 17);
  if (!r.Accepted()) return r;
  if (d == s2) return Refuse(4, kPIDOutAddrEdit);
  if (d == s1) return Refuse(5, kPIDOutAddrEdit);
  r = CheckOutsideArea(d, s3, lo, hi, kPIDOutAddrEdit, 23, 18);
  if (!r.Accepted()) return r;
  // Stored only after every check has passed, so a refusal leaves the earlier addresses as they
  // were.
  config.m_nParamStart = s3;
  config.m_nTargetAddr = s1;
  config.m_nSampleAddr = s2;
  config.m_nOutAddr = d;
  return {};
}

tagWizardRefusal g_fCheckPIDOutputChoices(bool outputAlarm, bool outputLimit) {
  if (outputAlarm && outputLimit) return Refuse(15, 0);
  return {};
}

tagWizardRefusal g_fCheckPIDNames(const wxString& setName, const wxString& exeName,
                                  const std::vector<wxString>& unitNames) {
  return g_fCheckWizardNames(setName, exeName, unitNames, {10, 11, 32, 12, 13, kPIDSetNameEdit, kPIDExeNameEdit},
                             [](int id) { return g_fPIDText(id); });
}
