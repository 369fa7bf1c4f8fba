/*
 * Looks up fixed figures for the main unit: local point counts by variant code, and the port word
 * for a speed.
 */
#include "platform/link/sim/engine/SimMainUnit.h"

tagSimLocalPoints g_fSimLocalPoints(int variant) {
  // Relay and transistor outputs alike: 14, 16, 24, 32, 40 and 60 points.
  static const tagSimLocalPoints kPoints[6] = {{8, 6}, {8, 8}, {14, 10}, {16, 16}, {24, 16}, {36, 24}};
  // Variants pair up: 5 and 6 both give (v - 1) / 2 = 2, so {14, 10}.
  return variant >= 1 && variant <= 12 ? kPoints[(variant - 1) / 2] : tagSimLocalPoints{};
}

uint16_t g_fSimSerialPortWord(int typeId, int baud) {
  switch (baud) {
    case 38400: return 0;
    case 19200: return 1;
    case 9600: return 2;
    case 4800: return 3;
    case 2400: return 4;
    case 76800: return typeId == 10 ? 0 : 5;
    case 1200: return typeId == 10 ? 5 : 0;
    case 57600: return 6;
    case 115200: return 7;
    default: return 0;
  }
}
