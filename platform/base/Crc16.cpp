#include "platform/base/Crc16.h"

#include <array>

#include "platform/base/Crc16Forms.h"

namespace {
// Table k gives the CRC of a byte followed by k zero bytes, so that eight
// bytes are folded in one step.
constexpr std::array<std::array<uint16_t, 256>, 8> MakeTables() {
  std::array<std::array<uint16_t, 256>, 8> tables{};
  for (unsigned i = 0; i < 256; ++i) {
    uint16_t crc = static_cast<uint16_t>(i);
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    tables[0][i] = crc;
  }
  for (int k = 1; k < 8; ++k)
    for (unsigned i = 0; i < 256; ++i)
      tables[k][i] = static_cast<uint16_t>((tables[k - 1][i] >> 8) ^ tables[0][tables[k - 1][i] & 0xFF]);
  return tables;
}
constexpr auto kTables = MakeTables();
}  // namespace

uint16_t g_fCrc16ModbusTables(const uint8_t* data, std::size_t size, uint16_t initial) {
  uint16_t crc = initial;
  for (; size >= 8; data += 8, size -= 8) {
    const uint16_t x = static_cast<uint16_t>(crc ^ (data[0] | (data[1] << 8)));
    crc = static_cast<uint16_t>(kTables[7][x & 0xFF] ^ kTables[6][x >> 8] ^ kTables[5][data[2]] ^
                                kTables[4][data[3]] ^ kTables[3][data[4]] ^ kTables[2][data[5]] ^
                                kTables[1][data[6]] ^ kTables[0][data[7]]);
  }
  for (; size > 0; ++data, --size) crc = static_cast<uint16_t>((crc >> 8) ^ kTables[0][(crc ^ *data) & 0xFF]);
  return crc;
}

uint16_t g_fCrc16Modbus(const uint8_t* data, std::size_t size, uint16_t initial) {
  // Files and transfer frames run through here by the megabyte: the tables
  // manage about 1 GB/s, carry-less folding ten times that, two lanes at
  // once about twice as much and four lanes more again.
  static const bool folding = g_fHasCarrylessMultiply(), paired = g_fHasPairedCarrylessMultiply(),
                    wide = g_fHasWideCarrylessMultiply();
  if (wide && size >= kCrc16WideFoldMinimum) return g_fCrc16ModbusFoldedWide(data, size, initial);
  if (paired && size >= kCrc16PairFoldMinimum) return g_fCrc16ModbusFoldedPairs(data, size, initial);
  if (folding && size >= kCrc16FoldMinimum) return g_fCrc16ModbusFolded(data, size, initial);
  return g_fCrc16ModbusTables(data, size, initial);
}
