// How an operand text is read: its form, kind, numbers and normal form.
#include <gtest/gtest.h>

#include "platform/compiler/OperandForm.h"

TEST(OperandForm, ElementsGiveOctalXYNumbersAndDropLeadingZeros) {
  // In the expected values, group 0 and index or bit -1 mean that the text has no such part.
  struct Case {
    const char* text;
    EnumOperandForm form;
    int kind;
    int number, group, index, bit;
    const char* normal;
  };
  // X and Y numbers are octal: x017 is 1 * 8 + 7 = 15, while the normal form keeps the octal
  // digits as X17. X8 still counts as an element, with number -1. An unknown prefix such as DD
  // also keeps the element form, but with KIND_NONE.
  const Case cases[] = {
      {"x017", FORM_ELEMENT, KIND_X, 15, 0, -1, -1, "X17"},
      {"X8", FORM_ELEMENT, KIND_X, -1, 0, -1, -1, "X8"},  // no octal number: refused later
      {"y000", FORM_ELEMENT, KIND_Y, 0, 0, -1, -1, "Y0"},
      {"d0100", FORM_ELEMENT, KIND_D, 100, 0, -1, -1, "D100"},
      {"Lm07", FORM_ELEMENT, KIND_LM, 7, 0, -1, -1, "LM7"},
      {"DD4", FORM_ELEMENT, KIND_NONE, 4, 0, -1, -1, "DD4"},
      {"k04m010z02", FORM_GROUP, KIND_KNM, 10, 4, 2, -1, "K4M10Z2"},
      {"K2X17", FORM_GROUP, KIND_KNX, 15, 2, -1, -1, "K2X17"},
      {"D10z3", FORM_ELEMENT, KIND_D, 10, 0, 3, -1, "D10Z3"},
      {"d0100.07", FORM_DATA_BIT, KIND_DATA_BIT, 100, 0, -1, 7, "D100.7"},
  };
  tagOperandForm reused;  // one record read into again and again, as the checker does
  for (const Case& c : cases) {
    g_fReadOperandForm(c.text, &reused);
    // Both overloads must agree, and the reused record must carry nothing over from the row
    // before, such as the group 4 and index 2 of K4M10Z2.
    for (const tagOperandForm& form : {g_fReadOperandForm(c.text), reused}) {
      EXPECT_EQ(form.nForm, c.form) << c.text;
      EXPECT_EQ(form.nKindBit, c.kind) << c.text;
      EXPECT_EQ(form.nNumber, c.number) << c.text;
      EXPECT_EQ(form.nGroup, c.group) << c.text;
      EXPECT_EQ(form.nIndex, c.index) << c.text;
      EXPECT_EQ(form.nBit, c.bit) << c.text;
      EXPECT_EQ(form.strNormal, c.normal) << c.text;
    }
  }
}

TEST(OperandForm, ConstantsNamesAndBrokenTexts) {
  struct Case {
    const char* text;
    EnumOperandForm form;
    long long value;
    const char* normal;
  };
  // Decimal constants lose leading zeros and a plus sign, but hexadecimal ones keep their digits
  // and just turn to upper case. Too many digits or bit number 16 make a text broken. K4D10 is no
  // bit group, so it falls back to a name, and an empty text is invalid rather than broken.
  const Case cases[] = {
      {"k-05", FORM_INTEGER, -5, "K-5"},     {"K+7", FORM_INTEGER, 7, "K7"},
      {"h0ff", FORM_INTEGER, 255, "H0FF"},   {"16#ff", FORM_INTEGER, 255, "16#FF"},
      {"-12", FORM_INTEGER, -12, "-12"},     {"K99999999999999", FORM_BROKEN, 0, ""},
      {"Motor", FORM_NAME, 0, "Motor"},      {"D1234567890", FORM_BROKEN, 0, ""},
      {"D100.16", FORM_BROKEN, 0, ""},       {"K4D10", FORM_NAME, 0, "K4D10"},
      {"", FORM_INVALID, 0, ""},
  };
  tagOperandForm reused;
  // This read sets a group of 4 and an index of 1, the fields that the loop expects back at 0 and
  // -1.
  g_fReadOperandForm("K4M10Z1", &reused);  // a read before must leave nothing behind
  for (const Case& c : cases) {
    g_fReadOperandForm(c.text, &reused);
    EXPECT_EQ(reused.nForm, c.form) << c.text;
    EXPECT_EQ(reused.nValue, c.value) << c.text;
    EXPECT_EQ(reused.strNormal, c.normal) << c.text;
    EXPECT_EQ(reused.nGroup, 0) << c.text;
    EXPECT_EQ(reused.nIndex, -1) << c.text;
    EXPECT_EQ(reused.strReg, "") << c.text;
  }
}
