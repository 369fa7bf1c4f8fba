// The data-block checker: an address, the values stored from it on, a comment.
#include <gtest/gtest.h>

#include "platform/compiler/tests/VerifierTestSupport.h"

namespace {

// The default highestR of -1 describes a model without R, which is why R0 is refused below. The
// smart pointer takes over the raw pointer from a creator that is a temporary and gone once the
// statement ends.
ExecuterPtr DataBlockVerifier(int highestD = 7999, int highestR = -1) {
  return ExecuterPtr(ICompilerCreater().CreateDBVerifier(nullptr, highestD, highestR));
}

TEST(DataBlockLine, SplitsAddressValuesAndComment) {
  auto verifier = DataBlockVerifier();
  tagCheckResult result;
  ASSERT_NE(verifier->Verify("d100 1,2,3 //c", &result, 0), 0);
  // The address counts as an operand, so one address and three values give 4, and the values start
  // at index 1.
  ASSERT_EQ(result.GetOperandCount(), 4);
  EXPECT_EQ(result.strAddrList[0], "D100");
  EXPECT_EQ(result.strAddrList[1], "1");
  EXPECT_EQ(result.strAddrList[2], "2");
  EXPECT_EQ(result.strAddrList[3], "3");
  EXPECT_EQ(result.strComment, "//c");
  EXPECT_EQ(result.nOperandKinds[0], OPERAND_ELEMENT);
  EXPECT_EQ(result.nOperandKinds[1], OPERAND_CONSTANT);
}

TEST(DataBlockLine, CommentOnlyAndValueOnlyLinesPass) {
  auto verifier = DataBlockVerifier();
  tagCheckResult result;
  ASSERT_NE(verifier->Verify("   // table of speeds", &result, 0), 0);
  EXPECT_EQ(result.GetOperandCount(), 0);
  EXPECT_EQ(result.strComment, "// table of speeds");
  ASSERT_NE(verifier->Verify("4, 5, 6", &result, 0), 0);
  EXPECT_EQ(result.GetOperandCount(), 3);
  // Without an address the first value moves to index 0, so the index alone does not tell an
  // address from a value; the operand kinds do.
  EXPECT_EQ(result.strAddrList[0], "4");
}

TEST(DataBlockLine, AcceptsAndRefusesWithCode) {
  const struct {
    const char* line;
    const char* code;
    // Zero-based offset of the refused word: in "D7999 1 2" the 2 stands at offset 8. The -1 of
    // accepted lines is never compared.
    int position;
  } cases[] = {
      {"D0 K5 H1F 16#FFFF 2#101 -32768 65535", "", -1},
      {"D7999 1", "", -1},
      {"D7998 1 2", "", -1},
      {"D7999 1 2", "E1054", 8},  // the second value would go to D8000
      {"D8000 1", "E1051", 0},
      {"R0 1", "E1051", 0},        // this model has no R
      {"D100", "E1053", 0},
      {"D100 1.5", "E1052", 5},
      {"D100 abc", "E1052", 5},
      {"D100 70000", "E1055", 5},
      {"D100 -32769", "E1055", 5},
      {"D10Z1 5", "E1050", 0},
      {"DX 5", "E1050", 0},
      {"X0 1", "E1052", 0},  // a value-only line whose first value is no number
  };
  auto verifier = DataBlockVerifier();
  for (const auto& c : cases) {
    // A new result for each line keeps the code and position of one refusal from showing up in the
    // next case.
    tagCheckResult result;
    const int accepted = verifier->Verify(c.line, &result, 0);
    if (*c.code == '\0') {
      EXPECT_NE(accepted, 0) << c.line << ": " << result.GetFirstCode();
    } else {
      EXPECT_EQ(accepted, 0) << c.line;
      EXPECT_EQ(result.GetFirstCode(), c.code) << c.line;
      EXPECT_EQ(result.nFirstErrorPos, c.position) << c.line;
    }
  }
}

TEST(DataBlockLine, FileRegistersWhenTheModelHasThem) {
  auto verifier = DataBlockVerifier(7999, 32767);
  tagCheckResult result;
  EXPECT_NE(verifier->Verify("r32767 1", &result, 0), 0);
  EXPECT_EQ(result.strAddrList[0], "R32767");
  // One value fits at R32767, but the second would need R32768, one past the limit given above.
  EXPECT_EQ(verifier->Verify("R32767 1 2", &result, 0), 0);
  EXPECT_EQ(result.GetFirstCode(), "E1054");
}

TEST(DataBlockLine, RefusalTextNamesTheRange) {
  // The message text depends on the language, so it is set before the line is verified and the
  // text read.
  ScopedLanguage english(LANGID_ENGLISH_US);
  auto verifier = DataBlockVerifier(11999);
  tagCheckResult result;
  ASSERT_EQ(verifier->Verify("D12000 1", &result, 0), 0);
  EXPECT_EQ(result.GetMessageText(0),
            "\"D12000\" is outside the data block range (D0-D11999)");
}

}  // namespace
