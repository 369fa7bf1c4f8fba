// What the information record says of the main unit itself: its local
// inputs and outputs by variant (the point count of the model name), and
// the configuration word of the serial port it serves.
#pragma once
#include <cstdint>

struct tagSimLocalPoints {
  uint8_t inputs = 0;
  uint8_t outputs = 0;
};

// Variant codes 1..12: -14MR, -14MT, -16MR, ... -60MT; none for others.
tagSimLocalPoints g_fSimLocalPoints(int variant);

// The port word at `baud`, 8 data bits, 1 stop bit, no parity: bits 0-2 the
// baud code (0 38400, 1 19200, 2 9600, 3 4800, 4 2400, 5 76800 or, on type
// id 10, 1200, 6 57600, 7 115200). 0 for a speed the word cannot name.
uint16_t g_fSimSerialPortWord(int typeId, int baud);
