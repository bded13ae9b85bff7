// The spans of what wnl can answer, in one place, so that a command and its message
// never disagree about them: any Gregorian day of the program's dates, the days the
// lunar calendar knows, and the years of the solar-term table.
#pragma once

#include <cstdint>
#include <string>

#include "cli/arguments.h"
#include "lunar/solar_terms.h"

namespace cli {

inline constexpr CivilDay kFirstDay{100, 1, 1};
inline constexpr CivilDay kLastDay{9999, 12, 31};

inline constexpr CivilDay kFirstLunarDay{1901, 2, 19};
inline constexpr CivilDay kLastLunarDay{2048, 12, 31};

inline constexpr std::int32_t kFirstTermYear = lunar::kFirstTermYear;
inline constexpr std::int32_t kLastTermYear = lunar::kLastTermYear;

inline bool InLunarSpan(const CivilDay& day) {
  return day >= kFirstLunarDay && day <= kLastLunarDay;
}

// "the dates run from 0100-01-01 to 9999-12-31"
std::string DaySpanText();

// "the lunar calendar runs from 1901-02-19 to 2048-12-31"
std::string LunarSpanText();

// "the solar terms are known for the years 1880 to 2079"
std::string TermSpanText();

}  // namespace cli
