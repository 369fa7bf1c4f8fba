/*
 * Edits a working copy of the envelope's steps within the motor's speed limits and ramp times. New
 * and changed values go through CheckStep, which compares them with the neighbouring steps; Accept
 * checks the whole list again and only then writes it to the configuration. The current index, -1
 * for an empty list, decides which step is replaced or deleted. The profile function stands apart
 * and only turns a list of steps into lines.
 */
#include "wizards/pto/PTOOutline.h"

#include <cmath>
#include <cstdlib>

#include "wizards/pto/PTOTexts.h"

namespace {
tagWizardRefusal Refuse(int id, int focus, bool warning,
                        std::initializer_list<wxString> values = {}) {
  return {id, g_fFillWizardText(g_fPTOText(id), values), focus, warning};
}
}  // namespace

CPTOOutline::CPTOOutline(const tagPTOConfigData& config)
    : m_steps(config.m_lstStep),
      m_nMin(config.m_nMinSpeed),
      m_nMax(config.m_nMaxSpeed),
      m_nAcc(config.m_nAccTime),
      m_nDec(config.m_nDecTime) {
  if (!m_steps.empty()) m_nCurrent = static_cast<int>(m_steps.size()) - 1;
}

// Squares of speeds up to 100000 Hz do not fit 32 bits: they are 64-bit.
double CPTOOutline::RampDistance(uint32_t a, uint32_t b, uint32_t time) const {
  // The ramp time covers the whole range from lowest to highest speed, and a smaller change takes
  // its share. With limits 500 and 100000 and 1000 ms, the full ramp is 9999750000 * 1000 /
  // 199000000 = 50250 pulses, the mean speed times one second.
  const int64_t squares = std::llabs(static_cast<int64_t>(a) * a - static_cast<int64_t>(b) * b);
  const double divisor = (static_cast<double>(m_nMax) - m_nMin) * 2000.0;
  return static_cast<double>(squares) * time / divisor;
}

uint32_t CPTOOutline::Total() const {
  uint32_t total = 0;
  for (const tagPTOStepData& s : m_steps) total += s.m_nDistance;
  return total;
}

tagWizardRefusal CPTOOutline::CheckStep(bool isNew, uint32_t v, uint32_t d) const {
  if (v < m_nMin || v > m_nMax)
    return Refuse(9019, kPTOSpeedEdit, false, {g_fWizardNumber(m_nMin), g_fWizardNumber(m_nMax)});
  const int count = static_cast<int>(m_steps.size());
  // A new step follows the last one, a replaced step the one before the current. A result of -1
  // means the first step, which ramps up from the lowest speed.
  const int previous = isNew ? count - 1 : m_nCurrent - 1;
  double needed = 0;
  if (previous < 0) {
    needed = RampDistance(m_nMin, v, m_nAcc);
  } else {
    const uint32_t w = m_steps[previous].m_nSpeed;
    if (v == w) return Refuse(9021, kPTODistanceEdit, false);
    needed = RampDistance(w, v, v > w ? m_nAcc : m_nDec);
  }
  const auto neededPulses = static_cast<long long>(std::ceil(needed));
  if (d < neededPulses)
    return Refuse(9024, kPTODistanceEdit, false, {g_fWizardNumber(neededPulses)});
  // A new speed here also changes the ramp into the following step, so that step's distance must
  // still suffice. If it does not, the focus goes to the speed, since this step's distance cannot
  // help.
  if (!isNew && m_nCurrent + 1 < count) {
    const tagPTOStepData& next = m_steps[m_nCurrent + 1];
    if (v == next.m_nSpeed) return Refuse(9022, kPTODistanceEdit, false);
    const auto nextNeeded = static_cast<long long>(
        std::ceil(RampDistance(v, next.m_nSpeed, next.m_nSpeed > v ? m_nAcc : m_nDec)));
    if (next.m_nDistance < nextNeeded)
      return Refuse(9023, kPTOSpeedEdit, false, {g_fWizardNumber(nextNeeded)});
  }
  // The sum is 64-bit so that a huge distance cannot wrap round and pass the limit. A replaced
  // step's old distance is taken out again.
  uint64_t total = static_cast<uint64_t>(Total()) + d;
  if (!isNew && m_nCurrent >= 0) total -= m_steps[m_nCurrent].m_nDistance;
  if (total > kPTOMaxTotal) return Refuse(9029, 0, true);
  return {};
}

tagWizardRefusal CPTOOutline::NewStep(uint32_t v, uint32_t d) {
  if (m_steps.size() >= kPTOMaxSteps)
    return Refuse(5, 0, true, {g_fWizardNumber(kPTOMaxSteps)});
  tagWizardRefusal refusal = CheckStep(true, v, d);
  if (!refusal.Accepted()) return refusal;
  m_steps.push_back({v, d});
  m_nCurrent = static_cast<int>(m_steps.size()) - 1;
  return {};
}

tagWizardRefusal CPTOOutline::UpdateStep(uint32_t v, uint32_t d) {
  if (m_nCurrent < 0) return {};
  tagWizardRefusal refusal = CheckStep(false, v, d);
  if (refusal.Accepted()) m_steps[m_nCurrent] = {v, d};
  return refusal;
}

