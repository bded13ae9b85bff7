// The spans of what wnl can answer, in one place, so that a command and its message
// never disagree about them: any Gregorian day of the program's dates, the days the
// lunar calendar knows, and the years of the solar terms. Inside the fixed tables' spans
// the tables answer; outside them, up to 1800..2400, the computed calendar does.
#pragma once

#include <cstdint>
#include <string>

#include "cli/arguments.h"
#include "lunar/sky_calendar.h"
#include "lunar/solar_terms.h"

namespace cli {

inline constexpr CivilDay kFirstDay{100, 1, 1};
inline constexpr CivilDay kLastDay{9999, 12, 31};

// The Gregorian years that wnl's lunar dates and solar terms cover.
inline constexpr std::int32_t kFirstAnsweredYear = lunar::kFirstSkyYear;
inline constexpr std::int32_t kLastAnsweredYear = lunar::kLastSkyYear;

inline constexpr CivilDay kFirstLunarDay{kFirstAnsweredYear, 1, 1};
inline constexpr CivilDay kLastLunarDay{kLastAnsweredYear, 12, 31};

// The lunar years that have a day in the span: 1799's last months begin it.
inline constexpr std::int32_t kFirstLunarYear = kFirstAnsweredYear - 1;
inline constexpr std::int32_t kLastLunarYear = kLastAnsweredYear;

inline constexpr std::int32_t kFirstTermYear = kFirstAnsweredYear;
inline constexpr std::int32_t kLastTermYear = kLastAnsweredYear;

// The fixed tables' own spans: the lunar dates 1901-01-01 .. 2048-11-27 (the Gregorian
// days 1901-02-19 .. 2048-12-31) as year × 10000 + month × 100 + day, and the years of
// the solar terms.
inline constexpr std::int64_t kFirstTableLunarDate = 19010101;
inline constexpr std::int64_t kLastTableLunarDate = 20481127;
inline constexpr std::int32_t kFirstTableTermYear = lunar::kFirstTermYear;
inline constexpr std::int32_t kLastTableTermYear = lunar::kLastTermYear;

inline bool InLunarSpan(const CivilDay& day) {
  return day >= kFirstLunarDay && day <= kLastLunarDay;
}

inline bool InTermSpan(std::int64_t year) {
  return year >= kFirstTermYear && year <= kLastTermYear;
}

// "the dates run from 0100-01-01 to 9999-12-31"
std::string DaySpanText();

// "the lunar calendar runs from 1800-01-01 to 2400-12-31"
std::string LunarSpanText();

// "the solar terms are known for the years 1800 to 2400"
std::string TermSpanText();

}  // namespace cli
