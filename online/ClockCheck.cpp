/*
 * Checks clock values and writes them to the controller. The check goes from year down to second
 * and stops at the first field out of range, returning its message number and the field; an empty
 * refusal means that all passed. The write does no checking, so the check belongs before it.
 */
#include "online/ClockCheck.h"

#include "app/common/ResString.h"
#include "platform/datamodel/CalendarRules.h"
#include "online/OnlineResultLine.h"
#include "platform/link/Communicater.h"

namespace {

// "Day input error, input the value between 1 and N" for N = 29, 28, 30, 31.
int DayMessage(int lastDay) {
  switch (lastDay) {
    case 29: return 63143;
    case 28: return 63144;
    case 30: return 63145;
    default: return 63146;
  }
}

}  // namespace

tagClockRefusal g_fCheckClock(const tagClockValues& v) {
  if (v.nYear < 2000 || v.nYear > 2099) return {63141, CLOCK_YEAR};
  if (v.nMonth < 1 || v.nMonth > 12) return {63142, CLOCK_MONTH};
  // The month is known to be 1 to 12 by now. February 2023 has 28 days, so day 29 gives message
  // 63144.
  const int lastDay = g_fDaysInMonth(v.nYear, v.nMonth);
  if (v.nDay < 1 || v.nDay > lastDay) return {DayMessage(lastDay), CLOCK_DAY};
  if (v.nHour < 0 || v.nHour > 23) return {63147, CLOCK_HOUR};
  if (v.nMinute < 0 || v.nMinute > 59) return {63148, CLOCK_MINUTE};
  if (v.nSecond < 0 || v.nSecond > 59) return {63149, CLOCK_SECOND};
  return {};
}

long g_fWriteControllerClock(const tagClockValues& v) {
  tagZRDTime time;
  // The casts keep 16 bits, so an unchecked -1 would go out as 65535.
  time.nYear = static_cast<uint16_t>(v.nYear);
  time.nMonth = static_cast<uint16_t>(v.nMonth);
  time.nDay = static_cast<uint16_t>(v.nDay);
  time.nHour = static_cast<uint16_t>(v.nHour);
  time.nMinute = static_cast<uint16_t>(v.nMinute);
  time.nSecond = static_cast<uint16_t>(v.nSecond);
  const long r = CCommunicater::SetZRDClock(time, 1, 0);
  g_fAddOnlineResultLine(r, CResString(63139));
  return r;
}
