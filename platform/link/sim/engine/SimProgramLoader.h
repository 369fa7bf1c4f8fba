// Decodes the plain compiled program file (PLCAPP.UCD) into the operations
// the executor runs, resolving every operand to an offset of the element
// memory. The controller's own reader: it does not use the computer's
// compiler.
#pragma once
#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/link/sim/engine/SimProgram.h"

class CSimMemory;

// What the controller's model allows a program.
struct tagSimModelLimits {
  std::string series;         // the program must be compiled for it ("HX5E")
  uint32_t stepCapacity = 0;
};

// False, with the reason in `error`, for a file that is not a program this
// controller can hold (bad frame or checksum, another series, more steps
// than the capacity, an operand outside the
// element ranges, a jump or call without its target). An instruction the
// controller does not execute is no reason to refuse: it decodes to
// OP_ILLEGAL and stops the program when reached.
bool g_fLoadSimProgram(const std::vector<uint8_t>& image, const CSimMemory& memory,
                       const tagSimModelLimits& limits, tagSimProgram* program, wxString* error);
