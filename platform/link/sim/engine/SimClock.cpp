/*
 * Keeps a calendar time as whole seconds since the start of 2000 plus a fraction in microseconds.
 * Set turns a checked date into that count, Advance adds elapsed time to it, and Get works the
 * date out again. The two civil date helpers are inverses that count days from 1970, and
 * kEpoch2000 shifts between the two origins.
 */
#include "platform/link/sim/engine/SimClock.h"

#include <ctime>

namespace {

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day at the year's end; January and February
  // belong to the year before. For 2000-01-01 this gives y 1999, era 4, yoe 399, doy 306 and doe
  // 146037, so the result is 584388 + 146037 - 719468 = 10957.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int* year, unsigned* month, unsigned* day) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Takes out the leap days before dividing by 365; otherwise the last days of a 400-year era
  // would land in a year too many.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  *day = doy - (153 * mp + 2) / 5 + 1;
  *month = mp < 10 ? mp + 3 : mp - 9;
  *year = static_cast<int>(yoe + era * 400 + (*month <= 2));
}

const int64_t kEpoch2000 = DaysFromCivil(2000, 1, 1);
constexpr int64_t kDaySeconds = 86400;
// The clock wraps from 2099-12-31 23:59:59 back to 2000.
const int64_t kSpan = (DaysFromCivil(2100, 1, 1) - kEpoch2000) * kDaySeconds;

// The month must be 1 to 12, as it indexes the table; Set tests that before it calls here.
unsigned DaysInMonth(int year, unsigned month) {
  static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

void CSimClock::SetToComputerTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  tagSimClock clock;
  clock.year = static_cast<uint16_t>(local.tm_year + 1900);
  clock.month = static_cast<uint16_t>(local.tm_mon + 1);
  clock.day = static_cast<uint16_t>(local.tm_mday);
  clock.hour = static_cast<uint16_t>(local.tm_hour);
  clock.minute = static_cast<uint16_t>(local.tm_min);
  // tm_sec can be 60 in a leap second, which Set would refuse.
  clock.second = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  // A computer date outside 2000 to 2099 starts the clock at 2000-01-01 00:00:00.
  if (!Set(clock)) m_seconds = 0;
}

bool CSimClock::Set(const tagSimClock& c) {
  if (c.year < 2000 || c.year > 2099 || c.month < 1 || c.month > 12 || c.day < 1 ||
      c.day > DaysInMonth(c.year, c.month) || c.hour > 23 || c.minute > 59 || c.second > 59)
    return false;
  m_seconds = (DaysFromCivil(c.year, c.month, c.day) - kEpoch2000) * kDaySeconds +
              c.hour * 3600 + c.minute * 60 + c.second;
  // Drops the old fraction, so the next second comes a full 1000000 microseconds after the
  // setting.
  m_micros = 0;
  return true;
}

tagSimClock CSimClock::Get() const {
  int year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(kEpoch2000 + m_seconds / kDaySeconds, &year, &month, &day);
  const int64_t rest = m_seconds % kDaySeconds;
  tagSimClock clock;
  clock.year = static_cast<uint16_t>(year);
  clock.month = static_cast<uint16_t>(month);
  clock.day = static_cast<uint16_t>(day);
  clock.hour = static_cast<uint16_t>(rest / 3600);
  clock.minute = static_cast<uint16_t>(rest / 60 % 60);
  clock.second = static_cast<uint16_t>(rest % 60);
  return clock;
}

void CSimClock::Advance(uint32_t microseconds) {
  // Added in 64 bits because the sum can pass 32. With 999990 held, 20 more make 1000010: one
  // second is carried and 10 microseconds stay.
  const uint64_t total = static_cast<uint64_t>(m_micros) + microseconds;
  m_micros = static_cast<uint32_t>(total % 1000000);
  m_seconds = (m_seconds + static_cast<int64_t>(total / 1000000)) % kSpan;
}
