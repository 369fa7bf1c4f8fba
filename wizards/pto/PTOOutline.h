// The motion outline editor's logic: a working copy of the envelope steps,
// the rules every step must meet against the motor limits, and the profile
// as lines in the drawing's logical coordinates.
#pragma once
#include <cstdint>
#include <vector>

#include "wizards/common/WizardRules.h"
#include "wizards/pto/PTOConfig.h"

enum { kPTOSpeedEdit = 9024, kPTODistanceEdit = 9013 };
constexpr uint32_t kPTOMaxTotal = 999999;

class CPTOOutline {
 public:
  explicit CPTOOutline(const tagPTOConfigData& config);

  // Pulses needed to change the speed between a and b within `time` ms,
  // as a fraction (the callers round up or cut toward zero).
  double RampDistance(uint32_t a, uint32_t b, uint32_t time) const;
  // A step of speed v and distance d, appended (isNew) or replacing the current one.
  tagWizardRefusal CheckStep(bool isNew, uint32_t v, uint32_t d) const;

  tagWizardRefusal NewStep(uint32_t v, uint32_t d);
  tagWizardRefusal UpdateStep(uint32_t v, uint32_t d);
  void DeleteStep();
  bool PreviousStep();
  bool NextStep();
  // OK: the current step updated with (v, d), then every step checked; on a
  // refusal the step concerned is current. Accepted writes the list back.
  tagWizardRefusal Accept(uint32_t v, uint32_t d, tagPTOConfigData& config);

  const std::vector<tagPTOStepData>& Steps() const { return m_steps; }
  int Current() const { return m_nCurrent; }
  void SetCurrent(int index) { m_nCurrent = index; }
  uint32_t Total() const;
  uint32_t MinSpeed() const { return m_nMin; }
  uint32_t MaxSpeed() const { return m_nMax; }

 private:
  std::vector<tagPTOStepData> m_steps;
  int m_nCurrent = -1;
  uint32_t m_nMin, m_nMax, m_nAcc, m_nDec;
};

// One line of the profile, from (x1, y1) to (x2, y2); blue for the current step.
struct tagPTOOutlineLine {
  int x1, y1, x2, y2;
  bool current;
  bool operator==(const tagPTOOutlineLine&) const = default;
};
// The profile of `steps` in logical units: x 0..2000, the minimum speed at
// y 200, the highest step at y 1000.
std::vector<tagPTOOutlineLine> g_fPTOOutlineLines(const std::vector<tagPTOStepData>& steps,
                                                  int current, uint32_t minSpeed);
