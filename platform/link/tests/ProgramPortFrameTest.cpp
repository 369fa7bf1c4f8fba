// The frame layout byte by byte, and what the scanner refuses.
#include <gtest/gtest.h>

#include "platform/link/ProgramPortFrame.h"

namespace {

TEST(ProgramPortFrame, RequestAndAnswerBytesAreAsDocumented) {
  EXPECT_EQ(g_fEncodeRequest(7, 180, {0x2A}),
            (std::vector<uint8_t>{0xA5, 0x07, 0xB4, 0x01, 0x00, 0x2A, 0x5A, 0xC1}));
  EXPECT_EQ(g_fEncodeAnswer(7, 180, 1, {}),
            (std::vector<uint8_t>{0x5A, 0x07, 0xB4, 0x01, 0x00, 0x00, 0xCF, 0x11}));
}

TEST(ProgramPortFrame, ScannerFindsOneFrameAndRefusesDamage) {
  tagPortFrame frame;
  std::size_t consumed = 0;
  std::vector<uint8_t> bytes = g_fEncodeAnswer(3, 9, 5, {1, 2, 3});
  bytes.push_back(0x5A);  // the start of the next frame
  ASSERT_EQ(g_fScanFrame(bytes.data(), bytes.size(), true, &frame, &consumed), FRAME_COMPLETE);
  EXPECT_EQ(consumed, bytes.size() - 1);
  EXPECT_EQ(frame.nSequence, 3);
  EXPECT_EQ(frame.nCommand, 9);
  EXPECT_EQ(frame.nStatus, 5);
  EXPECT_EQ(frame.payload, (std::vector<uint8_t>{1, 2, 3}));

  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    EnumFrameScan expected;
  } cases[] = {
      {"short header", {0x5A, 0x01, 0x02}, FRAME_INCOMPLETE},
      {"short payload", {0x5A, 0x01, 0x02, 0x01, 0x05, 0x00, 0xAA}, FRAME_INCOMPLETE},
      {"wrong start", {0xA5, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00}, FRAME_GARBAGE},
      {"length above the limit", {0x5A, 0x01, 0x02, 0x01, 0x01, 0x80, 0x00, 0x00}, FRAME_GARBAGE},
      {"wrong checksum", {0x5A, 0x01, 0x02, 0x01, 0x00, 0x00, 0x00, 0x00}, FRAME_GARBAGE},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(g_fScanFrame(c.bytes.data(), c.bytes.size(), true, &frame, &consumed), c.expected) << c.what;
    if (c.expected == FRAME_GARBAGE) EXPECT_EQ(consumed, 1u) << c.what;
  }
}

TEST(ProgramPortFrame, PayloadReaderNeverRunsPastTheEnd) {
  const std::vector<uint8_t> data{0x03, 'a', 'b'};
  CPayloadReader r(data);
  std::vector<uint8_t> text;
  EXPECT_FALSE(r.Text(&text));  // claims 3 bytes, 2 follow
  uint32_t v = 0;
  CPayloadReader r2(data);
  EXPECT_FALSE(r2.U32(&v));
  uint16_t w = 0;
  EXPECT_TRUE(r2.U16(&w));
  EXPECT_EQ(w, 0x6103);
}

}  // namespace
