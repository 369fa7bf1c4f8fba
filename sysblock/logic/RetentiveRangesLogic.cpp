/*
 * Holds the retained element ranges as plain ints while they are edited and narrows them to the
 * record's 16-bit fields at commit. Check goes from the single field to the whole: each group
 * against the element limits, then the two groups of a kind against each other, then the sums over
 * all kinds against the model's totals. SaveAreaMode selects the totals and relaxes the group
 * checks, while HasGroup2 decides whether second groups are checked, counted and written.
 */
#include "sysblock/logic/RetentiveRangesLogic.h"

namespace {

// Must stay in EnumRetentiveKind order, because the constructor fills m_limits by the same index.
constexpr const char* kKindNames[RETAIN_KIND_COUNT] = {"M", "S", "C", "T", "D"};

// Edit ids by kind (record order) and field.
constexpr int kControlIds[RETAIN_KIND_COUNT][CRetentiveRangesLogic::FIELD_COUNT] = {
    {1052, 1056, 1053, 1057},  // M
    {1058, 1059, 1060, 1061},  // S
    {1064, 1065, 1066, 1067},  // C
    {1070, 1071, 1073, 1074},  // T
    {1077, 1078, 1080, 1081},  // D
};

// Counters from 200 on are 32-bit: they retain two words each.
int CounterWords(int start, int count) {
  int words = 0;
  // Start 198 with count 4 covers 198 to 201 and gives 1 + 1 + 2 + 2 = 6 words.
  for (int n = start; n < start + count; ++n) words += n >= 200 ? 2 : 1;
  return words;
}

PageCheck Refuse(int message, std::vector<int> args, int focus) {
  return tagPageRefusal{message, std::move(args), focus};
}

}  // namespace

CRetentiveRangesLogic::CRetentiveRangesLogic(const tagSysBlockModel& model)
    : m_model(model), m_caps(model.caps) {
  for (int k = 0; k < RETAIN_KIND_COUNT; ++k) m_limits[k] = g_fElemLimits(model, kKindNames[k]);
}

int CRetentiveRangesLogic::ControlId(EnumRetentiveKind kind, Field field) { return kControlIds[kind][field]; }

void CRetentiveRangesLogic::Load(const tagSysBlockInfo& info) {
  for (int k = 0; k < RETAIN_KIND_COUNT; ++k) {
    const tagRetentiveRange& r = info.bytes.retentive[k];
    values[k] = {r.nStart1, r.nCount1, r.nStart2, r.nCount2};
  }
}

void CRetentiveRangesLogic::SetDefaults() {
  const tagSysBlockInfo defaults = g_fSysBlockDefaults(m_model);
  for (int k = 0; k < RETAIN_KIND_COUNT; ++k) {
    const tagRetentiveRange& r = defaults.bytes.retentive[k];
    // The second group is emptied here, not taken from the defaults.
    values[k] = {r.nStart1, r.nCount1, 0, 0};
  }
}

void CRetentiveRangesLogic::Clear(EnumRetentiveKind kind, int group) {
  const int start = group == 2 ? START2 : START1;
  values[kind][start] = 0;
  // Relies on each COUNT field following its START field in the enum.
  values[kind][start + 1] = 0;
}

PageCheck CRetentiveRangesLogic::CheckGroup(EnumRetentiveKind kind, int group) const {
  const tagElemLimits& lim = m_limits[kind];
  const Field startField = group == 2 ? START2 : START1;
  const Field countField = group == 2 ? COUNT2 : COUNT1;
  const int start = values[kind][startField];
  const int count = values[kind][countField];
  if (start < lim.StartAddr || start > lim.EndAddr)
    return Refuse(kMsgIntegerBetween, {lim.StartAddr, lim.EndAddr}, ControlId(kind, startField));
  // A count may reach EndAddr + 1, which is every element when the numbering starts at 0.
  if (count < 0 || count > lim.EndAddr + 1)
    return Refuse(kMsgIntegerBetween, {0, lim.EndAddr + 1}, ControlId(kind, countField));
  // With EndAddr 1023 and start 1000, count 24 ends exactly at 1023 and passes; 25 is refused and
  // the message names 24. A count of 0 passes for each valid start.
  if (start + count - 1 > lim.EndAddr)
    return Refuse(kMsgElementsExceedRange, {lim.EndAddr - start + 1}, ControlId(kind, countField));
  return std::nullopt;
}

