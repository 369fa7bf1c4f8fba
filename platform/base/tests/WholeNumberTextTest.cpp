// What a number field's text counts as when OK reads it.
#include <gtest/gtest.h>

#include "platform/base/WholeNumberText.h"

// Blanks around the number and a sign are accepted, blanks between digits are not. 99999999999
// does not fit a 32-bit int and gives no value rather than a clipped one.
TEST(WholeNumberText, DigitsAreANumberAndEverythingElseIsNot) {
  struct Case {
    const char* text;
    std::optional<int> expected;
  } const cases[] = {
      {"200", 200},  {"0", 0},        {" 150 ", 150},          {"+7", 7},        {"-5", -5},
      {"", std::nullopt},             {"   ", std::nullopt},   {"abc", std::nullopt},
      {"12a", std::nullopt},          {"1 2", std::nullopt},   {"1.5", std::nullopt},
      {"-", std::nullopt},            {"99999999999", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(g_fWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}
