/*
 * Pins the byte format of the archive that stores counts, strings and numbers. Each format test
 * writes a value, compares the bytes with a hand-made list and reads them back to the end. Counts
 * and string lengths grow through escape values, so the cases sit on both sides of each switch.
 * The last test feeds short or inconsistent input and expects an exception.
 */
#include <gtest/gtest.h>

#include "platform/datamodel/DataArchive.h"

namespace {
// Takes a plain function pointer, so the lambda passed in must capture nothing.
std::vector<uint8_t> Stored(void (*write)(CDataArchive&)) {
  CDataArchive ar;
  write(ar);
  return ar.TakeBuffer();
}
}  // namespace

// Two bytes of FF announce the long form, so the count 0xFFFF cannot use the short form and takes
// six bytes: the escape, then the value in four.
TEST(DataArchive, CountUsesShortFormBelow0xFFFFAndEscapedLongFormFromIt) {
  struct Case {
    uint32_t count;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {0, {0x00, 0x00}},
      {0xFFFE, {0xFE, 0xFF}},
      {0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
      {0x12345678, {0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}},
  };
  for (const Case& c : cases) {
    CDataArchive out;
    out.WriteCount(c.count);
    EXPECT_EQ(out.GetBuffer(), c.bytes) << c.count;
    CDataArchive in(c.bytes);
    // The argument is the smallest size of one item. Zero switches off the comparison with the
    // data left, which a large count with nothing behind it would fail.
    EXPECT_EQ(in.ReadCount(0), c.count);
    EXPECT_TRUE(in.AtEnd());
  }
}

// One byte holds lengths up to 0xFE; FF then leads to a word, and a word of FFFF to four more
// bytes. The word form stops at 0xFFFD, so 0xFFFE already takes the 7-byte prefix.
TEST(DataArchive, StringLengthPrefixSwitchesAt0xFFAnd0xFFFE) {
  struct Case {
    std::size_t length;
    std::vector<uint8_t> prefix;
  };
  const Case cases[] = {
      {0, {0x00}},
      {0xFE, {0xFE}},
      {0xFF, {0xFF, 0xFF, 0x00}},
      {0xFFFD, {0xFF, 0xFD, 0xFF}},
      {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
  };
  for (const Case& c : cases) {
    const std::string text(c.length, 'a');
    CDataArchive out;
    out.WriteRawString(text);
    const auto& bytes = out.GetBuffer();
    // Asserted first so that std::equal cannot run past a buffer shorter than the prefix.
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.length);
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.length;
    CDataArchive in(bytes);
    EXPECT_EQ(in.ReadRawString(), text);
    EXPECT_TRUE(in.AtEnd());
  }
}

// Texts are stored as UTF-8 behind the same length prefix as raw strings,
// whether they are plain ASCII or not.
TEST(DataArchive, TextIsStoredAsUtf8BehindItsByteLength) {
  struct Case {
    wxString text;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {wxString(), {0x00}},
      {"X17", {0x03, 'X', '1', '7'}},
      {"LD M8000", {0x08, 'L', 'D', ' ', 'M', '8', '0', '0', '0'}},
      {wxString::FromUTF8("K\xc3\xa9"), {0x03, 'K', 0xC3, 0xA9}},
      {wxString::FromUTF8("\xe5\x85\x83\xe4\xbb\xb6 X1"), {0x09, 0xE5, 0x85, 0x83, 0xE4, 0xBB, 0xB6, ' ', 'X', '1'}},
  };
  for (const Case& c : cases) {
    CDataArchive out;
    out.WriteString(c.text);
    EXPECT_EQ(out.GetBuffer(), c.bytes) << c.text;
    CDataArchive in(c.bytes);
    EXPECT_EQ(in.ReadString(), c.text);
    EXPECT_TRUE(in.AtEnd());
  }
  // From 0xFF bytes on the long prefix, for ASCII as for other text.
  struct Long {
    wxString text;
    std::vector<uint8_t> prefix;
    std::size_t bytes;
  };
  const Long longCases[] = {
      {wxString(0xFE, 'a'), {0xFE}, 0xFE},
      {wxString(0xFF, 'a'), {0xFF, 0xFF, 0x00}, 0xFF},
      {wxString(0x7F, wxUniChar(0xE9)), {0xFE}, 0xFE},
      {wxString(0x80, wxUniChar(0xE9)), {0xFF, 0x00, 0x01}, 0x100},
  };
  for (const Long& c : longCases) {
    CDataArchive out;
    out.WriteString(c.text);
    const auto& bytes = out.GetBuffer();
    ASSERT_EQ(bytes.size(), c.prefix.size() + c.bytes) << c.text.length();
    EXPECT_TRUE(std::equal(c.prefix.begin(), c.prefix.end(), bytes.begin())) << c.text.length();
    CDataArchive in(bytes);
    EXPECT_EQ(in.ReadString(), c.text);
  }
}

TEST(DataArchive, IntegersAreLittleEndianAndRoundTrip) {
  const auto bytes = Stored([](CDataArchive& ar) {
    // The literal's type picks the width: 1.5f is written as a float and 2.25 as a double. The
    // reader must use the same types in the same order.
    ar << int32_t(-2) << uint16_t(0x1234) << 1.5f << 2.25 << wxString::FromUTF8("元件 X17");
  });
  // Only the two integers are compared as bytes: -2 is FFFFFFFE, stored low byte first. The other
  // values are checked by reading them back.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 6),
            (std::vector<uint8_t>{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12}));
  CDataArchive in(bytes);
  int32_t i;
  uint16_t u;
  float f;
  double d;
  wxString s;
  in >> i >> u >> f >> d >> s;
  EXPECT_EQ(i, -2);
  EXPECT_EQ(u, 0x1234);
  EXPECT_EQ(f, 1.5f);
  EXPECT_EQ(d, 2.25);
  EXPECT_EQ(s, wxString::FromUTF8("元件 X17"));
  EXPECT_NO_THROW(in.ExpectEnd());
}

