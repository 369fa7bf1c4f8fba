/*
 * Checks the value texts of table elements: conversion between hex, binary and decimal, the choice
 * of the form to show, hex digits put into a float, the limits of single precision and the
 * trimming of leading zeros. Nearly every test walks a table of inputs and expected results, so a
 * new case is usually one more row. The tests share no state; BitsOf lets the float test compare
 * exact bits instead of rounded values.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <limits>

#include "tables/ElemValueFormat.h"

namespace {
// The value goes through all three conversions on its own. Text already in the wanted form comes
// back unchanged, so "16#FFFF" keeps its capitals while a decimal input yields lower-case digits.
struct Conversion {
  const char* value;
  int type;
  const char* hex;
  const char* binary;
  const char* decimal;
};

// Each value in all three forms, per data type.
const Conversion kConversions[] = {
    {"-1", kElemTypeInt, "16#ffff", "2#1111111111111111", "-1"},
    {"16#FFFF", kElemTypeInt, "16#FFFF", "2#1111111111111111", "-1"},
    {"16#FFFF", kElemTypeWord, "16#FFFF", "2#1111111111111111", "65535"},
    {"-32768", kElemTypeInt, "16#8000", "2#1000000000000000", "-32768"},
    {"70000", kElemTypeWord, "16#1170", "2#1000101110000", "70000"},
    {"10", kElemTypeWord, "16#a", "2#1010", "10"},
    {"2#1010", kElemTypeWord, "16#A", "2#1010", "10"},
    {"abc", kElemTypeWord, "16#0", "2#0", "abc"},
    {"-1", kElemTypeDint, "16#ffffffff", "2#11111111111111111111111111111111", "-1"},
    {"16#80000000", kElemTypeDint, "16#80000000", "2#10000000000000000000000000000000",
     "-2147483648"},
    {"4294967295", kElemTypeDword, "16#ffffffff", "2#11111111111111111111111111111111",
     "4294967295"},
    {"16#FFFFFFFF", kElemTypeDword, "16#FFFFFFFF", "2#11111111111111111111111111111111",
     "4294967295"},
    {"1.0", kElemTypeReal, "16#3f800000", "2#111111100000000000000000000000", "1"},
    {"16#3F800000", kElemTypeReal, "16#3F800000", "2#111111100000000000000000000000", "1"},
    {"-2.5", kElemTypeReal, "16#c0200000", "2#11000000001000000000000000000000", "-2.5"},
    {"0", kElemTypeReal, "16#00000000", "2#0", "0"},
    {"5", kElemTypeBool, "16#", "2#", "5"},
    {"", kElemTypeWord, "", "", ""},
};

TEST(ElemValueFormat, ValuesConvertBetweenBinaryDecimalAndHexPerDataType) {
  for (const Conversion& c : kConversions) {
    SCOPED_TRACE(testing::Message() << c.value << " type " << c.type);
    // A word keeps its low 16 bits in hex and binary: 70000 - 65536 = 4464, which is 16#1170, yet
    // its decimal text stays "70000". Text that is no number counts as 0 here.
    EXPECT_EQ(g_fValueToHex(c.value, c.type), c.hex);
    EXPECT_EQ(g_fValueToBinary(c.value, c.type), c.binary);
    EXPECT_EQ(g_fValueToDecimal(c.value, c.type), c.decimal);
  }
}

TEST(ElemValueFormat, BoolValuesAndEmptyTextsAreShownAsTheyAre) {
  // The second argument picks the form: 0 binary, 1 decimal, 2 hex. A bool skips the conversion,
  // which would leave only a bare prefix such as "16#".
  EXPECT_EQ(g_fValueForDisplay("ON", 2, kElemTypeBool), "ON");
  EXPECT_EQ(g_fValueForDisplay("OFF", 0, kElemTypeBool), "OFF");
  EXPECT_EQ(g_fValueForDisplay("", 1, kElemTypeWord), "");
  EXPECT_EQ(g_fValueForDisplay("-1", 2, kElemTypeInt), "16#ffff");
  EXPECT_EQ(g_fValueForDisplay("16#ffff", 1, kElemTypeInt), "-1");
  EXPECT_EQ(g_fValueForDisplay("12", 0, kElemTypeWord), "2#1100");
  EXPECT_EQ(g_fValueToDecimal("2#1", kElemTypeBool), "");
}

uint32_t BitsOf(float f) {
  uint32_t bits;
  // Copying the bytes avoids reading a float through an integer pointer, which the aliasing rules
  // forbid.
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

TEST(ElemValueFormat, HexDigitsFillTheFloatFromItsLowestByteAndNeverBeyond) {
  const struct {
    const char* digits;
    uint32_t bits;
  } cases[] = {
      {"3F800000", 0x3F800000u}, {"0", 0u},           {"F", 0x0Fu},
      {"abc", 0x0ABCu},          {"123456789", 0x23456789u},
  };
  for (const auto& c : cases) {
    // Starting from a nonzero value shows whether short input such as "0" clears all four bytes.
    // Of nine digits the last eight count.
    float f = 7.0f;
    g_fHexToFloat(c.digits, f);
    EXPECT_EQ(BitsOf(f), c.bits) << c.digits;
  }
}

TEST(ElemValueFormat, OnlyStorableSinglePrecisionValuesAreValid) {
  const struct {
    double value;
    bool valid;
  } cases[] = {
      {0.0, true},
      {-1.5, true},
      {3.402823466e38, true},
      {3.5e38, false},
      {1e-46, false},
      {-1e-46, false},
      {std::numeric_limits<double>::infinity(), false},
      {std::numeric_limits<double>::quiet_NaN(), false},
  };
  // The largest accepted case lies just below the float maximum; 1e-46 is refused because it would
  // become zero, while a true zero is valid.
  for (const auto& c : cases) EXPECT_EQ(g_fIsValidFloat(c.value), c.valid) << c.value;
}

TEST(ElemValueFormat, LeadingZerosGoButASignAndOneZeroStay) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {{"007", "7"},   {"-005", "-5"}, {"000", "0"}, {"-0", "-0"}, {"+0", "+0"},
               {"+007", "+7"}, {"-00", "-0"},  {"0", "0"},   {"100", "100"}, {"0A", "A"}};
  for (const auto& c : cases) {
    wxString text = c.in;
    g_fTrimLeadingZeros(text);
    EXPECT_EQ(text, c.out) << c.in;
  }
}
}  // namespace
