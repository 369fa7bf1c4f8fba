// The checks of the clock, password and confirmation-code dialogs.
#include <gtest/gtest.h>

#include "online/ClockCheck.h"
#include "online/ControllerPasswordCheck.h"

namespace {

// Fields are judged from year down to second and the first bad one ends the check: {1999, 13, 40,
// 99, 0, 0} has four bad fields, yet just the year is reported. The day message depends on why the
// day fails: 30 February gives 63143, 29 February outside a leap year 63144, the 31st of a 30-day
// month 63145, and a day such as 0 or 32, which no month has, 63146.
TEST(ClockCheck, TheFirstFieldOutOfRangeIsRefusedWithItsMessage) {
  const struct {
    tagClockValues values;
    int message;
    EnumClockField field;
  } cases[] = {
      {{2024, 2, 29, 12, 0, 0}, 0, CLOCK_NONE},
      {{2023, 2, 29, 12, 0, 0}, 63144, CLOCK_DAY},
      {{2023, 4, 31, 12, 0, 0}, 63145, CLOCK_DAY},
      {{2023, 5, 31, 23, 59, 59}, 0, CLOCK_NONE},
      {{2024, 2, 30, 0, 0, 0}, 63143, CLOCK_DAY},
      {{2023, 1, 32, 0, 0, 0}, 63146, CLOCK_DAY},
      {{2023, 1, 0, 0, 0, 0}, 63146, CLOCK_DAY},
      {{1999, 13, 40, 99, 0, 0}, 63141, CLOCK_YEAR},
      {{2100, 1, 1, 0, 0, 0}, 63141, CLOCK_YEAR},
      {{2023, 0, 1, 0, 0, 0}, 63142, CLOCK_MONTH},
      {{2023, 1, 1, 24, 0, 0}, 63147, CLOCK_HOUR},
      {{2023, 1, 1, 0, 60, 0}, 63148, CLOCK_MINUTE},
      {{2023, 1, 1, 0, 0, -1}, 63149, CLOCK_SECOND},
  };
  for (const auto& c : cases) {
    const tagClockRefusal r = g_fCheckClock(c.values);
    EXPECT_EQ(r.messageId, c.message) << c.values.nYear << "-" << c.values.nMonth << "-" << c.values.nDay;
    EXPECT_EQ(r.field, c.field) << c.values.nYear << "-" << c.values.nMonth << "-" << c.values.nDay;
  }
}

// "ab-cdefghi" confirmed by "x" breaks three rules at once: ten characters, a dash and a mismatch.
// The length message 62534 wins, so the order of the checks matters. The card flag changes the
// mismatch message from 62532 to 62907.
TEST(ControllerPasswordCheck, LengthCharactersAndConfirmationInThatOrder) {
  const struct {
    const char* password;
    const char* confirm;
    bool card;
    int message;
    EnumPasswordField focus;
  } cases[] = {
      {"ab cd", "ab cd", false, 0, PASSWORD_FIELD_NONE},
      {"Az09", "Az09", true, 0, PASSWORD_FIELD_NONE},
      {"", "", false, 0, PASSWORD_FIELD_NONE},
      {"12345678", "12345678", false, 0, PASSWORD_FIELD_NONE},
      {"123456789", "123456789", false, 62534, PASSWORD_FIELD_NEW},
      {"ab-cd", "ab-cd", false, 62533, PASSWORD_FIELD_NEW},
      {"ab-cdefghi", "x", false, 62534, PASSWORD_FIELD_NEW},
      {"abc", "abd", false, 62532, PASSWORD_FIELD_CONFIRM},
      {"abc", "abd", true, 62907, PASSWORD_FIELD_CONFIRM},
      {"", "x", false, 62532, PASSWORD_FIELD_CONFIRM},
  };
  for (const auto& c : cases) {
    const tagPasswordRefusal r = g_fCheckControllerPassword(c.password, c.confirm, c.card);
    EXPECT_EQ(r.messageId, c.message) << c.password;
    EXPECT_EQ(r.focus, c.focus) << c.password;
  }
}

// The decimal texts are joined without padding before the cut: 12345 and 678 make "12345678",
// which leaves "5678", while 3 and 7 stay as short as "37".
TEST(ConfirmationCode, TheLastFourCharactersOfBothNumbersJoined) {
  EXPECT_EQ(g_fConfirmationCode(3, 7), "37");
  EXPECT_EQ(g_fConfirmationCode(12345, 678), "5678");
  EXPECT_EQ(g_fConfirmationCode(0, 32767), "2767");
  // The generated value is not known here, so its shape is checked. Two numbers give at least one
  // digit apiece, hence two to four digits.
  const wxString fresh = g_fNewConfirmationCode();
  EXPECT_GE(fresh.length(), 2u);
  EXPECT_LE(fresh.length(), 4u);
  EXPECT_TRUE(fresh.IsNumber()) << fresh;
}

}  // namespace
