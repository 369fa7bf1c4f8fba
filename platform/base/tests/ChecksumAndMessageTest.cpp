#include <gtest/gtest.h>

#include <cstring>

#include "platform/base/Crc16.h"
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

TEST(Crc16Modbus, EveryLengthAroundTheEightByteStepAndAContinuedRunAgree) {
  uint8_t data[40];
  for (int i = 0; i < 40; ++i) data[i] = static_cast<uint8_t>(i * 37 + 11);
  const struct {
    std::size_t size;
    uint16_t crc;
  } cases[] = {{1, 0x87FE}, {7, 0x4412}, {8, 0xC945}, {9, 0xE648}, {16, 0xF484}, {17, 0x98B5}, {40, 0xA41D}};
  for (const auto& c : cases) EXPECT_EQ(g_fCrc16Modbus(data, c.size), c.crc) << c.size;
  EXPECT_EQ(g_fCrc16Modbus(data + 20, 20, g_fCrc16Modbus(data, 20)), 0xA41D);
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
