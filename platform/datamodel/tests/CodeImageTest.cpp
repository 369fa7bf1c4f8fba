/*
 * Checks that a program held as units and instructions saves to an exact byte layout, loads back
 * equal, and is refused when its content contradicts itself. The expected bytes are written by
 * hand: ExampleImage builds the object form of kExampleContent, and Frame puts header, length and
 * CRC-32 around such content. Frame computes the checksum afresh, so altered content has a
 * matching CRC and must be refused for what it says. Everything happens in memory, on byte
 * vectors.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/datamodel/image/CodeImage.h"

namespace {
using Bytes = std::vector<uint8_t>;

// Without an index argument the operand carries kNoIndex, which the expected bytes show as 0xFF in
// the last of its seven bytes.
tagCodeOperand Element(uint8_t area, uint32_t number, uint8_t index = kNoIndex) {
  tagCodeOperand op;
  op.nTag = CODE_ELEMENT;
  op.nArea = area;
  op.nNumber = number;
  op.nIndex = index;
  return op;
}

// The content of the documented example: LD X0 / OUT Y0 as an HX5E main program.
const Bytes kExampleContent = {
    0x04, 'H',  'X',  '5',  'E',                                      // series
    0x06, 0x00, 0x00, 0x00,                                           // steps
    0x01, 0x00,                                                       // units
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00,  // main 0..2
    0x04, 0x00, 0x00, 0x00,                                           // instructions
    0x1A, 0x00, 0x00, 0x00,                                           // code bytes
    0x10, 0x00, 0x01, 0x01, 0x01, 0x00, 0x00, 0x00, 0x00, 0xFF,       // LD X0
    0x70, 0x00, 0x01, 0x01, 0x02, 0x00, 0x00, 0x00, 0x00, 0xFF,       // OUT Y0
    0x14, 0x08, 0x00,                                                 // FEND
    0x15, 0x08, 0x00,                                                 // END
};

// Must stay in step with kExampleContent, byte for byte. The opcodes appear there low byte first:
// 2068 is 0x0814, written 0x14 0x08. FEND and END have no operands, so each takes three bytes, and
// the code adds up to 10 + 10 + 3 + 3 = 26 bytes (0x1A).
CCodeImage ExampleImage() {
  CCodeImage image;
  image.m_strSeries = "HX5E";
  image.m_units.push_back({CODE_ROLE_MAIN, 0, 0, 3});
  image.m_code.push_back({16, {Element(AREA_X, 0)}});
  image.m_code.push_back({112, {Element(AREA_Y, 0)}});
  image.m_code.push_back({2068, {}});
  image.m_code.push_back({2069, {}});
  return image;
}

// A whole file around `content`: frame, then the CRC-32 of it all.
Bytes Frame(const Bytes& content) {
  // These 14 bytes and the four length bytes after them put the content at file offset 18. The
  // length goes low byte first: the example's 56 bytes give 38 00 00 00 in hexadecimal.
  Bytes file = {'V', 'V', 'D', 'F', 0x01, 0x00, 'U', 'C', 'D', ' ', 0x00, 0x01, 0x00, 0x00};
  const uint32_t n = static_cast<uint32_t>(content.size());
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(n >> (8 * i)));
  file.insert(file.end(), content.begin(), content.end());
  // Taken before its own four bytes are appended, so it covers header, length and content but not
  // itself.
  const uint32_t crc = g_fCrc32(file.data(), file.size());
  for (int i = 0; i < 4; ++i) file.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return file;
}
}  // namespace

TEST(CodeImage, WritesTheDocumentedBytesAndReadsThemBack) {
  CCodeImage image = ExampleImage();
  const Bytes file = image.SaveToBytes();
  EXPECT_EQ(file, Frame(kExampleContent));

  // Loads the hand-written bytes rather than the saved ones, so the reader is checked against the
  // layout independently of the writer.
  CCodeImage back;
  ASSERT_TRUE(back.LoadFromBytes(Frame(kExampleContent))) << back.GetErrorText();
  EXPECT_EQ(back.m_strSeries, "HX5E");
  EXPECT_EQ(back.m_units, image.m_units);
  EXPECT_EQ(back.m_code, image.m_code);
  EXPECT_EQ(back.CountSteps(), 6u);
}

TEST(CodeImage, EveryOperandFormKeepsItsFieldsAndItsText) {
  struct Case {
    tagCodeOperand op;
    Bytes bytes;
    const char* text;
  };
  // The operands below are often copies of an earlier one with some fields changed, so a change to
  // `group`, `k` or `real` carries over into those made from it.
  tagCodeOperand group;
  group.nTag = CODE_BIT_GROUP, group.nArea = AREA_M, group.nGroup = 4, group.nNumber = 10;
  tagCodeOperand groupIndexed = group;
  groupIndexed.nArea = AREA_Y, groupIndexed.nGroup = 2, groupIndexed.nNumber = 8,
  groupIndexed.nIndex = 1;
  tagCodeOperand bit;
  bit.nTag = CODE_DATA_BIT, bit.nArea = AREA_D, bit.nNumber = 100, bit.nBit = 5;
  tagCodeOperand k;
  k.nTag = CODE_INTEGER, k.nForm = CONST_K, k.nValue = -5;
  tagCodeOperand h = k;
  h.nForm = CONST_H, h.nValue = 0x1F;
  tagCodeOperand radix = k;
  radix.nForm = CONST_RADIX, radix.nBase = 2, radix.nValue = 10;
  tagCodeOperand plain = k;
  plain.nForm = CONST_PLAIN, plain.nValue = 100;
  tagCodeOperand real;
  real.nTag = CODE_REAL, real.fValue = 1.5f;
  tagCodeOperand whole = real;
  whole.fValue = 3.0f;
  tagCodeOperand text;
  text.nTag = CODE_STRING, text.strBytes = "ab";
  tagCodeOperand ip;
  ip.nTag = CODE_IP, ip.ip[0] = 192, ip.ip[1] = 168, ip.ip[2] = 1, ip.ip[3] = 10;
  tagCodeOperand sub;
  sub.nTag = CODE_SUBPROGRAM, sub.nNumber = 257;
  tagCodeOperand label;
  label.nTag = CODE_LABEL, label.nForm = CONST_K, label.nNumber = 3;

  // X and Y numbers are shown in octal, the other areas in decimal: 15 gives X17, 64 gives Y100,
  // and the indexed group starting at 8 gives Y10. Integers take eight bytes, low byte first, so
  // -5 is FB followed by seven FF; the radix form has its base in front of them. Reals are IEEE
  // single precision, 1.5 being 0x3FC00000, and a whole value keeps a decimal point in its text.
  const Case cases[] = {
      {Element(AREA_X, 15), {0x01, 0x01, 0x0F, 0, 0, 0, 0xFF}, "X17"},
      {Element(AREA_Y, 64), {0x01, 0x02, 0x40, 0, 0, 0, 0xFF}, "Y100"},
      {Element(AREA_D, 10, 2), {0x01, 0x09, 0x0A, 0, 0, 0, 0x02}, "D10Z2"},
      {Element(AREA_LM, 3), {0x01, 0x05, 0x03, 0, 0, 0, 0xFF}, "LM3"},
      {Element(AREA_R, 70000), {0x01, 0x0D, 0x70, 0x11, 0x01, 0, 0xFF}, "R70000"},
      {group, {0x02, 0x03, 0x04, 0x0A, 0, 0, 0, 0xFF}, "K4M10"},
      {groupIndexed, {0x02, 0x02, 0x02, 0x08, 0, 0, 0, 0x01}, "K2Y10Z1"},
      {bit, {0x03, 0x09, 0x64, 0, 0, 0, 0x05}, "D100.5"},
      {k, {0x04, 0x01, 0xFB, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "K-5"},
      {h, {0x04, 0x02, 0x1F, 0, 0, 0, 0, 0, 0, 0}, "H1F"},
      {radix, {0x04, 0x03, 0x02, 0x0A, 0, 0, 0, 0, 0, 0, 0}, "2#1010"},
      {plain, {0x04, 0x00, 0x64, 0, 0, 0, 0, 0, 0, 0}, "100"},
      {real, {0x05, 0x00, 0x00, 0xC0, 0x3F}, "1.5"},
      {whole, {0x05, 0x00, 0x00, 0x40, 0x40}, "3.0"},
      {text, {0x06, 0x02, 'a', 'b'}, "\"ab\""},
      {ip, {0x07, 192, 168, 1, 10}, "192.168.1.10"},
      {sub, {0x08, 0x01, 0x01}, "257"},
      {label, {0x09, 0x01, 0x03, 0x00}, "K3"},
  };
  for (const Case& c : cases) {
    CCodeImage image;
    // The same opcode serves all cases, so only the operand bytes differ. The image gets no series
    // and no units, and is still expected to save and load.
    image.m_code.push_back({61542, {c.op}});
    Bytes expected = {0x66, 0xF0, 0x01};  // opcode 61542, one operand
    expected.insert(expected.end(), c.bytes.begin(), c.bytes.end());
    EXPECT_EQ(image.EncodeCode(), expected) << c.text;
    EXPECT_EQ(g_fCodeOperandText(c.op), c.text);

    CCodeImage back;
    ASSERT_TRUE(back.LoadFromBytes(image.SaveToBytes())) << c.text << ": " << back.GetErrorText();
    // An assertion, because the next line reads element 0 and must not run on an empty list.
    ASSERT_EQ(back.m_code.size(), 1u);
    EXPECT_EQ(back.m_code[0], image.m_code[0]) << c.text;
  }
}

TEST(CodeImage, DamagedContentIsRefusedAndLeavesTheImageEmpty) {
  struct Case {
    const char* what;
    size_t offset;  // into the example content
    uint8_t value;
  };
  // Each offset counts from the start of the content: steps at 5, unit count at 9, the unit's role
  // at 11 and its start at 14, instruction count at 22, code length at 26, and the first
  // instruction at 30. That instruction's operand count is therefore at 32, its tag at 33 and its
  // area at 34. Adding or resizing a field in the example shifts these offsets.
  const Case cases[] = {
      {"steps that do not add up", 5, 0x07},
      {"a unit that does not start where the one before ended", 14, 0x01},
      {"a role above 2", 11, 0x03},
      {"a unit past the code", 18, 0x09},
      {"more instructions than the code holds", 22, 0x05},
      {"a code length past the content", 26, 0x30},
      {"an unknown operand tag", 33, 0x0A},
      {"an area code 0", 34, 0x00},
      {"an area code above R", 34, 0x0E},
      {"an operand count past the code", 32, 0x03},
  };
  for (const Case& c : cases) {
    // A new copy for each case, so exactly one byte differs from content that loads.
    Bytes content = kExampleContent;
    content[c.offset] = c.value;
    // Starts out filled, so the empty lists below prove that a failed load cleared the old program
    // instead of keeping it.
    CCodeImage image = ExampleImage();
    EXPECT_FALSE(image.LoadFromBytes(Frame(content))) << c.what;
    EXPECT_TRUE(image.m_code.empty()) << c.what;
    EXPECT_TRUE(image.m_units.empty()) << c.what;
  }
}

// A string operand comes back into instruction lines (an upload is rebuilt
// from it), so its bytes must be text the program can write out again.
TEST(CodeImage, AStringOperandMustBeWellFormedUtf8) {
  // The refused sequences cover different UTF-8 rules: F4 90 80 80 would be U+110000, ED A0 80
  // would be U+D800, C0 80 spells U+0000 in two bytes, and E9 opens a three-byte sequence that
  // never continues. E5 B7 A5 is a complete one, U+5DE5. A zero-length string is valid too.
  const struct {
    const char* what;
    std::string bytes;
    bool loads;
  } cases[] = {
      {"empty", "", true},
      {"ASCII", "abc", true},
      {"Chinese", "\xE5\xB7\xA5", true},
      {"above U+10FFFF", "a\xF4\x90\x80\x80", false},
      {"a surrogate", "a\xED\xA0\x80", false},
      {"an overlong form", "a\xC0\x80", false},
      {"a Latin-1 byte", "caf\xE9", false},
  };
  for (const auto& c : cases) {
    CCodeImage image = ExampleImage();
    tagCodeOperand text;
    text.nTag = CODE_STRING;
    text.strBytes = c.bytes;
    // Added as a second operand of LD, so the rest of the program is the example that is known to
    // load.
    image.m_code[0].operands.push_back(text);
    CCodeImage back;
    // The refusal is expected from the load; the save has to hand over the ill-formed bytes for
    // the case to mean anything.
    ASSERT_EQ(back.LoadFromBytes(image.SaveToBytes()), c.loads) << c.what;
    if (c.loads) {
      EXPECT_EQ(back.m_code, image.m_code) << c.what;
    } else {
      // A refused load must also give a reason and keep none of the instructions read before the
      // bad string.
      EXPECT_FALSE(back.GetErrorText().empty()) << c.what;
      EXPECT_TRUE(back.m_code.empty()) << c.what;
    }
  }
}
