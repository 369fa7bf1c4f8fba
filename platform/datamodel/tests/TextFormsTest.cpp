/*
 * Pins down two sets of text conversions: comparison mnemonics between their stored and shown
 * forms, and number texts between decimal, binary, hexadecimal and float. The tests walk tables or
 * lists of inputs and stream the input into the failure message, so a failing row names itself and
 * the loop carries on with the next.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/datamodel/MnemonicForm.h"
#include "platform/datamodel/NumberText.h"

TEST(MnemonicForm, ComparisonSignsConvertBothWays) {
  struct Case {
    const char* stored;
    const char* shown;
  };
  // The suffix converts digit by digit: 0 is "=", 1 is "<" and 2 is ">", so LD20 reads ">" then
  // "=" and shows as LD>=.
  const Case cases[] = {
      {"LD0", "LD="},      {"LD1", "LD<"},      {"LD2", "LD>"},       {"LD12", "LD<>"},
      {"LD10", "LD<="},    {"LD20", "LD>="},    {"ANDD12", "ANDD<>"}, {"ORR20", "ORR>="},
      {"DCMP10", "DCMP<="}, {"BKCMP0", "BKCMP="}, {"TCMP2", "TCMP>"},
  };
  for (const Case& c : cases) {
    wxString text = c.stored;
    g_fConvertString(text, CONVERT_TO_SHOWN);
    EXPECT_EQ(text, c.shown) << c.stored;
    // Starts from the text the first conversion left, so an error there can fail this check too.
    g_fConvertString(text, CONVERT_TO_STORED);
    EXPECT_EQ(text, c.stored) << c.shown;
  }
}

TEST(MnemonicForm, OtherMnemonicsStayUnchanged) {
  // CRC16 and OUT1 end in digits without being comparisons, and "=" is a sign with no mnemonic
  // before it.
  for (const char* name : {"CRC16", "MOV", "LD", "LDI", "TON", "SET", "BKADD", "OUT1", "="}) {
    for (int direction : {CONVERT_TO_SHOWN, CONVERT_TO_STORED}) {
      wxString text = name;
      g_fConvertString(text, direction);
      EXPECT_EQ(text, name) << name << " " << direction;
    }
  }
}

TEST(NumberText, IsNumberStringAcceptsDecimalAndRealTextsOnly) {
  struct Case {
    const char* text;
    bool number;
    double value;
  };
  const Case cases[] = {
      {"0", true, 0},          {"-32768", true, -32768},  {"+7", true, 7},
      {"0065535", true, 65535}, {"1.5", true, 1.5},      {"-2e3", true, -2000},
      {"1e+39", true, 1e39},   {".5", true, 0.5},        {"12345678901", true, 12345678901.0},
      {"", false, 0},          {"-", false, 0},          {"1e", false, 0},
      {"16#FF", false, 0},     {"inf", false, 0},        {"nan", false, 0},
      {" 1", false, 0},        {"1 ", false, 0},         {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    // No row expects -99, so a call that returns true without setting the value fails.
    double value = -99;
    EXPECT_EQ(IsNumberString(c.text, value), c.number) << c.text;
    if (c.number) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}

TEST(NumberText, BinaryAndHexadecimalDigitsConvertBothWays) {
  struct Case {
    const char* binary;
    const char* hex;
  };
  const Case cases[] = {
      {"0", "0"},
      {"1010", "A"},
      {"1111111111111111", "FFFF"},
      {"11111111111111111111111111111111", "FFFFFFFF"},
      {"111111100000000000000000000000", "3F800000"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BinToHex(c.binary), c.hex) << c.binary;
    EXPECT_EQ(HexToBin(c.hex), c.binary) << c.hex;
  }
  EXPECT_EQ(BinToHex("0001010"), "A");
  EXPECT_EQ(HexToBin("16#ffff"), "1111111111111111");  // the form the hex conversion hands over
  EXPECT_EQ(HexToBin("000f"), "1111");
  // One digit outside the base empties the whole result; the valid "10" is not converted alone.
  EXPECT_EQ(BinToHex("102"), "");
  EXPECT_EQ(BinToHex(""), "");
  EXPECT_EQ(HexToBin("FG"), "");
  EXPECT_EQ(HexToBin("16#"), "");
}

TEST(NumberText, RealValueTextsReadBackAsTheSameFloat) {
  for (float value : {0.0f, 1.0f, -1.5f, 0.1f, 3.402823466e38f, -1.401298e-45f, 123456.789f}) {
    const wxString text = TransFloatToString(value);
    double checked = 0;
    EXPECT_TRUE(IsNumberString(text, checked)) << text;
    float scanned = 0;
    // Stops the test on failure, since the comparison below needs a scanned value.
    ASSERT_EQ(std::sscanf(text.utf8_string().c_str(), "%e", &scanned), 1) << text;
    EXPECT_EQ(scanned, value) << text;
  }
}
