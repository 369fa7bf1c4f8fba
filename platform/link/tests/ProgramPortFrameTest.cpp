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

// A file chunk's frame goes out as three pieces: the start with the offset,
// the file bytes where they lie, and the check word.
TEST(ProgramPortFrame, AChunkFrameBuiltAroundItsFileBytesIsTheWholeFrame) {
  std::vector<uint8_t> body(100);
  for (std::size_t i = 0; i < body.size(); ++i) body[i] = static_cast<uint8_t>(i * 7);
  const uint8_t offset[] = {0x00, 0x00, 0x01, 0x00};
  std::vector<uint8_t> before{0xEE};  // reused storage: replaced, not appended to
  uint8_t after[2] = {};
  g_fEncodeRequestAround(3, 0x12, offset, body, &before, after);
  EXPECT_EQ(before, (std::vector<uint8_t>{0xA5, 0x03, 0x12, 104, 0x00, 0x00, 0x00, 0x01, 0x00}));
  EXPECT_EQ(after[0], 0x19);
  EXPECT_EQ(after[1], 0x60);
  // The short frame of the documentation, with the payload as head or as body.
  const uint8_t run[] = {0x2A};
  g_fEncodeRequestAround(7, 180, {}, run, &before, after);
  EXPECT_EQ(before, (std::vector<uint8_t>{0xA5, 0x07, 0xB4, 0x01, 0x00}));
  EXPECT_EQ(after[0], 0x5A);
  EXPECT_EQ(after[1], 0xC1);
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
    if (c.expected == FRAME_GARBAGE) {
      EXPECT_EQ(consumed, 1u) << c.what;
    }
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
