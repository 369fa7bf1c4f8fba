// The pulse-train envelope wizard's configuration: what its pages and the
// outline editor fill in and what the generator writes out.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <vector>

struct tagPTOStepData {
  uint32_t m_nSpeed = 0;     // target speed, Hz
  uint32_t m_nDistance = 0;  // moving distance, pulses
};

constexpr int kPTOMaxSteps = 255;

struct tagPTOConfigData {
  wxString m_strPort = "Y0";
  uint32_t m_nMaxSpeed = 100000;  // Hz
  uint32_t m_nMinSpeed = 500;     // Hz
  uint32_t m_nAccTime = 1000;     // ms, lowest to highest speed
  uint32_t m_nDecTime = 1000;     // ms, highest to lowest speed
  std::vector<tagPTOStepData> m_lstStep;
  int32_t m_nDStart = 3000;  // first D register of the parameter table
  wxString m_strSetName;     // parameter-setting subprogram
  wxString m_strExeName;     // execute subprogram
};

// The D registers the parameter table takes: four per step and five more.
inline int g_fPTOTableSize(size_t steps) { return 4 * static_cast<int>(steps) + 5; }