TEST(DataArchive, ShortOrInconsistentInputThrowsInsteadOfReadingPastTheEnd) {
  const std::vector<uint8_t> shortInt = {0x01, 0x02, 0x03};
  CDataArchive a(shortInt);
  EXPECT_THROW(a.ReadUInt32(), CArchiveException);

  // The prefix promises 5 bytes, but only 2 follow.
  const std::vector<uint8_t> stringLongerThanData = {0x05, 'a', 'b'};
  CDataArchive b(stringLongerThanData);
  EXPECT_THROW(b.ReadRawString(), CArchiveException);

  // A count of 1,000,000 four-byte items over 8 bytes of data is refused up front.
  const std::vector<uint8_t> hugeCount = {0xFF, 0xFF, 0x40, 0x42, 0x0F, 0x00, 1, 2, 3, 4, 5, 6, 7, 8};
  // The long form holds 0x000F4240, which is 1,000,000. At 4 bytes each that needs 4,000,000
  // bytes, so the count is refused before a caller could reserve memory for it.
  CDataArchive c(hugeCount);
  EXPECT_THROW(c.ReadCount(4), CArchiveException);

  // C3 opens a two-byte sequence, but 28 is not a continuation byte. The length is right, so only
  // the UTF-8 check can refuse it.
  const std::vector<uint8_t> badUtf8 = {0x02, 0xC3, 0x28};
  CDataArchive d(badUtf8);
  EXPECT_THROW(d.ReadString(), CArchiveException);

  const std::vector<uint8_t> trailing = {0x01, 0x00, 0x07};
  CDataArchive e(trailing);
  // Reads two of the three bytes; the one left over makes ExpectEnd throw.
  e.ReadUInt16();
  EXPECT_THROW(e.ExpectEnd(), CArchiveException);
}
