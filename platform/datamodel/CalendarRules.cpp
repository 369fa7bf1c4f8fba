/*
 * Pure Gregorian arithmetic with no stored state; the length of February follows from the same
 * leap-year test callers can use.
 */
#include "platform/datamodel/CalendarRules.h"

int g_fLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0 ? 1 : 0; }

int g_fDaysInMonth(int year, int month) {
  switch (month) {
    case 2:
      return g_fLeapYear(year) ? 29 : 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return month >= 1 && month <= 12 ? 31 : 0;
  }
}
