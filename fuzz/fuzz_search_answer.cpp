// Device search: an answer (or request) as it may arrive from the network.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/link/DeviceSearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::vector<uint8_t> bytes(data, data + size);
  g_fIsSearchRequest(bytes);
  g_fCheckSearchFrame(bytes);
  tagSocketInfo device;
  g_fParseSearchAnswer(bytes, &device);
  return 0;
}
