// The leap-year rule the clock dialog checks days by, and the data-block
// line of a register read from RAM.
#include <gtest/gtest.h>

#include "platform/datamodel/CalendarRules.h"
#include "platform/datamodel/RAMDataBlockLine.h"

TEST(CalendarRules, LeapYearsFollowTheGregorianCenturyRule) {
  const struct {
    int year;
    int leap;
    int februaryDays;
  } cases[] = {{2024, 1, 29}, {2023, 0, 28}, {2000, 1, 29}, {2100, 0, 28}, {1900, 0, 28}, {2096, 1, 29}};
  for (const auto& c : cases) {
    EXPECT_EQ(g_fLeapYear(c.year), c.leap) << c.year;
    EXPECT_EQ(g_fDaysInMonth(c.year, 2), c.februaryDays) << c.year;
  }
  EXPECT_EQ(g_fDaysInMonth(2023, 4), 30);
  EXPECT_EQ(g_fDaysInMonth(2023, 5), 31);
  EXPECT_EQ(g_fDaysInMonth(2023, 13), 0);
}

TEST(RAMDataBlockLine, ShowsTheWordAsASignedValue) {
  EXPECT_EQ(g_fFormatRAMDBLine(0, 0x0007), "D0\t\t7\n");
  EXPECT_EQ(g_fFormatRAMDBLine(499, 0xFFFF), "D499\t\t-1\n");
  EXPECT_EQ(g_fFormatRAMDBLine(12, 0x8000), "D12\t\t-32768\n");
}
