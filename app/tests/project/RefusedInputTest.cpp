// A refused input reaches the output window's compile page as one line that
// carries every parameter of the checker's message.
#include "app/common/RefusedInput.h"
#include "app/tests/project/ProjectTestSupport.h"
#include "platform/compiler/CheckResult.h"
#include "platform/compiler/ICompileExecuter.h"
#include "platform/datamodel/ErrorCenter.h"

namespace {

// Has the instruction verifier refuse some lines, passes each result to g_fReportRefusedInput and
// reads the message back from CErrorCenter. The message store is static and shared by all tests in
// the process, so it is cleared before each check. Verify returns 0 for a refused line and leaves
// the reason in tagCheckResult, from which the shown text is made.
TEST_F(ProjectFixture, ARefusedInstructionGivesOneCompileLineWithEveryParameter) {
  NewProject("Refused");
  ScopedEnglish english;
  ICompileExecuter* verifier = app.GetILVerifier();
  ASSERT_NE(verifier, nullptr);
  struct Case {
    const char* line;
    const char* shown;
  };
  // The cases fill different kinds of parameters: two counts, an element with its range, and an
  // operand position with the list of allowed elements.
  const Case cases[] = {
      {"MOV K1", "E1002: MOV takes 2 operand(s), but 1 were given"},
      {"MOV K1 D11999",
       "E1005: \"D11999\" is outside the element range of this PLC model (D0-D7999)"},
      {"LD D0", "E1003: \"D0\" cannot be operand 1 of LD; allowed: C/T/X/Y/M/S/LM/SM"},
  };
  for (const Case& c : cases) {
    CErrorCenter::ClearAllMessage();
    tagCheckResult result;
    ASSERT_EQ(verifier->Verify(c.line, &result, 0), 0) << c.line;
    EXPECT_TRUE(g_fReportRefusedInput(result, "/p/POUS/MAIN.LD"));

    ASSERT_EQ(CErrorCenter::GetMessageCount(PAGE_COMPILE), 1) << c.line;
    // The line must appear on the compile page alone.
    for (int page : {PAGE_COMMUNICATION, PAGE_CONVERSION, PAGE_FIND})
      EXPECT_EQ(CErrorCenter::GetMessageCount(page), 0) << c.line;
    tagErrorMessage shown;
    ASSERT_TRUE(CErrorCenter::GetMessageA(0, PAGE_COMPILE, shown));
    EXPECT_EQ(shown.strText.ToStdString(), c.shown);
    EXPECT_EQ(shown.strFilePath, "/p/POUS/MAIN.LD");
  }
  CErrorCenter::ClearAllMessage();
}

TEST(RefusedInput, AResultWithoutMessageAddsNothing) {
  CErrorCenter::ClearAllMessage();
  // A default-constructed result carries no message, so the report declines it and returns false.
  EXPECT_FALSE(g_fReportRefusedInput(tagCheckResult()));
  EXPECT_EQ(CErrorCenter::GetMessageCount(PAGE_COMPILE), 0);
}

}  // namespace
