#include "sysblock/logic/ControllerEndpoint.h"

#include <cstdio>

std::optional<tagSocketInfo> g_fControllerEndpoint(const tagSysBlockBytes& bytes) {
  uint8_t octets[4];
  bool allZero = true, allOnes = true;
  for (int i = 0; i < 4; ++i) {
    octets[i] = static_cast<uint8_t>(bytes.ethernet.wIp[i] & 0xFF);
    allZero = allZero && octets[i] == 0;
    allOnes = allOnes && octets[i] == 0xFF;
  }
  if (allZero || allOnes) return std::nullopt;
  tagSocketInfo endpoint;
  for (int i = 0; i < 4; ++i) endpoint.Address[i] = octets[i];
  std::snprintf(endpoint.ipStr, sizeof endpoint.ipStr, "%u.%u.%u.%u", octets[0], octets[1], octets[2], octets[3]);
  return endpoint;
}
