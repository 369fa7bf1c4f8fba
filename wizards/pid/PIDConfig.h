// The PID wizard's configuration: what its pages fill in and what the
// generator writes into the PID parameter area and instruction.
#pragma once
#include <wx/string.h>

#include <cstdint>

struct tagPIDConfigData {
  uint32_t m_nOutAddr = 0;      // D
  uint32_t m_nTargetAddr = 0;   // S1
  uint32_t m_nSampleAddr = 0;   // S2
  uint32_t m_nParamStart = 0;   // S3, the first of 20 registers
  int32_t m_nTargetValue = 0;   // -32768..32767
  uint32_t m_nSampleTime = 0;   // Ts, ms
  uint32_t m_nDirection = 0;    // 0 forward, 1 backward
  uint32_t m_nInputAlarm = 0;   // input variation alarm valid
  uint32_t m_nOutputAlarm = 0;  // output variation alarm valid
  uint32_t m_nOutputLimit = 0;  // output upper/lower limit valid
  uint32_t m_nInputAlarmPlus = 0;
  uint32_t m_nInputAlarmMinus = 0;
  uint32_t m_nOutputAlarmPlus = 0;
  int32_t m_nOutputUpper = 0;
  uint32_t m_nOutputAlarmMinus = 0;
  int32_t m_nOutputLower = 0;
  uint32_t m_nFilter = 0;      // α, %
  uint32_t m_nDiffTime = 0;    // TD, ×10 ms
  uint32_t m_nDiffGain = 0;    // KD, %
  uint32_t m_nIntegral = 0;    // TI, ×100 ms
  uint32_t m_nPropGain = 0;    // Kp, %
  wxString m_strSetName;
  wxString m_strExeName;
};

constexpr uint32_t kPIDAreaSize = 20;
