// The controller's Ethernet port settings (system block bytes 520-1111), all
// 16-bit little-endian words. Characters are stored one per word, the byte
// sign-extended; reading takes the low byte.
#pragma once
#include <cstddef>
#include <cstdint>

struct tagEthernetRegion {
  uint16_t wReserved;
  uint16_t wAddressMode;     // 1 obtain automatically, 0 fixed address
  uint16_t wRemoteEnabled;
  uint16_t wStation;         // Modbus station 1-244
  uint16_t wProtocol;        // 0 TCP, 1 UDP, 2 RTU over TCP, 3 RTU over UDP, 4 Enet
  uint16_t wIp[4];
  uint16_t wMask[4];
  uint16_t wGateway[4];
  uint16_t wSafeMode;
  uint16_t wPasswordLength;  // 0-16
  int16_t nPassword[16];
  uint16_t wServerIp[4];
  uint16_t wServerNameLength;  // 0-256
  int16_t nServerName[256];
};
static_assert(sizeof(tagEthernetRegion) == 592);
static_assert(offsetof(tagEthernetRegion, wIp) == 10);
static_assert(offsetof(tagEthernetRegion, wSafeMode) == 34);
static_assert(offsetof(tagEthernetRegion, nPassword) == 38);
static_assert(offsetof(tagEthernetRegion, wServerIp) == 70);
static_assert(offsetof(tagEthernetRegion, nServerName) == 80);