// The index stays and so points to the following step; after the last step it falls back by one,
// reaching -1 when the list is empty. Steps that become neighbours are compared only in Accept.
void CPTOOutline::DeleteStep() {
  if (m_nCurrent < 0) return;
  m_steps.erase(m_steps.begin() + m_nCurrent);
  if (m_nCurrent >= static_cast<int>(m_steps.size())) --m_nCurrent;
}

bool CPTOOutline::PreviousStep() {
  if (m_nCurrent <= 0) return false;
  --m_nCurrent;
  return true;
}

bool CPTOOutline::NextStep() {
  if (m_nCurrent < 0 || m_nCurrent + 1 >= static_cast<int>(m_steps.size())) return false;
  ++m_nCurrent;
  return true;
}

tagWizardRefusal CPTOOutline::Accept(uint32_t v, uint32_t d, tagPTOConfigData& config) {
  if (!m_steps.empty()) {
    tagWizardRefusal refusal = UpdateStep(v, d);
    if (!refusal.Accepted()) return refusal;
    const int last = static_cast<int>(m_steps.size()) - 1;
    // CheckStep finds the neighbours through m_nCurrent, so the index moves along, and a refusal
    // leaves it on the step concerned. The last step is left to the stricter rule below.
    for (int i = 0; i < last; ++i) {
      m_nCurrent = i;
      refusal = CheckStep(false, m_steps[i].m_nSpeed, m_steps[i].m_nDistance);
      if (!refusal.Accepted()) return refusal;
    }
    m_nCurrent = last;
    const tagPTOStepData& step = m_steps[last];
    if (step.m_nSpeed < m_nMin || step.m_nSpeed > m_nMax)
      return Refuse(9019, kPTOSpeedEdit, false, {g_fWizardNumber(m_nMin), g_fWizardNumber(m_nMax)});
    // The last step holds the ramp into it and the ramp back down out of it.
    const uint32_t before = last > 0 ? m_steps[last - 1].m_nSpeed : m_nMin;
    // The distance grows in proportion to the time, so adding the two times gives both ramps at
    // once. A single step of 10000 Hz with the default limits needs 1002.5 pulses, cut to 1002,
    // where CheckStep asks for 502.
    const auto needed =
        static_cast<long long>(RampDistance(step.m_nSpeed, before, m_nAcc + m_nDec));
    if (step.m_nDistance < needed)
      return Refuse(last > 0 ? 9018 : 9024, kPTODistanceEdit, true, {g_fWizardNumber(needed)});
  }
  // An empty list arrives here unchecked and clears the configuration's steps.
  config.m_lstStep = m_steps;
  return {};
}

std::vector<tagPTOOutlineLine> g_fPTOOutlineLines(const std::vector<tagPTOStepData>& steps,
                                                  int current, uint32_t minSpeed) {
  std::vector<tagPTOOutlineLine> lines;
  if (steps.empty()) return lines;
  double total = 0;
  uint32_t highest = 0;
  for (const tagPTOStepData& s : steps) {
    total += s.m_nDistance;
    highest = std::max(highest, s.m_nSpeed);
  }
  if (total <= 0) return lines;
  // If every step runs at the lowest speed, the scale below would divide by zero; one more makes
  // the profile a flat line at y 200.
  if (highest == minSpeed) ++highest;
  const double ys = 800.0 / (static_cast<double>(highest) - minSpeed);
  const double xs = 2000.0 / total;
  double x = 0, y = 200;
  // The pen position stays fractional and only the stored ends are cut to integers, so rounding
  // errors do not add up along the path.
  auto lineTo = [&](double toX, double toY, bool blue) {
    lines.push_back({static_cast<int>(x), static_cast<int>(y), static_cast<int>(toX),
                     static_cast<int>(toY), blue});
    x = toX;
    y = toY;
  };
  for (size_t j = 0; j < steps.size(); ++j) {
    const bool blue = static_cast<int>(j) == current;
    const double level = (static_cast<double>(steps[j].m_nSpeed) - minSpeed) * ys + 200;
    // A ramp is drawn 0.2 units wide for each unit of height, whatever the real times. A single
    // step rises from (0, 200) to (160, 1000), runs to (1840, 1000) and falls to (2000, 200).
    double ramp = j == 0 ? 0.2 * (level - 200)
                         : 0.2 * std::fabs(static_cast<double>(steps[j].m_nSpeed) -
                                           steps[j - 1].m_nSpeed) * ys;
    const double width = steps[j].m_nDistance * xs;
    // A step too narrow for its ramp spends half its width on it, so some level part remains.
    if (ramp >= width) ramp = width / 2;
    lineTo(x + ramp, level, blue);
    const double flat = width - ramp;
    if (j + 1 < steps.size()) {
      lineTo(x + flat, level, blue);
    } else {
      const double down = 0.2 * (static_cast<double>(steps[j].m_nSpeed) - minSpeed) * ys;
      // When the fall needs more than the level part, the level line is left out and the profile
      // drops straight to the end point.
      if (down <= flat) lineTo(x + flat - down, level, blue);
      lineTo(2000, 200, blue);
    }
  }
  return lines;
}
