/*
 * Names the festival of a date by testing it against an ordered constant table of rules. Each rule
 * is a Gregorian day range, a day range of an ordinary lunar month, or the nth weekday of a
 * Gregorian month. A date is first turned into a RuleDay that holds both its Gregorian fields and
 * its lunar date, so the lunar calendar is computed once however many rules are tried. FestivalOf
 * stops at the first matching rule, FestivalsOn collects every match in table order, and
 * FestivalRuleTexts lists all texts in that same order, so the table's order decides which text
 * wins when rules overlap.
 */
#include "app/festivals.h"

#include "app/lunar_date.h"
#include "lunar/entry_points.h"
#include "runtime/dates.h"
#include "runtime/numbers.h"

namespace app {

using namespace runtime;

namespace {

// How a rule reads its month, first and last; the comment of each value tells what its two numbers
// mean.
enum class Calendar {
  kGregorian,  // month, days first..last
  kLunar,      // lunar month, days first..last, ordinary months only
  kWeekday,    // month, the nth (first) given weekday (last: 1 Sunday .. 7 Saturday)
};

// For kWeekday rules `first` is the n of the nth weekday and `last` the weekday number, not a day
// range.
struct Rule {
  Calendar calendar;
  std::int32_t month;
  std::int32_t first;
  std::int32_t last;
  const char* text;
};

constexpr std::int32_t kSunday = 1;
constexpr std::int32_t kThursday = 5;

// The category 1 rules stand first so that a public holiday wins over any other rule on the same
// day: 14 February 2010 was both 春节 and 情人节, and FestivalOf answers 春节.
constexpr Rule kRules[] = {
    {Calendar::kGregorian, 1, 1, 1, "1元旦"},
    {Calendar::kGregorian, 5, 1, 3, "1劳动节"},
    {Calendar::kGregorian, 10, 1, 3, "1国庆节"},
    {Calendar::kLunar, 1, 1, 3, "1春节"},
    {Calendar::kGregorian, 2, 14, 14, "2情人节"},
    {Calendar::kGregorian, 3, 5, 5, "2学雷锋"},
    {Calendar::kGregorian, 3, 8, 8, "2妇女节"},
    {Calendar::kGregorian, 3, 12, 12, "2植树节"},
    {Calendar::kGregorian, 3, 15, 15, "2消费者权益日"},
    {Calendar::kGregorian, 4, 1, 1, "2愚人节"},
    {Calendar::kGregorian, 4, 7, 7, "2世界卫生日"},
    {Calendar::kGregorian, 4, 22, 22, "2世界地球日"},
    {Calendar::kGregorian, 5, 4, 4, "2青年节"},
    {Calendar::kGregorian, 5, 8, 8, "2世界红十字日"},
    {Calendar::kGregorian, 5, 12, 12, "2国际护士节"},
    {Calendar::kGregorian, 5, 15, 15, "2国际家庭日"},
    {Calendar::kGregorian, 5, 17, 17, "2国际电信日"},
    {Calendar::kGregorian, 6, 1, 1, "2国际儿童节"},
    {Calendar::kGregorian, 6, 5, 5, "2世界环境保护日"},
    {Calendar::kGregorian, 6, 6, 6, "2全国爱眼日"},
    {Calendar::kGregorian, 6, 25, 25, "2全国土地日"},
    {Calendar::kGregorian, 6, 26, 26, "2国际禁毒日"},
    {Calendar::kGregorian, 7, 1, 1, "2香港回归中共诞辰"},
    {Calendar::kGregorian, 7, 7, 7, "2抗战纪念日"},
    {Calendar::kGregorian, 8, 1, 1, "2建军节"},
    {Calendar::kGregorian, 8, 15, 15, "2抗战胜利"},
    {Calendar::kGregorian, 9, 9, 9, "2毛泽东逝世"},
    {Calendar::kGregorian, 9, 8, 8, "2国际扫盲日"},
    {Calendar::kGregorian, 9, 10, 10, "2教师节"},
    {Calendar::kGregorian, 9, 27, 27, "2世界旅游日"},
    {Calendar::kGregorian, 9, 28, 28, "2孔子诞辰"},
    {Calendar::kGregorian, 10, 6, 6, "2老人节"},
    {Calendar::kGregorian, 10, 9, 9, "2世界邮政日"},
    {Calendar::kGregorian, 10, 14, 14, "2世界标准日"},
    {Calendar::kGregorian, 10, 16, 16, "2世界粮食日"},
    {Calendar::kGregorian, 10, 24, 24, "2联合国日"},
    {Calendar::kGregorian, 11, 20, 22, "2彝族年"},
    {Calendar::kGregorian, 11, 12, 12, "2孙中山诞辰"},
    {Calendar::kGregorian, 12, 5, 5, "2国际志愿人员日"},
    {Calendar::kGregorian, 12, 20, 20, "2澳门回归"},
    {Calendar::kGregorian, 12, 25, 25, "2圣诞节"},
    {Calendar::kGregorian, 12, 26, 26, "2毛泽东诞辰"},
    {Calendar::kWeekday, 5, 2, kSunday, "2母亲节"},
    {Calendar::kWeekday, 6, 3, kSunday, "2父亲节"},
    {Calendar::kGregorian, 7, 30, 30, "2被奴国周"},
    {Calendar::kWeekday, 11, 4, kThursday, "2感恩节"},
    {Calendar::kLunar, 1, 15, 15, "3元宵节"},
    {Calendar::kLunar, 5, 5, 5, "3端午节"},
    {Calendar::kLunar, 6, 24, 26, "3火把节"},
    {Calendar::kLunar, 7, 7, 7, "3七夕情人节"},
    {Calendar::kLunar, 7, 15, 15, "3中元节"},
    {Calendar::kLunar, 8, 15, 15, "3中秋节"},
    {Calendar::kLunar, 9, 9, 9, "3重阳节"},
    {Calendar::kLunar, 12, 8, 8, "3腊八节"},
    {Calendar::kLunar, 12, 24, 24, "3小年"},
};

// Day of the month of the nth given weekday (1 Sunday .. 7 Saturday) of a month.
std::int32_t NthWeekday(std::int32_t year, std::int32_t month, std::int32_t n, std::int32_t weekday) {
  // The weekday of the month's 1st, 1 Sunday .. 7 Saturday, anchors the count.
  const std::int32_t weekday_of_1st = WeekdayOf(MakeDateValue(year, month, 1));
  // Adding 7 keeps the remainder non-negative. Second Sunday of May 2024: the 1st is a Wednesday
  // (4), so 1 + (1 - 4 + 7) % 7 + 7 * 1 = 12.
  return 1 + (weekday - weekday_of_1st + 7) % 7 + 7 * (n - 1);
}

// The Gregorian and lunar fields that the rules compare, taken once per date.
struct RuleDay {
  std::int32_t year, month, day;
  LunarDate lunar;
};

// Takes a DateNumber, goes through its text to a date value for the Gregorian fields, and lets
// TakeLunarDate fill the lunar date.
RuleDay TakeRuleDay(std::int32_t date) {
  const DateValue d = ToDateValue(ToText(date));
  RuleDay day{YearOf(d), MonthOf(d), DayOf(d), {}};
  TakeLunarDate(date, day.lunar);
  return day;
}

// Takes the Gregorian fields directly and asks the lunar library for the lunar date, leap flag
// included.
RuleDay TakeRuleDay(std::int32_t year, std::int32_t month, std::int32_t day) {
  RuleDay d{year, month, day, {}};
  LunarDate& l = d.lunar;
  lunar::GetLunarDate(MakeDateValue(year, month, day), l.year, l.month, l.day, l.leap);
  return d;
}

// Each test is inclusive at both ends of the rule's day range.
bool Matches(const Rule& rule, const RuleDay& d) {
  switch (rule.calendar) {
    case Calendar::kGregorian:
      return d.month == rule.month && d.day >= rule.first && d.day <= rule.last;
    case Calendar::kLunar:
      // A leap month repeats its month's number but not its festivals.
      return d.lunar.leap == 0 && d.lunar.month == rule.month && d.lunar.day >= rule.first &&
             d.lunar.day <= rule.last;
    case Calendar::kWeekday:
      return d.month == rule.month && d.day == NthWeekday(d.year, d.month, rule.first, rule.last);
  }
  // Reached only for a calendar value outside the enum's three cases.
  return false;
}

}  // namespace

Text FestivalOf(std::int32_t date) {
  const RuleDay day = TakeRuleDay(date);
  for (const Rule& rule : kRules) {
    if (Matches(rule, day)) return rule.text;
  }
  // The empty text tells callers that no rule matched.
  return {};
}

std::vector<Text> FestivalsOn(std::int32_t year, std::int32_t month, std::int32_t day_of_month) {
  // Computes the lunar date here and hands it to the overload that does the matching.
  return FestivalsOn(year, month, day_of_month, TakeRuleDay(year, month, day_of_month).lunar);
}

std::vector<Text> FestivalsOn(std::int32_t year, std::int32_t month, std::int32_t day_of_month,
                              const LunarDate& lunar) {
  // The caller's lunar date is used as given; only the Gregorian fields come from the arguments.
  const RuleDay day{year, month, day_of_month, lunar};
  std::vector<Text> festivals;
  for (const Rule& rule : kRules) {
    if (Matches(rule, day)) festivals.emplace_back(rule.text);
  }
  return festivals;
}

std::vector<Text> FestivalRuleTexts() {
  std::vector<Text> texts;
  for (const Rule& rule : kRules) texts.emplace_back(rule.text);
  return texts;
}

}  // namespace app
