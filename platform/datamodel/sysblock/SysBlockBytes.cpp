/*
 * Reads and sets single output marks in the bitmap; positions outside rows 0-15 or digits 0-7 have
 * no effect.
 */
#include "platform/datamodel/sysblock/SysBlockBytes.h"

namespace {
uint8_t* RowByte(tagSysBlockBytes& bytes, int row) { return &bytes.byOutputBitmap[row ^ 1]; }
}  // namespace

bool g_fIsOutputMarked(const tagSysBlockBytes& bytes, int row, int digit) {
  if (row < 0 || row > 15 || digit < 0 || digit > 7) return false;
  return (bytes.byOutputBitmap[row ^ 1] >> (7 - digit)) & 1;
}

void g_fMarkOutput(tagSysBlockBytes& bytes, int row, int digit, bool on) {
  if (row < 0 || row > 15 || digit < 0 || digit > 7) return;
  // Row 2, digit 3 is mask 0x10 in bitmap byte 3.
  const uint8_t bit = static_cast<uint8_t>(0x80 >> digit);
  uint8_t* b = RowByte(bytes, row);
  *b = on ? (*b | bit) : (*b & ~bit);
}
