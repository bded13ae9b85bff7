// Solar (Gregorian) date routines that the conversions need.
//
// A solar date is a year, a month and a day, each unsigned 16-bit, in the Gregorian
// calendar carried back without a Julian change. None of these routines validate the day:
// a day is counted just as passed, so day 0 is the last day of the month before and a day
// past the month's end runs on into the following months. The lunar-to-solar search
// relies on this, as its first probe may be a date such as February 30.
#pragma once

#include <cstdint>

namespace lunar {

constexpr bool IsLeapYear(std::int32_t year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Days from 2000-01-01 to a valid Gregorian date (negative before it), and back. Counted in
// 400-year eras of years that begin on 1 March, so that a leap day ends its year.
constexpr std::int32_t DaysFromCivil(std::int32_t year, std::int32_t month, std::int32_t day) {
  const std::int32_t y = year - (month <= 2 ? 1 : 0);
  const std::int32_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int32_t year_of_era = y - era * 400;
  const std::int32_t day_of_year = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
  const std::int32_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  return era * 146097 + day_of_era - 730425;
}

constexpr void CivilFromDays(std::int32_t days, std::int32_t& year, std::int32_t& month,
                             std::int32_t& day) {
  const std::int32_t z = days + 730425;
  const std::int32_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int32_t day_of_era = z - era * 146097;
  const std::int32_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int32_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const std::int32_t march_month = (5 * day_of_year + 2) / 153;  // 0 = March
  day = day_of_year - (153 * march_month + 2) / 5 + 1;
  month = march_month < 10 ? march_month + 3 : march_month - 9;
  year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
}

// 28..31 days; 0 for a month outside 1..12.
std::uint16_t SolarMonthDays(std::uint16_t year, std::uint16_t month);

// Day number of the first date minus that of the second.
std::int32_t DaysBetween(std::uint16_t year1, std::uint16_t month1, std::uint16_t day1,
                         std::uint16_t year2, std::uint16_t month2, std::uint16_t day2);

// 1 when the first (year, month, day) is the later, -1 when the earlier, 0 when equal,
// deciding by the year, then the month, then the day. Also orders lunar triples.
std::int32_t CompareSolarDates(std::uint16_t year1, std::uint16_t month1, std::uint16_t day1,
                               std::uint16_t year2, std::uint16_t month2, std::uint16_t day2);

// Moves the date one day forward (`forward` non-zero) or back, carrying into the month
// and the year. Forward from February 30 of a common year gives March 1, back from it
// February 29.
void StepSolarDay(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day,
                  std::uint8_t forward);

// Moves the date |n| days, forward for positive n, one StepSolarDay at a time.
void AddSolarDays(std::uint16_t& year, std::uint16_t& month, std::uint16_t& day, std::int32_t n);

}  // namespace lunar