PageCheck CRetentiveRangesLogic::CheckOverlap(EnumRetentiveKind kind) const {
  const auto& v = values[kind];
  // An empty second group covers nothing, so its start may lie inside the first.
  if (v[COUNT2] == 0) return std::nullopt;
  const int a = v[START1], b = a + v[COUNT1] - 1;
  const int c = v[START2], d = c + v[COUNT2] - 1;
  // Take a first group of 100 to 149: a second group starting at 140 meets the first test, and one
  // of 90 to 109 meets the second test.
  if ((c >= a && c <= b) || (c < a && d >= a)) return Refuse(kMsgGroupsOverlap, {}, ControlId(kind, START2));
  return std::nullopt;
}

int CRetentiveRangesLogic::RetainedBits() const {
  int bits = 0;
  for (EnumRetentiveKind k : {RETAIN_M, RETAIN_S, RETAIN_C, RETAIN_T}) {
    bits += values[k][COUNT1];
    if (HasGroup2()) bits += values[k][COUNT2];
  }
  return bits;
}

int CRetentiveRangesLogic::RetainedWords() const {
  int words = 0;
  // Timers count here and in RetainedBits, one word and one bit each; counters likewise count in
  // both, with their words depending on the number.
  for (EnumRetentiveKind k : {RETAIN_D, RETAIN_T}) {
    words += values[k][COUNT1];
    if (HasGroup2()) words += values[k][COUNT2];
  }
  words += CounterWords(values[RETAIN_C][START1], values[RETAIN_C][COUNT1]);
  if (HasGroup2()) words += CounterWords(values[RETAIN_C][START2], values[RETAIN_C][COUNT2]);
  return words;
}

int CRetentiveRangesLogic::BitLimit() const {
  switch (m_caps.SaveAreaMode) {
    case 1: return 320;
    case 2:
      return m_limits[RETAIN_M].DefaultCount + m_limits[RETAIN_S].DefaultCount +
             m_limits[RETAIN_T].DefaultCount + m_limits[RETAIN_C].DefaultCount;
    default: return 6000;
  }
}

int CRetentiveRangesLogic::WordLimit() const {
  switch (m_caps.SaveAreaMode) {
    case 1: return 180;
    case 2:
      // With 56 default counters, 20 default timers and D starting at 200, the limit is 8000 + 112
      // + 20 - 200 = 7932.
      return 8000 + 2 * m_limits[RETAIN_C].DefaultCount + m_limits[RETAIN_T].DefaultCount -
             m_limits[RETAIN_D].DefaultStartAddr;
    default: return 5000;
  }
}

PageCheck CRetentiveRangesLogic::CheckTotals() const {
  // A total belongs to no single field, so the focus stays where it is.
  if (RetainedBits() > BitLimit()) return Refuse(kMsgBitTotal, {BitLimit()}, 0);
  if (RetainedWords() > WordLimit()) return Refuse(kMsgWordTotal, {WordLimit()}, 0);
  return std::nullopt;
}

PageCheck CRetentiveRangesLogic::Check() const {
  const bool mode1 = m_caps.SaveAreaMode == 1;
  for (EnumRetentiveKind k : {RETAIN_M, RETAIN_S, RETAIN_D, RETAIN_C, RETAIN_T}) {
    // In mode 1 the locked timer group and all second groups skip the range check, but they still
    // count in the overlap and total checks below.
    if (!(mode1 && k == RETAIN_T))
      if (PageCheck refusal = CheckGroup(k, 1)) return refusal;
    if (HasGroup2() && !mode1)
      if (PageCheck refusal = CheckGroup(k, 2)) return refusal;
  }
  if (HasGroup2())
    for (EnumRetentiveKind k : {RETAIN_C, RETAIN_D, RETAIN_M, RETAIN_S, RETAIN_T})
      if (PageCheck refusal = CheckOverlap(k)) return refusal;
  return CheckTotals();
}

void CRetentiveRangesLogic::Commit(tagSysBlockInfo& info) const {
  for (int k = 0; k < RETAIN_KIND_COUNT; ++k) {
    tagRetentiveRange& r = info.bytes.retentive[k];
    r.nStart1 = static_cast<int16_t>(values[k][START1]);
    r.nCount1 = static_cast<int16_t>(values[k][COUNT1]);
    // Without second group support the record keeps whatever second ranges it already had.
    if (HasGroup2()) {
      r.nStart2 = static_cast<int16_t>(values[k][START2]);
      r.nCount2 = static_cast<int16_t>(values[k][COUNT2]);
    }
  }
}
