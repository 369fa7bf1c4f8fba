/*
 * Packs bytes into a count register and two-byte registers, high byte first, and unpacks them
 * again once the count has been checked.
 */
#include "platform/link/ModbusMailbox.h"

std::vector<uint16_t> g_fPackMailbox(const uint8_t* bytes, std::size_t size) {
  if (size > kMailboxBytes) size = kMailboxBytes;
  // The + 1 rounds up: 5 bytes take 1 + 3 = 4 registers, and the unused low byte stays 0.
  std::vector<uint16_t> registers(1 + (size + 1) / 2, 0);
  registers[0] = static_cast<uint16_t>(size);
  for (std::size_t i = 0; i < size; ++i)
    registers[1 + i / 2] |= static_cast<uint16_t>(i % 2 == 0 ? bytes[i] << 8 : bytes[i]);
  return registers;
}

bool g_fUnpackMailbox(const uint16_t* registers, std::size_t count, std::vector<uint8_t>* bytes) {
  if (count == 0) return false;
  const std::size_t size = registers[0];
  if (size > kMailboxBytes || (size + 1) / 2 > count - 1) return false;
  bytes->resize(size);
  for (std::size_t i = 0; i < size; ++i)
    (*bytes)[i] = static_cast<uint8_t>(i % 2 == 0 ? registers[1 + i / 2] >> 8 : registers[1 + i / 2] & 0xFF);
  return true;
}
