// The computed calendar of 1800..2400: lunar months and solar terms derived from the
// moments of new moons and terms (lunar/sky_moments.h) by the modern rules (GB/T
// 33661-2017):
// - a month begins on the civil day of its new moon;
// - the month that holds the winter solstice (冬至) is the eleventh;
// - in a year from one 冬至 to the next that has 13 months, the first month without a
//   principal term (中气) is the leap month, and bears the number of the month before it;
// - the year begins with the first month and is numbered by the Gregorian year it
//   begins in.
// The civil day is that of UTC+8 from 1929 on; before 1929 the calendar was reckoned in
// Beijing's local mean time, UTC+7:45:40, and so is it here.
//
// Every month start and term day carries its margin: how far its moment lies from the
// nearer midnight of its day. Below the engine's error plus the ΔT uncertainty of its
// year the day is uncertain: the moment may truly lie across that midnight, which would
// give the other day.
//
// No astronomy runs here: only the committed moments are read. Days are counted from
// 2000-01-01 (day 0) in the proleptic Gregorian calendar.
#pragma once

#include <cstdint>

#include "lunar/solar_date.h"

namespace lunar {

// The solar days the computed calendar answers for.
inline constexpr int kFirstSkyYear = 1800;
inline constexpr int kLastSkyYear = 2400;

// Seconds east of UTC of the civil day at a UT moment: UTC+8 from 1929-01-01 (UTC+8),
// Beijing local mean time (UTC+7:45:40) before.
std::int32_t CivilOffsetSeconds(std::int64_t ut_seconds);

// The civil day of a moment and how sure it is.
struct SkyDay {
  std::int32_t day = 0;        // days from 2000-01-01
  std::int32_t second = 0;     // civil second of that day, 0..86399
  std::int32_t margin = 0;     // seconds from the moment to the nearer midnight of its day
  std::int32_t other_day = 0;  // the day across that midnight
  bool uncertain = false;      // margin below the engine error + ΔT uncertainty
};

// The engine's error, in seconds, of a new moon and of a term at a UT moment (larger
// for the few moments outside the ephemeris's data files, the end of 1799 and 2400).
double NewMoonErrorSeconds(std::int64_t ut_seconds);
double TermErrorSeconds(std::int64_t ut_seconds);

// The civil day of a moment whose own error is `error_seconds`.
SkyDay SkyDayOf(std::int64_t ut_seconds, double error_seconds);

// The same, with the day counted at `offset_seconds` east of UTC (the fixed tables count
// UTC+8 days in every year).
SkyDay SkyDayAt(std::int64_t ut_seconds, std::int32_t offset_seconds, double error_seconds);

// One lunar month of the computed calendar.
struct SkyMonth {
  std::int32_t year = 0;   // lunar year
  std::int32_t month = 0;  // 1..12
  bool leap = false;
  std::int32_t days = 0;      // 29 or 30
  std::int64_t new_moon = 0;  // UT seconds from 2000-01-01 00:00
  SkyDay start;               // its first day
};

// The month holding a solar day of 1800..2400 (false outside), and the day within it.
bool SkyMonthOfDay(std::int32_t day, SkyMonth& month, std::int32_t& day_of_month);

// The month `month` (or the leap month after it) of lunar `year`; false if that year has
// no such month in the computed span.
bool SkyFindMonth(std::int32_t year, std::int32_t month, bool leap, SkyMonth& found);

// Gregorian ↔ lunar over 1800-01-01..2400-12-31; false outside or for a date that does
// not exist. The lunar year is numbered as the Gregorian year in which it begins.
bool SkySolarToLunar(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::int32_t& lunarYear, std::int32_t& lunarMonth, std::int32_t& lunarDay,
                     bool& leap);
bool SkyLunarToSolar(std::int32_t lunarYear, std::int32_t lunarMonth, std::int32_t lunarDay,
                     bool leap, std::int32_t& year, std::int32_t& month, std::int32_t& day);

// Term `term` (1 = 小寒 … 24 = 冬至) of a Gregorian year 1800..2400: its moment (UT
// seconds) and civil day; false outside.
bool SkyTerm(std::int32_t year, std::int32_t term, std::int64_t& ut_seconds, SkyDay& day);

}  // namespace lunar
