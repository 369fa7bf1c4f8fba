// Instruction list program units: a file image as it may lie on disk.
#include <cstdint>
#include <vector>

#include "platform/datamodel/ILData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  CILData program;
  program.LoadFromBytes(std::vector<uint8_t>(data, data + size));
  return 0;
}
