// Operand texts the checker accepts, in the compiled code's form and back.
#include <gtest/gtest.h>

#include "platform/compiler/CallNesting.h"
#include "platform/compiler/OperandEncoding.h"

// Checks how operand texts become tagged code operands and how deep programs call subprograms. The
// operand tests encode a text, look at the tag and turn the result back into text, which comes
// back in upper case and without leading zeros, so d0100 returns as D100. The nesting test passes
// call graphs and a limit to the check and reads the findings.
TEST(CompiledOperands, EveryWrittenFormIsEncodedAndComesBackInItsNormalForm) {
  struct Case {
    const char* text;
    uint8_t tag;
    const char* back;
  };
  const Case cases[] = {
      {"X17", CODE_ELEMENT, "X17"},      {"d0100", CODE_ELEMENT, "D100"},
      {"D10Z2", CODE_ELEMENT, "D10Z2"},  {"SD5", CODE_ELEMENT, "SD5"},
      {"k4m10", CODE_BIT_GROUP, "K4M10"}, {"K2Y10Z1", CODE_BIT_GROUP, "K2Y10Z1"},
      {"D100.15", CODE_DATA_BIT, "D100.15"},
      {"K-5", CODE_INTEGER, "K-5"},      {"h1f", CODE_INTEGER, "H1F"},
      {"100", CODE_INTEGER, "100"},      {"-32768", CODE_INTEGER, "-32768"},
      {"16#ff", CODE_INTEGER, "16#FF"},  {"2#1010", CODE_INTEGER, "2#1010"},
      {"8#17", CODE_INTEGER, "8#17"},    {"1.5", CODE_REAL, "1.5"},
      {"-0.25", CODE_REAL, "-0.25"},     {"\"abc\"", CODE_STRING, "\"abc\""},
      {"192.168.1.10", CODE_IP, "192.168.1.10"},
  };
  for (const Case& c : cases) {
    tagCodeOperand op;
    ASSERT_TRUE(g_fEncodeOperand(c.text, &op)) << c.text;
    EXPECT_EQ(op.nTag, c.tag) << c.text;
    EXPECT_EQ(g_fCodeOperandText(op), c.back) << c.text;
  }
  tagCodeOperand op;
  EXPECT_FALSE(g_fEncodeOperand("Pump", &op));  // a name is not an operand of the code
  EXPECT_FALSE(g_fEncodeOperand("", &op));
  EXPECT_FALSE(g_fEncodeOperand("\"" + wxString('a', 256) + "\"", &op));  // longer than a length byte
  // 255 characters between the quotes is the most one length byte can count, so this is the
  // longest text accepted.
  EXPECT_TRUE(g_fEncodeOperand("\"" + wxString('a', 255) + "\"", &op));
}

TEST(CompiledOperands, LabelsAreWholeNumbersUpTo65535) {
  struct Case {
    const char* text;
    bool ok;
    const char* back;
  };
  // Plain, K and H forms are accepted and come back as written. 65535 is the largest 16-bit value,
  // so 65536 is refused.
  const Case cases[] = {{"3", true, "3"},     {"K3", true, "K3"},   {"H10", true, "H10"},
                        {"65535", true, "65535"}, {"65536", false, ""}, {"-1", false, ""},
                        {"2#11", false, ""},  {"D0", false, ""},    {"1.5", false, ""}};
  for (const Case& c : cases) {
    tagCodeOperand op;
    ASSERT_EQ(g_fEncodeLabel(c.text, &op), c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(op.nTag, CODE_LABEL) << c.text;
    EXPECT_EQ(g_fCodeOperandText(op), c.back) << c.text;
  }
}

TEST(CallNesting, DepthCountsCallsFromEachProgramAndACycleIsFoundAnywhere) {
  // A chain MAIN > S0 > ... > S<n-1>: n calls deep.
  const auto chain = [](int n) {
    // Node i calls node i + 1 and the last one calls nothing, so chain(8) holds S0 to S7.
    std::map<uint16_t, tagCallNode> subs;
    for (int i = 0; i < n; ++i)
      subs[static_cast<uint16_t>(i)] = {wxString::Format("S%d", i), "",
                                        i + 1 < n ? std::vector<uint16_t>{uint16_t(i + 1)}
                                                  : std::vector<uint16_t>{}};
    return subs;
  };
  const tagCallNode main{"MAIN", "main.il", {0}};
  EXPECT_TRUE(g_fCheckCallNesting({main}, chain(8), 8).empty());
  // MAIN down to S8 is nine calls, one over the limit of 8; the chain before it ends exactly on
  // the limit and gives no finding.
  const auto deep = g_fCheckCallNesting({main}, chain(9), 8);
  ASSERT_EQ(deep.size(), 1u);
  EXPECT_FALSE(deep[0].bRecursion);
  EXPECT_EQ(deep[0].strUnit, "MAIN");
  EXPECT_EQ(deep[0].strPath, "main.il");
  EXPECT_EQ(deep[0].strChain, "MAIN > S0 > S1 > S2 > S3 > S4 > S5 > S6 > S7 > S8");

  // The deepest of two ways is the one reported; a shared callee is walked once.
  std::map<uint16_t, tagCallNode> diamond = {
      {0, {"A", "", {1, 2}}}, {1, {"B", "", {3}}}, {2, {"C", "", {}}}, {3, {"D", "", {}}}};
  // MAIN > A > C is two calls and stays within the limit of 2, while MAIN > A > B > D is three.
  const auto two = g_fCheckCallNesting({{"MAIN", "", {2, 0}}}, diamond, 2);
  ASSERT_EQ(two.size(), 1u);
  EXPECT_EQ(two[0].strChain, "MAIN > A > B > D");

  // A cycle among subprograms no program calls is still one.
  std::map<uint16_t, tagCallNode> loop = {{0, {"A", "", {}}}, {5, {"X", "x.il", {6}}},
                                          {6, {"Y", "", {5}}}};
  // MAIN reaches A alone, so X and Y are found only when the check also looks at uncalled
  // subprograms.
  const auto cycle = g_fCheckCallNesting({{"MAIN", "", {0}}}, loop, 8);
  ASSERT_EQ(cycle.size(), 1u);
  EXPECT_TRUE(cycle[0].bRecursion);
  EXPECT_EQ(cycle[0].strUnit, "X");
  EXPECT_EQ(cycle[0].strPath, "x.il");
  EXPECT_EQ(cycle[0].strChain, "X > Y > X");
}
