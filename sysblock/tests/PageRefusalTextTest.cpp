/*
 * Checks the English sentences built from a page refusal, which carries a message number, the
 * values to insert and a control id. The first test feeds hand-made refusals to the formatter, the
 * second one that the timing check produced. Both need the English texts loaded, so SetUp asserts
 * that and a failed load skips the test body.
 */
#include <gtest/gtest.h>

#include "app/testing/ScopedEnglish.h"
#include "sysblock/logic/PageRefusalText.h"
#include "sysblock/logic/TimingLogic.h"
#include "sysblock/tests/SysBlockTestModel.h"

namespace {

class EnglishTexts : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_english.Ok()); }

 private:
  ScopedEnglish m_english;
};

TEST_F(EnglishTexts, RefusalsReadWithTheirNumbers) {
  const std::pair<tagPageRefusal, const char*> cases[] = {
      {{62828, {100, 1000}, 0}, "Please input an integer between 100 and 1000."},
      {{62737, {48}, 0},
       "The number of elements exceed the range, please input the number ranging from [0 to 48]"},
      {{156, {}, 0}, "Second group position contains frist group position"},
      {{62829, {320}, 0}, "Number of stored bit element cannot exceed 320."},
      {{62830, {180}, 0}, "Number of stored word element cannot exceed 180."},
      {{62991, {}, 0}, "Filter constant cannot be null"},
      {{63252, {0, 7925, 75}, 0},
       "Please input an integer between 0 and 7925\n(The BFM area will occupy a total of 75 D elements)"},
      {{63253, {2, 1}, 0}, "Module ID repeated between the line 2 and the line 1, please input again."},
  };
  for (const auto& [refusal, text] : cases) EXPECT_EQ(g_fPageRefusalText(refusal), text);
}

TEST_F(EnglishTexts, TimingRefusalReadsAsTheUserSeesIt) {
  SysBlockTestModel t;
  CTimingLogic logic(t.Model());
  // Equal values are refused too: the constant scan must be strictly below the watchdog, so 200
  // against 200 yields a refusal to format.
  logic.watchdog = 200;
  logic.constScan = 200;
  EXPECT_EQ(g_fPageRefusalText(*logic.Check()),
            "The \"constant scanning time\" should be smaller than the \"watchdog timing\" , input again");
}

}  // namespace
