#include "platform/link/sim/engine/SimProgramLoader.h"

#include "platform/link/sim/engine/SimMemory.h"

bool g_fLoadSimProgram(const std::vector<uint8_t>& image, const CSimMemory& memory,
                       tagSimProgram* program, wxString* error) {
  if (error) *error = "program files are not read yet";
  return false;
}
