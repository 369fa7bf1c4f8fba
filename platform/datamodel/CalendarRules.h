// Calendar rules the controller clock follows (Gregorian).
#pragma once

// Nonzero for a leap year: every fourth year, except centuries not divisible by 400.
int g_fLeapYear(int year);
// The last day of a month (1..12) of a year; 0 for a month outside 1..12.
int g_fDaysInMonth(int year, int month);
