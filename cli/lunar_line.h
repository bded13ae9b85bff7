// wnl's lines about one day: the human line and the JSON object.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/day_details.h"
#include "cli/arguments.h"
#include "cli/calendar_source.h"
#include "runtime/text.h"

namespace cli {

struct LunarDay {
  // Everything the calendar knows of the day. Inside the table's span that is the
  // window's own description; outside it, from the computed calendar, the lunar date and
  // its names, the stem-branch names, the zodiac, the computed term, and the festivals
  // the rules find on the computed lunar date.
  app::DayDetails details;
  Source source = Source::kNone;  // kNone: the day lies outside 1800..2400
  CivilDay term_day;              // the UTC+8 day of the term's moment
  std::string uncertain;          // what the other choice of a near-midnight moment gives
  std::vector<Doubt> doubts;      // the same, one by one
};

// The day through the table inside its span, else through the computed calendar.
LunarDay DescribeDay(const CivilDay& day);

// The stem-branch name of the lunar year, and the lunar month and day by their
// traditional names: "癸卯年 闰二月初一", "壬寅年 腊月初一" (GBK).
runtime::Text LunarDateWords(const app::DayDetails& details);

// The widest words, as in "甲子年 闰十月廿九", and a term's name.
inline constexpr std::int32_t kWordsColumns = 17;
inline constexpr std::int32_t kTermColumns = 4;

// The human line, UTF-8: "2023-03-22  癸卯年 闰二月初一", or "1799-12-31  none". A day with
// a solar term or a festival has them after the words, each in a column of its own and
// in the window's colours: "2022-06-06  壬寅年 五月初八    芒种  全国爱眼日". A day of
// the computed calendar ends in "  (computed)", an uncertain day in "  (uncertain: …)".
std::string LunarLine(const CivilDay& day, const LunarDay& lunar, bool colour);

// One JSON object on one line, without a line feed: the day, its weekday, the lunar date
// with its names (null outside the lunar calendar), the stem-branch names of the year,
// month and day, the zodiac, the solar term that begins that day with its moment, the
// festival the month view shows where no term begins that day, every festival of the
// day, which calendar answered and what a moment near midnight leaves uncertain.
std::string LunarJson(const CivilDay& day, const LunarDay& lunar);

}  // namespace cli
