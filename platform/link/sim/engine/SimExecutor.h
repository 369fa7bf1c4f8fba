// Runs the decoded program over the element memory, one scan per call.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/link/sim/engine/SimProgram.h"

class CSimMemory;

// Execution errors a scan can end with (the model's run error codes).
constexpr uint16_t kSimErrOvertime = 61;
constexpr uint16_t kSimErrIllegalInstruction = 62;
constexpr uint16_t kSimErrCallStack = 66;
constexpr uint16_t kSimErrDivideByZero = 69;

struct tagSimScanResult {
  uint16_t error = 0;     // 0, or the execution error that stopped the program
  uint16_t warning = 0;   // an execution error the program ran past (divide by zero)
  uint32_t errorStep = 0; // the image step of the failing operation
  uint64_t steps = 0;     // operations executed
};

class CSimExecutor {
 public:
  // Takes the program and sizes its state for the memory's timers and
  // counters. The memory must have the program's constants installed.
  void Load(const tagSimProgram* program, int timers, int counters);
  // Forgets edges, timing and loop state (a new run).
  void ResetState();
  // A scan that runs longer than `watchdogMicroseconds` stops with
  // kSimErrOvertime: the controller's watchdog.
  tagSimScanResult Scan(CSimMemory& memory, uint32_t elapsedMicroseconds, uint32_t watchdogMicroseconds);

  // Time base of a timer by its number, in microseconds.
  static uint32_t TimeBase(int timer);

 private:
  void Time(uint16_t* words, const tagSimOp& op, uint32_t elapsed);

  const tagSimProgram* m_program = nullptr;
  std::vector<uint8_t> m_edges;
  std::vector<uint8_t> m_counterLast;
  std::vector<uint8_t> m_timing;
  std::vector<uint32_t> m_residual;
};
