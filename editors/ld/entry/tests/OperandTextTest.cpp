// Operand texts built from the instruction dialogs' fields, the bit-group
// count ranges, octal counting and the element dialog's kind lists.
#include <gtest/gtest.h>

#include "editors/ld/entry/OperandText.h"
#include "editors/ld/entry/tests/EnglishModelFixture.h"
#include "platform/query/IInstructionQueryer.h"

namespace {

// Fills in just the kind and a shown value. Index, count and radix keep their defaults until a
// test sets them, and constants use an empty kind.
tagOperandRow Element(const char* kind, const char* value) {
  tagOperandRow row;
  row.kindCode = kind;
  row.valueShown = true;
  row.value = value;
  return row;
}

// Every part has its own place in the text. Count 4 with X and 10 gives K4X10, index 1 adds Z1
// behind D100, and a radix of 8, 2 or 16 goes in front with a # while 10 adds nothing.
TEST(OperandText, JoinsKindCountValueRadixAndIndex) {
  tagOperandRow indexed = Element("D", "100");
  indexed.indexShown = true;
  indexed.index = "1";
  tagOperandRow group = Element("X", "10");
  group.countShown = true;
  group.count = "4";
  tagOperandRow octal = Element("", "17");
  octal.radix = 8;
  tagOperandRow binary = Element("", "101");
  binary.radix = 2;
  tagOperandRow hex = Element("", "FF");
  hex.radix = 16;
  tagOperandRow decimal = Element("", "25");
  decimal.radix = 10;
  tagOperandRow noIndex = Element("D", "7");
  noIndex.indexShown = true;  // shown but left empty: no index
  // An address row sets neither kind nor value, so its text can come from ipAddress alone.
  tagOperandRow ip;
  ip.isIPAddress = true;
  ip.ipAddress = "192.168.1.5";
  struct Case {
    tagOperandRow row;
    const char* text;
  };
  const Case cases[] = {
      {indexed, "D100Z1"}, {group, "K4X10"},   {octal, "8#17"},      {binary, "2#101"},
      {hex, "16#FF"},      {decimal, "25"},    {Element("Dx.y", "100.5"), "D100.5"},
      {noIndex, "D7"},     {ip, "192.168.1.5"}, {Element("", "\"AB\""), "\"AB\""},
  };
  for (const Case& c : cases) {
    // Left without a value on purpose of the check below: the call has to write the gap for a
    // complete row as well.
    EnumOperandGap gap;
    EXPECT_EQ(g_fBuildOperandText(c.row, &gap), c.text);
    EXPECT_EQ(gap, OPERAND_COMPLETE) << c.text;
  }
}

// A count that is shown is required, so X with value 10 gives no text at all rather than a partial
// one. An empty index, by contrast, is simply left out, as with D7 above.
TEST(OperandText, AnEmptyShownFieldMakesTheRowIncomplete) {
  tagOperandRow noCount = Element("X", "10");
  noCount.countShown = true;
  EnumOperandGap gap;
  EXPECT_EQ(g_fBuildOperandText(noCount, &gap), "");
  EXPECT_EQ(gap, OPERAND_NO_COUNT);
  EXPECT_EQ(g_fBuildOperandText(Element("D", ""), &gap), "");
  EXPECT_EQ(gap, OPERAND_NO_VALUE);
}

// The type flags choose the base range: 1 to 4 for the 16-bit types, 5 to 8 for the 32-bit ones,
// and 1 to 8 when both are allowed or no rule applies. The operand's limits can then only narrow
// it: an upper limit of 2 turns 1 to 4 into 1 to 2, but 9 leaves it as it is.
TEST(GroupCountRange, FollowsTheDataTypeAndTheOperandLimits) {
  struct Case {
    // A limit of 0 in upper or lower means that the operand sets none.
    int flags, upper, lower, min, max;
  };
  const Case cases[] = {
      {6, 0, 0, 1, 4},      // WORD/INT
      {2, 0, 0, 1, 4},      // WORD
      {24, 0, 0, 5, 8},     // DWORD/DINT
      {32, 0, 0, 5, 8},     // REAL
      {30, 0, 0, 1, 8},     // both widths
      {1, 0, 0, 1, 8},      // BOOL: no rule
      {6, 2, 0, 1, 2},      // a lower maximum
      {6, 9, 0, 1, 4},      // a higher maximum changes nothing
      {24, 0, 6, 6, 8},     // a higher minimum
      {24, 0, 3, 5, 8},
  };
  for (const Case& c : cases) {
    // Zero lies outside every expected range, so an output that was never written fails the
    // comparison.
    int min = 0, max = 0;
    g_fGroupCountRange(c.flags, c.upper, c.lower, &min, &max);
    EXPECT_EQ(min, c.min) << c.flags << " " << c.upper << " " << c.lower;
    EXPECT_EQ(max, c.max) << c.flags << " " << c.upper << " " << c.lower;
  }
}

// The position is a decimal int whose digits are read as octal. A step up from 17 therefore gives
// 20, not 18, and a step down from 20 gives 17. No value comes back when the step would leave 0 to
// 377.
TEST(OctalSpinStep, CountsInOctalInsideTheRange) {
  struct Case {
    int position, step;
    const char* text;  // null: left to the spin
  };
  const Case cases[] = {
      {17, 1, "20"}, {20, -1, "17"}, {7, 1, "10"}, {0, 1, "1"}, {377, -1, "376"},
      {377, 1, nullptr},  // beyond the highest number
      {0, -1, nullptr},   // below the lowest
  };
  for (const Case& c : cases) {
    const auto text = g_fOctalSpinStep(c.position, c.step, 0, 377);
    if (c.text) {
      // The assertion ends the test if the result is empty, so the next line never dereferences an
      // empty optional.
      ASSERT_TRUE(text.has_value()) << c.position << " " << c.step;
      EXPECT_EQ(*text, c.text);
    } else {
      EXPECT_FALSE(text.has_value()) << c.position << " " << c.step;
    }
  }
}

std::vector<std::string> Names(const wxArrayString& names) {
  std::vector<std::string> out;
  for (const wxString& n : names) out.push_back(n.utf8_string());
  return out;
}

TEST(SimpleElementText, WritesDxyAsD) {
  EXPECT_EQ(g_fSimpleElementText("X", "17"), "X17");
  EXPECT_EQ(g_fSimpleElementText("Dx.y", "100.3"), "D100.3");
}

struct ElementKinds : EnglishModelFixture {
  // Asks the project's own model for the mnemonic's operands and keeps the first mask. An
  // instruction without operands gives 0; the index list is filled by the call but not used.
  uint32_t FirstMask(const char* mnemonic) {
    std::vector<uint32_t> masks, index;
    app.GetInstructionQueryer()->GetOperandTypes(
        wxString("//INSTRUCTION_DESC/INSTRUCTION/") + mnemonic + "/operand", &masks, &index);
    return masks.empty() ? 0 : masks[0];
  }
};

TEST_F(ElementKinds, ContactsAndCoilsOfHX5ListTheirKindsInTheUsualOrder) {
  EXPECT_EQ(Names(g_fSimpleElementNames(FirstMask("LD"), 0)),
            (std::vector<std::string>{"X", "M", "SM", "C", "T", "Y", "LM", "S"}));
  // Only the first name is checked here: an output starts its list with Y, where a contact starts
  // with X.
  EXPECT_EQ(Names(g_fSimpleElementNames(FirstMask("OUT"), 6)).front(), "Y");
}

// A project of another model inside one test.
struct ModelProject : EnglishModelFixture {
  using EnglishModelFixture::EnglishModelFixture;
  // The base class is a gtest fixture and stays abstract until TestBody is defined. The empty body
  // lets a test create the fixture as a local object, for which gtest runs neither SetUp nor
  // TearDown.
  void TestBody() override {}
};

TEST(ElementKindsOther, HX5EAndHX5SAddDxyLast) {
  for (const char* model : {"HX5E", "HX5S"}) {
    // Created inside the loop so that the project of one model is gone before the next is set up.
    ModelProject fixture(model);
    std::vector<uint32_t> masks, index;
    fixture.app.GetInstructionQueryer()->GetOperandTypes("//INSTRUCTION_DESC/INSTRUCTION/LD/operand",
                                                         &masks, &index);
    ASSERT_FALSE(masks.empty()) << model;
    EXPECT_EQ(Names(g_fSimpleElementNames(masks[0], 0)),
              (std::vector<std::string>{"X", "M", "SM", "C", "T", "Y", "LM", "S", "Dx.y"}))
        << model;
  }
}

// The three lists hold the same eight names, one for each bit in the mask, so only the order
// depends on the kind. For kind 1 the names without a place in its order, String, D and Constant,
// come first; for kind 6 these are X, D, Constant and String. Their order among themselves differs
// between the two, so the lists pin it exactly.
TEST(SimpleElementNames, OrderByKindWithUnorderedNamesFirstAndStepPointsInBitOrder) {
  // This test has no fixture to switch the texts to English, and the expected names depend on the
  // language.
  ScopedEnglish english;
  const uint32_t mask = 1u | (1u << 7) | (1u << 13) | (1u << 14) | (1u << 15) | (1u << 16) |
                        (1u << 21) | (1u << 23);
  EXPECT_EQ(Names(g_fSimpleElementNames(mask, 1)),
            (std::vector<std::string>{"String", "D", "Constant", "X", "M", "Y", "S", "Dx.y"}));
  EXPECT_EQ(Names(g_fSimpleElementNames(mask, 6)),
            (std::vector<std::string>{"X", "D", "Constant", "String", "Y", "M", "S", "Dx.y"}));
  EXPECT_EQ(Names(g_fSimpleElementNames(mask, 4)),
            (std::vector<std::string>{"Constant", "D", "X", "Y", "M", "S", "Dx.y", "String"}));
}

}  // namespace
