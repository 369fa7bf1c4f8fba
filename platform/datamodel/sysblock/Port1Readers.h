// What the main frame reads of port 1: its protocol code (record byte 92)
// and, of its bus block, the station number (byte 190) and the refresh mode
// code (byte 196).
#pragma once
#include "platform/datamodel/sysblock/SysBlockBytes.h"

inline int32_t g_fPort1Protocol(const tagSysBlockBytes& b) { return b.ports01.nProtocol1; }
inline uint16_t g_fPort1BusStation(const tagSysBlockBytes& b) { return b.ports01.bus1.wValues[0]; }
inline uint16_t g_fPort1BusRefreshCode(const tagSysBlockBytes& b) { return b.ports01.bus1.wValues[3]; }
