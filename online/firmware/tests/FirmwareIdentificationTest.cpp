// The dialog's check of the controller's identification against the chosen
// image, and which replies count at all.
#include "online/firmware/tests/FirmwareTestSupport.h"

namespace {

// Fixed identification replies are run through two separate steps: whether a reply counts at all,
// and whether its contents suit the chosen image. The first table varies model, state, size and
// version in replies that all count, so a refusal there comes from the contents alone. The second
// test varies only length and check word.
TEST(FirmwareIdentification, TheCheckRefusesStateModelAndSizeAndNamesTheVersion) {
  const struct {
    const char* what;
    // Byte 0 holds model bits, byte 1 the version's kind, bytes 2 and 3 its number, bytes 4 and 5
    // the capacity in KiB, low byte first, and byte 6 the state. So 0x7B, 0 is 123, shown as V1.23
    // for kind 1, and 0x00, 0x01 is 256 KiB.
    std::vector<uint8_t> bytes;  // the reply before its check word
    uint32_t imageSize;
    // One shared bit is enough: model 0x04 passes mask 0x06.
    uint8_t mask;
    int message;
    const char* version;
  } cases[] = {
      {"not in update mode", {0x02, 1, 0x7B, 0, 64, 0, 1}, 100, 0x02, kFirmwareMsgNotUpdateState, ""},
      {"state 0", {0x02, 1, 0x7B, 0, 64, 0, 0}, 100, 0x02, kFirmwareMsgNotUpdateState, ""},
      {"model 0x01, image for 0x02", {0x01, 1, 0x7B, 0, 64, 0, 2}, 100, 0x02, kFirmwareMsgWrongModel, ""},
      {"model among the image's", {0x04, 1, 0x7B, 0, 64, 0, 2}, 100, 0x06, 0, "V1.23"},
      {"64 KiB takes 65536 bytes", {0x02, 1, 0x7B, 0, 64, 0, 2}, 65536, 0x02, 0, "V1.23"},
      {"64 KiB refuses 65537", {0x02, 1, 0x7B, 0, 64, 0, 2}, 65537, 0x02, kFirmwareMsgImageTooLarge, ""},
      {"capacity high byte", {0x02, 1, 0x7B, 0, 0x00, 0x01, 2}, 256 * 1024, 0x02, 0, "V1.23"},
      {"kind 0: B and D", {0x02, 0, 0x05, 0x81, 64, 0, 2}, 100, 0x02, 0, "B01D05"},
      {"kind 0 in hexadecimal", {0x02, 0, 0x1A, 0x8C, 64, 0, 2}, 100, 0x02, 0, "B0cD1a"},
      {"kind 2", {0x02, 2, 0xCD, 0, 64, 0, 2}, 100, 0x02, 0, "R2.05"},
      {"kind 1, 1000", {0x02, 1, 0xE8, 0x03, 64, 0, 2}, 100, 0x02, 0, "V10.00"},
      {"another kind", {0x02, 7, 0x7B, 0, 64, 0, 2}, 100, 0x02, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> reply = c.bytes;
    g_fFwAppendCheck(&reply);
    EXPECT_TRUE(g_fIsIdentificationReply(reply));
    const tagIdentificationCheck check = g_fCheckIdentification(reply, c.imageSize, c.mask);
    EXPECT_EQ(check.nMessageId, c.message);
    // Empty for each refusal, but also for an unknown kind, which still passes with message 0.
    EXPECT_EQ(check.strVersion, c.version);
  }
}

TEST(FirmwareIdentification, OnlyAReplyOfSevenBytesWithItsCheckWordCounts) {
  std::vector<uint8_t> three{0x02, 0x01, 0x02};
  g_fFwAppendCheck(&three);  // valid, but says nothing of the state
  std::vector<uint8_t> seven{0x02, 1, 0x7B, 0, 64, 0, 2};
  std::vector<uint8_t> damaged = seven;
  g_fFwAppendCheck(&seven);
  g_fFwAppendCheck(&damaged);
  // Changed only after the check word was appended; done earlier, the word would cover the new
  // state and the reply would count.
  damaged[6] = 1;
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    bool counts;
  } cases[] = {
      {"3 bytes and a check word", three, false},
      {"7 bytes and a check word", seven, true},
      {"a damaged reply", damaged, false},
      {"7 bytes without a check word", {0x02, 1, 0x7B, 0, 64, 0, 2}, false},
      {"nothing", {}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(g_fIsIdentificationReply(c.bytes), c.counts) << c.what;
}

}  // namespace
