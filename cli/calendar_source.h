// Which calendar answers: the fixed tables inside their spans (lunar dates of
// 1901-02-19..2048-12-31, solar terms of 1880..2079), the computed calendar outside them,
// from 1800 to 2400. Every command that converts or lists terms asks here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/lunar_date.h"
#include "cli/arguments.h"
#include "cli/spans.h"

namespace cli {

enum class Source { kNone, kTable, kComputed };

// One choice that a moment near midnight leaves open: what it concerns ("month_start",
// "next_month_start" or "term"), the day the calendar gives, and the day across that
// midnight.
struct Doubt {
  const char* concerns = "";
  CivilDay day;
  CivilDay other_day;
};

// A moment of the computed calendar in UTC+8, the zone the table keeps its moments in.
struct Moment {
  CivilDay day;
  std::int32_t hour = 0, minute = 0, second = 0;
};

// `ut_seconds` counts from 2000-01-01 00:00 UT.
Moment Utc8MomentOf(std::int64_t ut_seconds);

struct LunarAnswer {
  Source source = Source::kNone;
  app::LunarDate date;
  std::int32_t term = 0;  // 1 (小寒) .. 24 (冬至) when a term begins that day (computed only)
  Moment term_utc8;       // and its moment
  // Where the moment that decides this day lies too near midnight to be sure, what the
  // other choice would give (UTF-8, English), else empty.
  std::string uncertain;
  std::vector<Doubt> doubts;  // the same, one by one
};

// The lunar date of a Gregorian day; with `details`, also its computed term and what is
// uncertain about it.
LunarAnswer LunarDateOf(const CivilDay& day, bool details = true);

// The Gregorian day of a lunar date, or nothing where neither calendar has that date.
// Lunar dates 1901-01-01..2048-11-27 are the table's alone.
std::optional<CivilDay> SolarDayOf(std::int64_t year, std::int64_t month, std::int64_t day,
                                   bool leap, Source* source = nullptr);

struct TermAnswer {
  CivilDay day;             // its civil day
  std::int32_t hour = 0, minute = 0, second = 0;
  std::int32_t offset = 0;  // seconds east of UTC of that civil time
  CivilDay utc8_day;        // the same moment in UTC+8, as the table keeps it
  std::int32_t utc8_hour = 0, utc8_minute = 0, utc8_second = 0;
  std::string uncertain;    // as in LunarAnswer
};

// The 24 terms of a Gregorian year (term 1 = 小寒 first), or kNone outside 1800..2400.
Source TermsOfYear(std::int64_t year, TermAnswer terms[24]);

// "table" or "computed".
const char* SourceName(Source source);

}  // namespace cli
