#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/Crc16.h"
#include "platform/base/Crc16Forms.h"
#include "platform/base/EventIds.h"
#include "platform/base/WindowMessageEvent.h"

TEST(Crc16Modbus, MatchesPublishedCheckValues) {
  // "123456789" is the catalogue check input of every CRC; a Modbus read
  // request of 10 registers from station 1 ends in the bytes C5 CD on the wire.
  const char* check = "123456789";
  EXPECT_EQ(g_fCrc16Modbus(reinterpret_cast<const uint8_t*>(check), std::strlen(check)), 0x4B37);
  const uint8_t request[] = {0x01, 0x03, 0x00, 0x00, 0x00, 0x0A};
  EXPECT_EQ(g_fCrc16Modbus(request, sizeof request), 0xCDC5);
  EXPECT_EQ(g_fCrc16Modbus(nullptr, 0), 0xFFFF);
}

// Check values from a bit-at-a-time reference over data[i] = i * 37 + 11:
// lengths around the eight-byte table step and around the 256-, 64- and
// 16-byte folding steps, a frame-sized run and one with a start other than 0xFFFF.
struct tagCrcCase {
  std::size_t size;
  uint16_t initial;
  uint16_t crc;
};
const tagCrcCase kCrcCases[] = {
    {1, 0xFFFF, 0x87FE},   {7, 0xFFFF, 0x4412},   {8, 0xFFFF, 0xC945},   {9, 0xFFFF, 0xE648},
    {16, 0xFFFF, 0xF484},  {17, 0xFFFF, 0x98B5},  {40, 0xFFFF, 0xA41D},  {63, 0xFFFF, 0x9068},
    {64, 0xFFFF, 0x3410},  {65, 0xFFFF, 0xFB75},  {79, 0xFFFF, 0x630F},  {80, 0xFFFF, 0xE2A2},
    {127, 0xFFFF, 0xD7BF}, {128, 0xFFFF, 0x9A16}, {129, 0xFFFF, 0xA95B}, {255, 0xFFFF, 0xF954},
    {256, 0xFFFF, 0x7579}, {257, 0xFFFF, 0x25F5}, {272, 0xFFFF, 0x916C}, {320, 0xFFFF, 0x14BB},
    {511, 0xFFFF, 0xFA54}, {512, 0xFFFF, 0x757A}, {768, 0xFFFF, 0x303A}, {1000, 0xFFFF, 0x37B9},
    {32777, 0xFFFF, 0x5983}, {1000, 0x0000, 0x3CED},
};

std::vector<uint8_t> CrcCaseData() {
  std::vector<uint8_t> data(32777);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  return data;
}

TEST(Crc16Modbus, EveryLengthAroundTheTableAndFoldingStepsAndAContinuedRunAgree) {
  const std::vector<uint8_t> data = CrcCaseData();
  for (const tagCrcCase& c : kCrcCases) {
    EXPECT_EQ(g_fCrc16Modbus(data.data(), c.size, c.initial), c.crc) << c.size;
    EXPECT_EQ(g_fCrc16ModbusTables(data.data(), c.size, c.initial), c.crc) << c.size;
  }
  EXPECT_EQ(g_fCrc16Modbus(data.data() + 20, 20, g_fCrc16Modbus(data.data(), 20)), 0xA41D);
  EXPECT_EQ(g_fCrc16Modbus(data.data() + 500, 500, g_fCrc16Modbus(data.data(), 500)), 0x37B9);
  EXPECT_EQ(g_fCrc16Modbus(data.data() + 3, 997, g_fCrc16Modbus(data.data(), 3)), 0x37B9);
}

// Each folding form the processor offers, at every length it takes and
// one byte past a 16-byte boundary.
TEST(Crc16Modbus, EveryFoldingFormTheProcessorHasGivesTheTablesCheckValuesAtAnyAlignment) {
  const struct {
    const char* name;
    bool available;
    std::size_t minimum;
    uint16_t (*crc)(const uint8_t*, std::size_t, uint16_t);
  } forms[] = {
      {"16-byte lanes", g_fHasCarrylessMultiply(), kCrc16FoldMinimum, g_fCrc16ModbusFolded},
      {"two lanes at once", g_fHasPairedCarrylessMultiply(), kCrc16PairFoldMinimum, g_fCrc16ModbusFoldedPairs},
      {"four lanes at once", g_fHasWideCarrylessMultiply(), kCrc16WideFoldMinimum, g_fCrc16ModbusFoldedWide},
  };
  const std::vector<uint8_t> data = CrcCaseData();
  std::vector<uint8_t> shifted(1001);
  std::copy(data.begin(), data.begin() + 1000, shifted.begin() + 1);
  for (const auto& form : forms) {
    if (!form.available) continue;  // this processor lacks it
    for (const tagCrcCase& c : kCrcCases) {
      if (c.size < form.minimum) continue;
      EXPECT_EQ(form.crc(data.data(), c.size, c.initial), c.crc) << form.name << c.size;
    }
    EXPECT_EQ(form.crc(shifted.data() + 1, 1000, 0xFFFF), 0x37B9) << form.name;
  }
}

TEST(WindowMessageEvent, ReachesTheHandlerBoundToItsNumberWithBothValues) {
  wxEvtHandler handler;
  int seen = 0;
  long seenLong = 0;
  handler.Bind(EVT_WINDOW_MESSAGE, [&](CWindowMessageEvent& e) {
    seen = e.GetWParam();
    seenLong = e.GetLParam();
  }, WM_COMPILE_FINISHED);
  EXPECT_FALSE(g_fSendWindowMessage(&handler, WM_CONVERT_FINISHED, 7, 7));
  EXPECT_EQ(seen, 0);
  EXPECT_TRUE(g_fSendWindowMessage(&handler, WM_COMPILE_FINISHED, 2, -5));
  EXPECT_EQ(seen, 2);
  EXPECT_EQ(seenLong, -5);

  g_fPostWindowMessage(&handler, WM_COMPILE_FINISHED, 1, 9);
  EXPECT_EQ(seen, 2);  // queued, not yet handled
  handler.ProcessPendingEvents();
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(seenLong, 9);
  g_fPostWindowMessage(nullptr, WM_COMPILE_FINISHED, 1, 9);  // no target: nothing
}
