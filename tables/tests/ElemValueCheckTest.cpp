/*
 * Table-driven checks of the free functions that decide which values, data types and display
 * formats an element may have. The tests pass texts, as a user could type them, straight to those
 * functions, many of them together with the fixture's model_, on which read-only elements and
 * value ranges depend. One test first puts a value range into hardware_, and its later calls with
 * model_ are limited by it. No table, grid or dialog takes part.
 */
#include <gtest/gtest.h>

#include "tables/ElemValueFormat.h"
#include "tables/tests/ElemModelFixture.h"

namespace {
class ElemValueCheck : public ElemModelFixture {};

// Decimal texts are bounded by the type's range, 16# and 2# texts by the bits left once leading
// zeros are dropped. So 16#0000FFFF fits a WORD, and a 2# text padded with zeros past 16 digits
// fits an INT, but the same length in ones does not. A DWORD refuses a sign even in -0. For REAL
// the radix forms are float bits: 16#3F800000 is 1.0, 16#7F800000 is infinity and refused, and
// 16#13F800000 needs more than 32 bits.
TEST_F(ElemValueCheck, NewValuesMustFitTheirDataTypesWidthAndSign) {
  const struct {
    int type;
    const char* value;
    bool ok;
  } cases[] = {
      {kElemTypeWord, "65535", true},        {kElemTypeWord, "65536", false},
      {kElemTypeWord, "-1", false},          {kElemTypeWord, "0065535", true},
      {kElemTypeWord, "16#FFFF", true},      {kElemTypeWord, "16#10000", false},
      {kElemTypeWord, "16#0000FFFF", true},  {kElemTypeWord, "16#ffff", true},
      {kElemTypeWord, "16#FG", false},       {kElemTypeWord, "2#", true},
      {kElemTypeWord, "2#102", false},       {kElemTypeWord, "", false},
      {kElemTypeInt, "-32768", true},        {kElemTypeInt, "-32769", false},
      {kElemTypeInt, "32767", true},         {kElemTypeInt, "32768", false},
      {kElemTypeInt, "2#11111111111111111", false},
      {kElemTypeInt, "2#00000000000000001", true},
      {kElemTypeInt, "1.5", false},          {kElemTypeInt, "1e3", false},
      {kElemTypeDint, "-2147483648", true},  {kElemTypeDint, "2147483648", false},
      {kElemTypeDint, "16#FFFFFFFF", true},  {kElemTypeDint, "16#100000000", false},
      {kElemTypeDword, "4294967295", true},  {kElemTypeDword, "4294967296", false},
      {kElemTypeDword, "-0", false},
      {kElemTypeBool, "ON", true},           {kElemTypeBool, "OFF", true},
      {kElemTypeBool, "on", false},          {kElemTypeBool, "1", false},
      {kElemTypeReal, "1.5", true},          {kElemTypeReal, "-1e38", true},
      {kElemTypeReal, "1e39", false},        {kElemTypeReal, "16#7F800000", false},
      {kElemTypeReal, "16#3F800000", true},  {kElemTypeReal, "16#13F800000", false},
      {kElemTypeReal, "2#111111100000000000000000000000", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fCheckNewValue(model_, "D0", c.type, c.value), c.ok)
        << c.value << " type " << c.type;
  // An empty address is refused even though 1 would fit a WORD.
  EXPECT_FALSE(g_fCheckNewValue(model_, "", kElemTypeWord, "1"));
}

TEST_F(ElemValueCheck, TheModelsValueRangeLimitsEveryRadixButNotReals) {
  // Both ends of the range are allowed: 16#64 and 2#1100100 are 100 and pass, 16#65 and 2#1100101
  // are 101 and fail. 16#FFFF as an INT means -1, which is below the lower end.
  hardware_.valueRanges["D100"] = {0, 100};
  const struct {
    int type;
    const char* value;
    bool ok;
  } cases[] = {
      {kElemTypeInt, "-5", false},      {kElemTypeInt, "100", true},
      {kElemTypeInt, "101", false},     {kElemTypeWord, "16#65", false},
      {kElemTypeWord, "16#64", true},   {kElemTypeWord, "2#1100100", true},
      {kElemTypeWord, "2#1100101", false}, {kElemTypeInt, "16#FFFF", false},
      {kElemTypeReal, "5000.5", true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(g_fCheckNewValue(model_, "D100", c.type, c.value), c.ok) << c.value;
  // Without a model no range is known; the type's width still holds.
  EXPECT_TRUE(g_fCheckNewValue(tagElemModel{}, "D100", kElemTypeInt, "101"));
  EXPECT_FALSE(g_fCheckNewValue(tagElemModel{}, "D100", kElemTypeInt, "32768"));
}

// The width of the register picks the types: C199 gets 16-bit types and C200 32-bit ones. K4M0
// spans 4 groups of 4 bits, which is 16, while the 20 bits of K5M0 need a 32-bit type. Case and
// leading zeros do not matter, as d0100 shows. Empty, unknown and out-of-range addresses fall back
// to WORD alone.
TEST_F(ElemValueCheck, AnAddressAdmitsTheDataTypesOfItsRegister) {
  const struct {
    const char* address;
    const char* types;
  } cases[] = {
      {"C199", "BOOL|WORD|INT"},
      {"C200", "BOOL|DWORD|DINT|REAL"},
      {"T5", "BOOL|WORD|INT"},
      {"K4M0", "WORD|INT"},
      {"K5M0", "DWORD|DINT|REAL"},
      {"d0100", "WORD|INT|DWORD|DINT|REAL"},
      {"D7999", "WORD|INT"},  // a 32-bit value would need D8000
      {"D10Z2", "WORD"},
      {"", "WORD"},
      {"Q5", "WORD"},
      {"D8000", "WORD"},
  };
  for (const auto& c : cases) EXPECT_EQ(g_fElemDataTypeList(model_, c.address), c.types) << c.address;
  // 62 is 2+4+8+16+32, so bit 1, the code of BOOL, is missing from the mask and from the text.
  EXPECT_EQ(g_fDataTypeListOfMask(62), "WORD|INT|DWORD|DINT|REAL");
}

TEST_F(ElemValueCheck, DataTypeNamesAndDisplayFormatsUseTheirExactTexts) {
  const struct {
    const char* name;
    int code;
  } types[] = {{"BOOL", 1}, {"WORD", 2}, {"INT", 4},  {"DWORD", 8},
               {"DINT", 16}, {"REAL", 32}, {"real", 1}, {"", 1}};
  // The known codes are single bits, so they can be combined in a mask. A lower-case or empty name
  // falls back to 1, the same code as BOOL.
  for (const auto& t : types) EXPECT_EQ(g_fDataTypeCode(t.name), t.code) << t.name;

  EXPECT_EQ(g_fDisplayFormatList("BOOL"), "Binary");
  EXPECT_EQ(g_fDisplayFormatList("INT"), "Decimal|Binary|Hexadecimal ");
  EXPECT_EQ(g_fDisplayFormatText(2), "Hexadecimal ");
  EXPECT_EQ(g_fDisplayFormatText(7), "Binary");
  EXPECT_EQ(g_fDisplayFormatIndex("Hexadecimal "), 2);
  // The trailing blank belongs to the format's text. Without it the lookup falls back to 0, so a
  // caller must not trim the text.
  EXPECT_EQ(g_fDisplayFormatIndex("Hexadecimal"), 0);
  EXPECT_EQ(g_fDisplayFormatIndex("Decimal"), 1);
}

TEST_F(ElemValueCheck, ListItemsMatchWholeItemsOnly) {
  // WORD also occurs inside DWORD, so a plain substring search would wrongly accept WOR or ORD.
  const char* const list = "BOOL|WORD|DWORD";
  EXPECT_TRUE(g_fIsListItem("WORD", list));
  EXPECT_TRUE(g_fIsListItem("BOOL", list));
  EXPECT_TRUE(g_fIsListItem("DWORD", list));
  EXPECT_FALSE(g_fIsListItem("WOR", list));
  EXPECT_FALSE(g_fIsListItem("", list));
  EXPECT_FALSE(g_fIsListItem("WORD", ""));
  EXPECT_EQ(g_fListFirstItem(list), "BOOL");
  EXPECT_EQ(g_fListFirstItem("ON"), "ON");

  const struct {
    const char* text;
    const char* fitted;
  } fits[] = {{"WORD", "WORD"}, {"ORD", "BOOL"}, {"", "BOOL"}, {"REAL", "BOOL"}};
  for (const auto& f : fits) {
    wxString text = f.text;
    g_fFitToList(text, list);
    EXPECT_EQ(text, f.fitted) << f.text;
  }
  // An empty list has no first item to fall back to, so the text stays as it is.
  wxString untouched = "x";
  g_fFitToList(untouched, "");
  EXPECT_EQ(untouched, "x");
}

TEST_F(ElemValueCheck, XAndYNumbersAreOctal) {
  // Octal 17 is 1*8+7 = 15. The 9 in 19 is no octal digit, so X gives -1 where D reads a decimal
  // 19. An empty number counts as 0.
  EXPECT_EQ(g_fParseElemNumber("X", "17"), 15);
  EXPECT_EQ(g_fParseElemNumber("y", ""), 0);
  EXPECT_EQ(g_fParseElemNumber("X", "19"), -1);
  EXPECT_EQ(g_fParseElemNumber("D", "19"), 19);
  EXPECT_TRUE(g_fIsOctalDigits(""));
  EXPECT_FALSE(g_fIsOctalDigits("78"));
}

TEST_F(ElemValueCheck, ReadOnlyElementsComeFromTheModel) {
  EXPECT_TRUE(g_fIsReadOnlyElem(model_, "SM0"));
  EXPECT_FALSE(g_fIsReadOnlyElem(model_, "M0"));
  EXPECT_FALSE(g_fIsReadOnlyElem(model_, ""));
}
}  // namespace
