// Reading data registers from the controller and the data-block text made
// of them.
#include "online/DataRegisterText.h"
#include "online/tests/OnlineFixture.h"

namespace {

TEST(DataRegisterRange, CountAndBothEndsAreChecked) {
  const struct {
    int start, end;
    int message;
    EnumRangeField focus;
  } cases[] = {
      {0, 499, 0, RANGE_FIELD_NONE},   {0, 500, 63129, RANGE_FIELD_START}, {10, 9, 63129, RANGE_FIELD_START},
      {7, 7, 0, RANGE_FIELD_NONE},     {-1, 5, 63130, RANGE_FIELD_START},  {7990, 8000, 63131, RANGE_FIELD_END},
      {8000, 8001, 63130, RANGE_FIELD_START},
  };
  for (const auto& c : cases) {
    const tagRangeRefusal r = g_fCheckRegisterRange(c.start, c.end, 0, 7999);
    EXPECT_EQ(r.messageId, c.message) << c.start << ".." << c.end;
    EXPECT_EQ(r.focus, c.focus) << c.start << ".." << c.end;
  }
}

TEST(DataRegisterValue, EachDisplayBaseOfAWord) {
  // The bases are looked up by their displayed names, so the language has to be fixed first.
  ScopedEnglish english;
  const struct {
    uint16_t word;
    const char* base;
    const char* text;
  } cases[] = {
      {0xFFFF, "Signed decimal", "-1"},       {0xFFFF, "Unsigned decimal", "65535"},
      {0xFFFF, "Binary", "2#1111111111111111"}, {0xFFFF, "Octal", "8#177777"},
      {0xFFFF, "Hexadecimal", "16#ffff"},     {0x0005, "Binary", "2#101"},
      {0x0000, "Binary", "2#0"},
  };
  // Leading zeros are dropped, 0x0005 giving "2#101", but a zero word keeps one digit.
  for (const auto& c : cases) {
    EnumRegisterBase base;
    ASSERT_TRUE(g_fRegisterBaseOfName(c.base, &base)) << c.base;
    EXPECT_EQ(g_fRegisterValueText(c.word, base), c.text) << c.base;
  }
  EnumRegisterBase base;
  EXPECT_FALSE(g_fRegisterBaseOfName("Roman", &base));
}

using DataRegisterRead = OnlineFixture;

TEST_F(DataRegisterRead, TenRegistersReadFromTheControllerBecomeDataBlockLines) {
  std::vector<uint16_t> words(10);
  ASSERT_EQ(CCommunicater::ReadSeriesWordElem("D0", 10, &words, 1, 0), 1);
  // A fixed time is passed in, so the generated date line can be compared exactly.
  const wxDateTime when(17, wxDateTime::Dec, 2026, 9, 30, 5);
  const wxString expected =
      "\n///////////////////////////////////////////////////\n"
      "//The following data are generated from the data read from the PLC RAM\n"
      "//generation date: 2026-12-17 09:30:05\n"
      "D0\t\t1000\nD1\t\t1001\nD2\t\t1002\nD3\t\t1003\nD4\t\t1004\n"
      "D5\t\t1005\nD6\t\t1006\nD7\t\t1007\nD8\t\t1008\nD9\t\t1009\n"
      "///////////////////////////////////////////////////\n";
  EXPECT_EQ(g_fRAMDataBlockText(0, words, true, when), expected);
  // The two forms differ in the date line: the merging text has a blank after the colon, the
  // overwriting one has none.
  const wxString overwrite = g_fRAMDataBlockText(0, words, false, when);
  EXPECT_TRUE(overwrite.Contains("//generation date:2026-12-17 09:30:05\n")) << overwrite;
}

}  // namespace
