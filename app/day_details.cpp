#include "app/day_details.h"

#include "app/day_annotation.h"
#include "app/festivals.h"
#include "lunar/entry_points.h"
#include "lunar/solar_terms.h"
#include "runtime/library_texts.h"
#include "runtime/numbers.h"

namespace app {

using namespace runtime;

namespace {

constexpr const char* kWeekdayNames[] = {"星期日", "星期一", "星期二", "星期三",
                                         "星期四", "星期五", "星期六"};

// Cycle numbers 1..60 (1 = 甲子) of a count that runs on without a break.
std::int32_t CycleNumber(std::int64_t count) {
  return static_cast<std::int32_t>(((count % 60) + 60) % 60) + 1;
}

Text StemBranch(std::int32_t cycle) { return AdoptLibraryText(lunar::GetStemBranch(cycle)); }

// The stem-branch month in which a Gregorian day falls. The month of Gregorian month m
// begins on the day of term 2m - 1 (小寒, 立春, 惊蛰, …); months are counted on from the
// 丙寅 month that 立春 2024 began.
Text MonthStemBranch(std::int32_t year, std::int32_t month, std::int32_t day) {
  if (year < lunar::kFirstTermYear || year > lunar::kLastTermYear) return {};
  const lunar::TermMoment& start =
      lunar::kSolarTermTable[year - lunar::kFirstTermYear][2 * month - 2];
  return MonthStemBranchOf(year, month, day >= start.day);
}

Text DayStemBranch(std::int32_t year, std::int32_t month, std::int32_t day) {
  const DateValue jiazi = MakeDateValue(1949, 10, 1);
  const auto days = static_cast<std::int64_t>(MakeDateValue(year, month, day) - jiazi);
  return StemBranch(CycleNumber(days));
}

// The last day of the twelfth lunar month: the next day begins a lunar year.
bool IsLunarNewYearsEve(std::int32_t year, std::int32_t month, std::int32_t day) {
  std::int32_t next_year = 0, next_month = 0, next_day = 0, next_leap = 0;
  return lunar::GetLunarDate(MakeDateValue(year, month, day) + 1, next_year, next_month,
                             next_day, next_leap) &&
         next_month == 1 && next_day == 1 && next_leap == 0;
}

Text TwoDigits(std::int32_t n) { return n < 10 ? JoinTexts("0", ToText(n)) : ToText(n); }

Text TermMoment(const DayDetails& d) {
  return JoinTexts(d.term, " ", TwoDigits(d.term_hour), ":", TwoDigits(d.term_minute), ":",
                   TwoDigits(d.term_second));
}

// The festivals' names without their category digits, joined by 、.
Text FestivalNames(const DayDetails& d) {
  Text names;
  for (const Text& festival : d.festivals) {
    if (!names.empty()) names += "、";
    names += TextRight(festival, TextLength(festival) - 1);
  }
  return names;
}

// The parts that both the line and the tooltip show, in their order; the tooltip puts
// each group on a line of its own.
struct Parts {
  Text gregorian;     // 2024年2月10日 星期六
  Text lunar;         // 农历甲辰年正月初一, or empty
  Text stem_branch;   // 甲辰年 丙寅月 甲辰日 属龙
  Text term;          // 立春 16:27:08, or empty
  Text festivals;     // 春节、情人节, or empty
};

Parts PartsOf(const DayDetails& d) {
  Parts parts;
  parts.gregorian = JoinTexts(ToText(d.year), "年", ToText(d.month), "月", ToText(d.day), "日 ",
                              d.weekday_name);
  if (d.lunar_known) {
    parts.lunar =
        JoinTexts("农历", d.year_stem_branch, "年", d.lunar_month_name, d.lunar_day_name);
    parts.stem_branch = JoinTexts(d.year_stem_branch, "年 ");
  }
  if (!d.month_stem_branch.empty()) parts.stem_branch += JoinTexts(d.month_stem_branch, "月 ");
  parts.stem_branch += JoinTexts(d.day_stem_branch, "日");
  if (d.lunar_known) parts.stem_branch += JoinTexts(" 属", d.zodiac);
  if (!d.term.empty()) parts.term = TermMoment(d);
  parts.festivals = FestivalNames(d);
  return parts;
}

Text JoinParts(const Parts& parts, const char* separator) {
  Text joined;
  for (const Text* part :
       {&parts.gregorian, &parts.lunar, &parts.stem_branch, &parts.term, &parts.festivals}) {
    if (part->empty()) continue;
    if (!joined.empty()) joined += separator;
    joined += *part;
  }
  return joined;
}

}  // namespace

Text MonthStemBranchOf(std::int32_t year, std::int32_t month, bool term_begun) {
  const std::int64_t count = 12LL * year + (term_begun ? month - 1 : month - 2);
  constexpr std::int64_t kTigerMonth2024 = 12LL * 2024 + 1;  // 丙寅, cycle number 3
  return StemBranch(CycleNumber(count - kTigerMonth2024 + 2));
}

Text TraditionalMonthName(std::int32_t month, bool leap) {
  if (month < 1 || month > 12) return {};
  const Text name = month == 1    ? Text("正月")
                    : month == 11 ? Text("冬月")
                    : month == 12 ? Text("腊月")
                                  : TextLeft(LunarMonthName(month, false, 30), 2) + "月";
  return leap ? JoinTexts("闰", name) : name;
}

Text TraditionalDayName(std::int32_t day) { return day == 1 ? Text("初一") : LunarDayName(day); }

DayDetails DescribeDay(std::int32_t year, std::int32_t month, std::int32_t day) {
  DayDetails d;
  d.year = year;
  d.month = month;
  d.day = day;
  d.weekday = WeekdayOf(MakeDateValue(year, month, day));
  d.weekday_name = kWeekdayNames[d.weekday - 1];

  LunarDate& l = d.lunar;
  d.lunar_known = lunar::GetLunarDate(MakeDateValue(year, month, day), l.year, l.month, l.day,
                                      l.leap);
  if (d.lunar_known) {
    d.lunar_month_name = TraditionalMonthName(l.month, l.leap != 0);
    d.lunar_day_name = TraditionalDayName(l.day);
    d.year_stem_branch = StemBranch(TruncateToInt(Remainder(l.year - 4, 60) + 1));
    d.zodiac = AdoptLibraryText(lunar::GetZodiac(l.year));
  }
  d.month_stem_branch = MonthStemBranch(year, month, day);
  d.day_stem_branch = DayStemBranch(year, month, day);

  if (year >= lunar::kFirstTermYear && year <= lunar::kLastTermYear) {
    const auto y = static_cast<std::uint16_t>(year);
    if (const std::uint16_t term = lunar::SolarTermOn(y, static_cast<std::uint16_t>(month),
                                                      static_cast<std::uint16_t>(day))) {
      char name[5];
      lunar::SolarTermName(term, name);
      d.term = name;
      const lunar::TermMoment& m = lunar::kSolarTermTable[year - lunar::kFirstTermYear][term - 1];
      d.term_hour = m.hour;
      d.term_minute = m.minute;
      d.term_second = m.second;
    }
  }

  d.festivals = FestivalsOn(year, month, day);
  if (!d.festivals.empty()) d.festival = d.festivals.front();
  if (IsLunarNewYearsEve(year, month, day)) d.festivals.emplace_back("3除夕");
  return d;
}

DayDetails DescribeDay(DateValue date) {
  return DescribeDay(YearOf(date), MonthOf(date), DayOf(date));
}

Text DayDetailsLine(const DayDetails& details) { return JoinParts(PartsOf(details), " "); }

Text DayDetailsTooltip(const DayDetails& details) { return JoinParts(PartsOf(details), "\n"); }

}  // namespace app
