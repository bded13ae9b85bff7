// One Gregorian day as the lunar calendar sees it, as wnl prints it: a line for people,
// and a JSON object with everything the calendar knows of the day.
#pragma once

#include <cstdint>
#include <string>

#include "app/day_details.h"
#include "cli/arguments.h"
#include "runtime/text.h"

namespace cli {

// Everything the calendar knows of the day.
app::DayDetails DescribeDay(const CivilDay& day);

// The stem-branch name of the lunar year, and the lunar month and day by their
// traditional names: "癸卯年 闰二月初一", "壬寅年 腊月初一" (GBK).
runtime::Text LunarDateWords(const app::DayDetails& details);

// The widest words, as in "甲子年 闰十月廿九", and a term's name.
inline constexpr std::int32_t kWordsColumns = 17;
inline constexpr std::int32_t kTermColumns = 4;

// The human line, UTF-8: "2023-03-22  癸卯年 闰二月初一", or "1901-02-18  none". A day with
// a solar term or a festival has them after the words, each in a column of its own and
// in the window's colours: "2022-06-06  壬寅年 五月初八    芒种  全国爱眼日".
std::string LunarLine(const CivilDay& day, const app::DayDetails& details, bool colour);

// One JSON object on one line, without a line feed: the day, its weekday, the lunar date
// with its names (null outside the lunar calendar), the stem-branch names of the year,
// month and day, the zodiac, the solar term that begins that day with its moment, the
// festival the month view shows and every festival of the day.
std::string LunarJson(const CivilDay& day, const app::DayDetails& details);

}  // namespace cli
