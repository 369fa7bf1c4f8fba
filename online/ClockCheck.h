// The checks of the controller clock dialog, apart from the dialog.
#pragma once

enum EnumClockField { CLOCK_NONE, CLOCK_YEAR, CLOCK_MONTH, CLOCK_DAY, CLOCK_HOUR, CLOCK_MINUTE, CLOCK_SECOND };

struct tagClockValues {
  int nYear = 0, nMonth = 0, nDay = 0, nHour = 0, nMinute = 0, nSecond = 0;
};

struct tagClockRefusal {
  int messageId = 0;  // 0: accepted
  EnumClockField field = CLOCK_NONE;
};

// Year 2000-2099, month, the month's days, hour, minute, second; the first
// field out of range is refused.
tagClockRefusal g_fCheckClock(const tagClockValues& values);

// Writes the clock to the controller and adds the output line; the result
// (1 success).
long g_fWriteControllerClock(const tagClockValues& values);
