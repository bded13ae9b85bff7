/*
 * Turns the stored new-moon and term moments into a table of numbered lunar months, built once on
 * first use, and answers day, month and term lookups from it. SkyDayAt maps a UT moment to its
 * civil day and marks the day uncertain when the moment lies closer to a midnight than the error
 * budget allows. Build walks each span between two eleventh months, picks a leap month when the
 * span holds 13 lunations, and appends months in time order. SkyMonthOfDay searches the ascending
 * start days, and SkyFindMonth relies on the packed month keys ascending in that same order.
 */
#include "lunar/sky_calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "lunar/delta_t.h"
#include "lunar/sky_moments.h"

namespace lunar {
namespace {

constexpr std::int64_t kDaySeconds = 86400;
constexpr std::int32_t kUtcPlus8 = 8 * 3600;
// 7 h 45 min 40 s east of UTC, which is 27940 seconds.
constexpr std::int32_t kBeijingMeanTime = (7 * 60 + 45) * 60 + 40;
// 1929-01-01 00:00 UTC+8, as UT seconds from 2000-01-01 00:00.
constexpr std::int64_t kStandardTimeFrom = -25932LL * kDaySeconds - kUtcPlus8;
// The ephemeris's data files cover 1800-01-01..2400-01-01 (TT); a minute of ΔT either way
// changes nothing here.
constexpr std::int64_t kFilesFrom = -73048LL * kDaySeconds;
// 146097 days is one 400-year Gregorian cycle; the span is half-open, so a moment exactly at this
// bound counts as outside the files.
constexpr std::int64_t kFilesTo = 146097LL * kDaySeconds;
// Largest gap between new moons from the data files and from the library's analytic
// theory, found over 2390..2399, with room to spare.
constexpr double kNewMoonError = 2;
constexpr double kAnalyticNewMoonError = 10;
// Terms: within a second of the ephemeris in the files' years; ERFA's Sun outside them,
// within 1.5 s of it.
constexpr double kTermError = 1;
constexpr double kOutsideTermError = 2;

bool InDataFiles(std::int64_t ut_seconds) {
  return ut_seconds >= kFilesFrom && ut_seconds < kFilesTo;
}

// Rounds toward negative infinity, so moments before day 0 land on the right day: FloorDiv(-1,
// 86400) is -1, where plain division gives 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// An approximate year from the mean Gregorian year length, so 0 gives 2000.0; it only selects the
// ΔT uncertainty, so the rough value is enough.
double DecimalYear(std::int64_t ut_seconds) {
  return 2000 + static_cast<double>(ut_seconds) / kDaySeconds / 365.2425;
}

// The month table, built once from the moments: only months that the rules number.
struct Calendar {
  // Months in time order; each month runs until the start of the next lunation.
  std::vector<SkyMonth> months;
  std::vector<std::int32_t> starts;  // months[i].start.day, for the search
};

// The year must lie inside kSkyTerms' rows, and `term` is 1-based; the day uses the term error
// budget.
std::int32_t TermDay(int year, int term) {
  const std::int64_t ut = kSkyTerms[year - kFirstSkyTermYear][term - 1];
  return SkyDayOf(ut, TermErrorSeconds(ut)).day;
}

Calendar Build() {
  // Every lunation between two new moons, with the civil day it begins on.
  std::vector<SkyDay> begins;
  // Lunation i spans begins[i].day up to begins[i + 1].day, so the upper_bound below needs the new
  // moons in ascending order.
  for (std::size_t i = 0; i < kSkyNewMoonCount; ++i) {
    begins.push_back(SkyDayOf(kSkyNewMoons[i], NewMoonErrorSeconds(kSkyNewMoons[i])));
  }
  // The index of the last lunation starting on or before `day`: with starts 10, 39 and 69, day 39
  // gives upper_bound at 69 (index 2), minus 1, which is lunation 1.
  const auto lunation_of = [&](std::int32_t day) {
    const auto it = std::upper_bound(begins.begin(), begins.end(), day,
                                     [](std::int32_t d, const SkyDay& b) { return d < b.day; });
    return static_cast<std::size_t>(it - begins.begin()) - 1;
  };

  // The days of the principal terms (中气: the even term numbers, at multiples of 30°).
  std::vector<std::int32_t> principal;
  for (int year = kFirstSkyTermYear; year <= kLastSkyTermYear; ++year) {
    // The years and the even terms both ascend, so `principal` stays sorted for lower_bound.
    for (int term = 2; term <= 24; term += 2) principal.push_back(TermDay(year, term));
  }
  // Finds the first principal-term day on or after the lunation's start; the month holds one only
  // if that day comes before the next lunation begins. `i + 1` must be a valid index.
  const auto has_principal = [&](std::size_t i) {
    const auto it = std::lower_bound(principal.begin(), principal.end(), begins[i].day);
    return it != principal.end() && *it < begins[i + 1].day;
  };

  Calendar calendar;
  for (int year = kFirstSkyTermYear; year < kLastSkyTermYear; ++year) {
    // The lunations holding this year's and next year's term 24 are both eleventh months, and the
    // months between them form one span.
    const std::size_t eleventh = lunation_of(TermDay(year, 24));
    const std::size_t next_eleventh = lunation_of(TermDay(year + 1, 24));
    std::size_t leap = 0;  // none
    // Only a span of 13 lunations has a leap month. The value 0 can mean "none" because the search
    // starts at eleventh + 1, which is at least 1.
    if (next_eleventh - eleventh == 13) {
      for (std::size_t i = eleventh + 1; i < next_eleventh && leap == 0; ++i) {
        if (!has_principal(i)) leap = i;
      }
    }
    // Starting at 10 makes the eleventh lunation number 11 (10 % 12 + 1); then 12, then 12 % 12 +
    // 1 = 1. A leap month skips the increment and keeps the number of the month before it.
    std::int32_t number = 10;
    std::int32_t lunar_year = year;
    for (std::size_t i = eleventh; i < next_eleventh; ++i) {
      SkyMonth m;
      m.leap = i == leap;
      if (!m.leap) number = number % 12 + 1;
      // Months 11 and 12 keep the year of the span's start; from the first non-leap month 1 onward
      // they take the next year.
      if (number == 1 && !m.leap) lunar_year = year + 1;
      m.year = lunar_year;
      m.month = number;
      // The difference of two start days, so a month's length depends on the civil days of both
      // new moons.
      m.days = begins[i + 1].day - begins[i].day;
      m.new_moon = kSkyNewMoons[i];
      m.start = begins[i];
      calendar.months.push_back(m);
      calendar.starts.push_back(m.start.day);
    }
  }
  return calendar;
}

const Calendar& TheCalendar() {
  // A function-local static, initialised once and thread-safely on the first call; later calls
  // share the table.
  static const Calendar calendar = Build();
  return calendar;
}

// 1800-01-01 and 2400-12-31.
constexpr std::int32_t kFirstDay = -73048;
constexpr std::int32_t kLastDay = 146462;

// month * 2 + leap is at most 25, below 32, so keys of different years never overlap, and a leap
// month's key is one above its ordinary month's; for example year 2023, month 2, leap gives 2023 *
// 32 + 5.
std::int32_t MonthKey(std::int32_t year, std::int32_t month, bool leap) {
  return year * 32 + month * 2 + (leap ? 1 : 0);
}

}  // namespace

std::int32_t CivilOffsetSeconds(std::int64_t ut_seconds) {
  return ut_seconds >= kStandardTimeFrom ? kUtcPlus8 : kBeijingMeanTime;
}

double NewMoonErrorSeconds(std::int64_t ut_seconds) {
  return InDataFiles(ut_seconds) ? kNewMoonError : kAnalyticNewMoonError;
}

double TermErrorSeconds(std::int64_t ut_seconds) {
  return InDataFiles(ut_seconds) ? kTermError : kOutsideTermError;
}

SkyDay SkyDayOf(std::int64_t ut_seconds, double error_seconds) {
  return SkyDayAt(ut_seconds, CivilOffsetSeconds(ut_seconds), error_seconds);
}

// For example, civil 3600 gives day 0, second 3600, early, margin 3600 and other day -1; civil
// 80000 gives margin 6400 and other day 1.
SkyDay SkyDayAt(std::int64_t ut_seconds, std::int32_t offset_seconds, double error_seconds) {
  const std::int64_t civil = ut_seconds + offset_seconds;
  SkyDay d;
  d.day = static_cast<std::int32_t>(FloorDiv(civil, kDaySeconds));
  d.second = static_cast<std::int32_t>(civil - std::int64_t{d.day} * kDaySeconds);
  const bool early = d.second < kDaySeconds / 2;
  d.margin = early ? d.second : static_cast<std::int32_t>(kDaySeconds - d.second);
  d.other_day = early ? d.day - 1 : d.day + 1;
  // The day is uncertain when the engine error plus the ΔT uncertainty of the year could carry the
  // moment across the nearer midnight.
  d.uncertain =
      d.margin < error_seconds + DeltaTUncertaintySeconds(DecimalYear(ut_seconds));
  return d;
}

bool SkyMonthOfDay(std::int32_t day, SkyMonth& month, std::int32_t& day_of_month) {
  if (day < kFirstDay || day > kLastDay) return false;
  const Calendar& c = TheCalendar();
  // upper_bound finds the first month starting after `day`, so the one before it is the last month
  // starting on or before it.
  const auto it = std::upper_bound(c.starts.begin(), c.starts.end(), day);
  if (it == c.starts.begin()) return false;
  const std::size_t i = static_cast<std::size_t>(it - c.starts.begin()) - 1;
  // This rejects a day past the end of the last month in the table.
  if (day - c.starts[i] >= c.months[i].days) return false;
  month = c.months[i];
  day_of_month = day - c.starts[i] + 1;
  return true;
}

bool SkyFindMonth(std::int32_t year, std::int32_t month, bool leap, SkyMonth& found) {
  const Calendar& c = TheCalendar();
  const std::int32_t key = MonthKey(year, month, leap);
  // A binary search on keys, valid because months are appended in key order; the equality check
  // below rejects a missing month or a leap month that does not exist.
  const auto it = std::lower_bound(c.months.begin(), c.months.end(), key,
                                   [](const SkyMonth& m, std::int32_t k) {
                                     return MonthKey(m.year, m.month, m.leap) < k;
                                   });
  if (it == c.months.end() || MonthKey(it->year, it->month, it->leap) != key) return false;
  found = *it;
  return true;
}

bool SkySolarToLunar(std::int32_t year, std::int32_t month, std::int32_t day,
                     std::int32_t& lunarYear, std::int32_t& lunarMonth, std::int32_t& lunarDay,
                     bool& leap) {
  if (year < kFirstSkyYear || year > kLastSkyYear || month < 1 || month > 12 || day < 1) {
    return false;
  }
  // DaysFromCivil is linear in the day, so February 30 maps to a day in March; the round trip then
  // yields a different day, and the date is refused.
  const std::int32_t number = DaysFromCivil(year, month, day);
  std::int32_t y, m, d;
  CivilFromDays(number, y, m, d);
  if (d != day) return false;  // a day the month does not have
  SkyMonth found;
  std::int32_t day_of_month;
  if (!SkyMonthOfDay(number, found, day_of_month)) return false;
  lunarYear = found.year;
  lunarMonth = found.month;
  lunarDay = day_of_month;
  leap = found.leap;
  return true;
}

bool SkyLunarToSolar(std::int32_t lunarYear, std::int32_t lunarMonth, std::int32_t lunarDay,
                     bool leap, std::int32_t& year, std::int32_t& month, std::int32_t& day) {
  SkyMonth found;
  // Checks run in order: the month range, then the lookup, then the day against that month's 29 or
  // 30 days.
  if (lunarMonth < 1 || lunarMonth > 12 || lunarDay < 1 ||
      !SkyFindMonth(lunarYear, lunarMonth, leap, found) || lunarDay > found.days) {
    return false;
  }
  // The month's first civil day plus the offset; for example, a start day of 100 and lunar day 30
  // give 129.
  const std::int32_t number = found.start.day + lunarDay - 1;
  if (number < kFirstDay || number > kLastDay) return false;
  CivilFromDays(number, year, month, day);
  return true;
}

bool SkyTerm(std::int32_t year, std::int32_t term, std::int64_t& ut_seconds, SkyDay& day) {
  if (year < kFirstSkyYear || year > kLastSkyYear || term < 1 || term > 24) return false;
  // Returns the stored moment, and its civil day judged with the term error budget.
  ut_seconds = kSkyTerms[year - kFirstSkyTermYear][term - 1];
  day = SkyDayOf(ut_seconds, TermErrorSeconds(ut_seconds));
  return true;
}

}  // namespace lunar
