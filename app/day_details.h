// Everything the calendar knows of one day, for a reader who asks about that day alone
// (a tooltip, the clipboard, wnl's listings), where the month grid has room for one short
// annotation only.
//
// The lunar month has its traditional name here (正月 … 十月, 冬月, 腊月, 闰 in front of a
// leap month), not the grid's 一月大. Stem-branch (干支) names follow three clocks:
// the year's is the lunar year's, as the header line gives it; a month's begins on the
// day of its 节 (立春 begins the 寅 month, 惊蛰 the 卯 month, …); the days run on without
// a break, 1949-10-01 being a 甲子 day. All texts are GBK.
#pragma once

#include <cstdint>
#include <vector>

#include "app/lunar_date.h"
#include "runtime/dates.h"
#include "runtime/text.h"

namespace app {

struct DayDetails {
  // The Gregorian day.
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;
  std::int32_t weekday = 0;  // 1 Sunday .. 7 Saturday
  runtime::Text weekday_name;  // 星期六

  // The lunar date; false outside the lunar calendar's span (1901-02-19..2048-12-31),
  // and then every lunar field below stays empty.
  bool lunar_known = false;
  LunarDate lunar;
  runtime::Text lunar_month_name;  // 正月, 闰二月, 冬月, 腊月
  runtime::Text lunar_day_name;    // 初一 .. 三十
  runtime::Text year_stem_branch;  // 甲辰, the lunar year's
  runtime::Text zodiac;            // 龙, the lunar year's

  runtime::Text month_stem_branch;  // 丙寅; empty where the term table has no year
  runtime::Text day_stem_branch;    // 甲子

  // The solar term that begins this day, with its moment (UTC+8); empty without one.
  runtime::Text term;
  std::int32_t term_hour = 0;
  std::int32_t term_minute = 0;
  std::int32_t term_second = 0;

  // The festival FestivalOf names, which the grid shows unless a solar term begins that
  // day, and every festival of the day: each matching rule in table order, then 除夕 on
  // the last day of the twelfth lunar month. Each text has its category digit first, as
  // FestivalOf gives it ("3除夕").
  runtime::Text festival;
  std::vector<runtime::Text> festivals;
};

// `year`, `month` and `day` name a real Gregorian day of the years 100..9999.
DayDetails DescribeDay(std::int32_t year, std::int32_t month, std::int32_t day);
DayDetails DescribeDay(runtime::DateValue date);

// The stem-branch month of a day of Gregorian `month` in `year`, which begins on the day
// of term 2 × month − 1 (小寒, 立春, 惊蛰, …): `term_begun` says whether that day has come.
runtime::Text MonthStemBranchOf(std::int32_t year, std::int32_t month, bool term_begun);

// 正月 .. 十月, 冬月, 腊月, with 闰 in front of a leap month; empty outside 1..12.
runtime::Text TraditionalMonthName(std::int32_t month, bool leap);

// 初一 .. 三十; empty outside 1..30.
runtime::Text TraditionalDayName(std::int32_t day);

// The whole description on one line, parts separated by a space, for the clipboard:
// "2024年2月4日 星期日 农历癸卯年腊月廿五 癸卯年 丙寅月 戊戌日 属兔 立春 16:27:08".
runtime::Text DayDetailsLine(const DayDetails& details);

// The same in lines, for a tooltip: the Gregorian day, the lunar date, the stem-branch
// names and the zodiac, then the term and the festivals when the day has them.
runtime::Text DayDetailsTooltip(const DayDetails& details);

}  // namespace app
