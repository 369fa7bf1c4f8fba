// The byte block of the system block record. Pages, the main frame and the
// download image builder address it by position, so it is laid out exactly:
// every region keeps its offset, reserved words included. Bytes 244-367 held
// class-library objects in the old 32-bit layout; here they are a reserved
// gap, and those members live as typed containers beside the block
// (tagSysBlockInfo).
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/datamodel/sysblock/EthernetRegion.h"
#include "platform/datamodel/sysblock/PortRecords.h"

static_assert(std::endian::native == std::endian::little,
              "the system block is stored as it lies in memory: little-endian hosts only");

// Retentive range of one element kind: two groups of (first element, count).
struct tagRetentiveRange {
  int16_t nStart1;
  int16_t nCount1;
  int16_t nStart2;
  int16_t nCount2;
};
static_assert(sizeof(tagRetentiveRange) == 8);

// Order of the retentive blocks.
enum EnumRetentiveKind { RETAIN_M = 0, RETAIN_S, RETAIN_C, RETAIN_T, RETAIN_D, RETAIN_KIND_COUNT };

// Output mode when the controller goes from RUN to STOP.
enum EnumOutputMode : uint16_t { OUTPUT_FREEZE = 0, OUTPUT_DISABLE = 1, OUTPUT_TABLE = 2 };

// Advanced option bits (byte 86).
enum EnumAdvancedOption : uint8_t {
  OPTION_AUTO_UPDATE = 0x01,
  OPTION_LITTLE_ENDIAN = 0x02,
  OPTION_VALUES_RETAINED = 0x04,
  OPTION_DATABLOCK_ENABLED = 0x08,
  OPTION_FORMAT_FORBIDDEN = 0x10,
};

constexpr size_t kSysBlockUsbRegionSize = 64;  // from byte 1112; no page edits it

struct tagSysBlockBytes {
  uint16_t wReserved0;                                // 0
  tagRetentiveRange retentive[RETAIN_KIND_COUNT];     // 2-41
  uint16_t wReserved42;                               // 42
  uint16_t wOutputMode;                               // 44
  uint8_t byOutputBitmap[16];                         // 46-61
  uint16_t wReserved62;                               // 62
  uint16_t wWatchdog;                                 // 64, ms
  uint16_t wReserved66;                               // 66
  uint16_t wConstScan;                                // 68, ms
  uint16_t wReserved70;                               // 70
  uint16_t wPowerLoss;                                // 72, ms
  uint8_t byReserved74[3];                            // 74-76
  uint8_t byFilter1;                                  // 77, ms
  uint8_t byReserved78;                               // 78
  uint8_t byFilter2;                                  // 79, ms
  uint16_t wReserved80;                               // 80
  uint16_t wRunInputMask;                             // 82
  uint16_t wReserved84;                               // 84
  uint8_t byOptions;                                  // 86
  uint8_t byOptions2;                                 // 87
  tagCommPortSetting ports01;                         // 88-239
  uint32_t dwReserved240;                             // 240
  uint8_t byObjectGap[124];                           // 244-367, see tagSysBlockInfo
  tagCommPortSetting2 port2;                          // 368-443
  tagCommPortSetting3 port3;                          // 444-519
  tagEthernetRegion ethernet;                         // 520-1111
  uint8_t byUsb[kSysBlockUsbRegionSize];              // 1112-
};

static_assert(std::is_trivially_copyable_v<tagSysBlockBytes>);
static_assert(std::has_unique_object_representations_v<tagSysBlockBytes>, "no padding");
static_assert(offsetof(tagSysBlockBytes, retentive) == 2);
static_assert(offsetof(tagSysBlockBytes, wOutputMode) == 44);
static_assert(offsetof(tagSysBlockBytes, byOutputBitmap) == 46);
static_assert(offsetof(tagSysBlockBytes, wWatchdog) == 64);
static_assert(offsetof(tagSysBlockBytes, wConstScan) == 68);
static_assert(offsetof(tagSysBlockBytes, wPowerLoss) == 72);
static_assert(offsetof(tagSysBlockBytes, byFilter1) == 77);
static_assert(offsetof(tagSysBlockBytes, byFilter2) == 79);
static_assert(offsetof(tagSysBlockBytes, wRunInputMask) == 82);
static_assert(offsetof(tagSysBlockBytes, byOptions) == 86);
static_assert(offsetof(tagSysBlockBytes, ports01) == 88);
static_assert(offsetof(tagSysBlockBytes, dwReserved240) == 240);
static_assert(offsetof(tagSysBlockBytes, byObjectGap) == 244);
static_assert(offsetof(tagSysBlockBytes, port2) == 368);
static_assert(offsetof(tagSysBlockBytes, port3) == 444);
static_assert(offsetof(tagSysBlockBytes, ethernet) == 520);
static_assert(offsetof(tagSysBlockBytes, byUsb) == 1112);
static_assert(sizeof(tagSysBlockBytes) == 1112 + kSysBlockUsbRegionSize);

// Output bitmap: row r (Y r0-Y r7) is the byte at 46 + (r ^ 1); digit 0 is bit 7.
bool g_fIsOutputMarked(const tagSysBlockBytes& bytes, int row, int digit);
void g_fMarkOutput(tagSysBlockBytes& bytes, int row, int digit, bool on);
