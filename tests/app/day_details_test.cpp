// DescribeDay: one day as the calendar knows it, and its line and tooltip texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "app/day_details.h"
#include "lunar/entry_points.h"
#include "runtime/headless/headless_backend.h"
#include "runtime/library_texts.h"
#include "runtime/runtime.h"

namespace app {
namespace {

// The library's names come through the runtime's allocator.
class DayDetailsTest : public ::testing::Test {
  runtime::headless::HeadlessBackend backend_;
  runtime::Runtime runtime_{backend_};
};

struct Case {
  std::int32_t year, month, day;
  const char* lunar;  // year stem-branch + traditional month + day, as the tooltip has it
  const char* stem_branches;  // year, month and day
  const char* term;           // "立春 16:27:08", or ""
  std::vector<const char*> festivals;
};

std::string StemBranches(const DayDetails& d) {
  return d.year_stem_branch + " " + d.month_stem_branch + " " + d.day_stem_branch;
}

std::string Term(const DayDetails& d) {
  if (d.term.empty()) return "";
  char moment[16];
  std::snprintf(moment, sizeof moment, " %02d:%02d:%02d", d.term_hour, d.term_minute,
                d.term_second);
  return d.term + moment;
}

TEST_F(DayDetailsTest, DescribeDayLunarDateStemBranchesTermAndFestivals) {
  const Case cases[] = {
      // 立春 begins the 寅 month in the middle of 癸卯's twelfth lunar month.
      {2024, 2, 3, "癸卯腊月廿四", "癸卯 乙丑 丁酉", "", {"3小年"}},
      {2024, 2, 4, "癸卯腊月廿五", "癸卯 丙寅 戊戌", "立春 16:27:08", {}},
      // 除夕 whether 腊月 has 30 days (2024) or 29 (2025); the eve wins over no rule.
      {2024, 2, 9, "癸卯腊月三十", "癸卯 丙寅 癸卯", "", {"3除夕"}},
      {2025, 1, 28, "甲辰腊月廿九", "甲辰 丁丑 丁酉", "", {"3除夕"}},
      {2024, 2, 10, "甲辰正月初一", "甲辰 丙寅 甲辰", "", {"1春节"}},
      // Before 小寒 a January day lies in the previous year's 子 month.
      {2024, 1, 5, "癸卯冬月廿四", "癸卯 甲子 戊辰", "", {}},
      // Two rules on one day: the grid shows the first, the details both.
      {2024, 5, 12, "甲辰四月初五", "甲辰 己巳 丙子", "", {"2国际护士节", "2母亲节"}},
      // A leap month's first day.
      {2023, 3, 22, "癸卯闰二月初一", "癸卯 乙卯 己卯", "", {}},
      {1949, 10, 1, "己丑八月初十", "己丑 癸酉 甲子", "", {"1国庆节"}},
      {2000, 1, 1, "己卯冬月廿五", "己卯 丙子 戊午", "", {"1元旦"}},
  };
  for (const Case& c : cases) {
    const DayDetails d = DescribeDay(c.year, c.month, c.day);
    const std::string day = std::to_string(c.year * 10000 + c.month * 100 + c.day);
    EXPECT_TRUE(d.lunar_known) << day;
    EXPECT_EQ(d.year_stem_branch + d.lunar_month_name + d.lunar_day_name, c.lunar) << day;
    EXPECT_EQ(StemBranches(d), c.stem_branches) << day;
    EXPECT_EQ(Term(d), c.term) << day;
    EXPECT_EQ(d.festivals, std::vector<std::string>(c.festivals.begin(), c.festivals.end()))
        << day;
    EXPECT_EQ(d.festival, c.festivals.empty() || c.festivals[0] == std::string("3除夕")
                              ? std::string()
                              : std::string(c.festivals[0]))
        << day;
  }
}

// Over every day of the lunar span: the day's stem-branch moves on by one each day; the
// month's moves on by one exactly on the days a 节 begins; and 除夕 is exactly the day
// before each lunar new year's day.
TEST_F(DayDetailsTest, StemBranchesAndEvesOverTheWholeSpan) {
  std::map<std::string, int> cycle;
  for (int n = 1; n <= 60; ++n) {
    cycle[runtime::AdoptLibraryText(lunar::GetStemBranch(n))] = n;
  }
  const std::set<std::string> jie = {"小寒", "立春", "惊蛰", "清明", "立夏", "芒种",
                                     "小暑", "立秋", "白露", "寒露", "立冬", "大雪"};
  const auto next = [](int n) { return n % 60 + 1; };

  DayDetails before = DescribeDay(1901, 2, 19);
  int eves = 0;
  for (runtime::DateValue d = runtime::MakeDateValue(1901, 2, 20);
       d <= runtime::MakeDateValue(2048, 12, 31); d += 1) {
    const DayDetails day = DescribeDay(d);
    const std::string date = std::to_string(day.year * 10000 + day.month * 100 + day.day);
    ASSERT_TRUE(day.lunar_known) << date;
    ASSERT_EQ(cycle[day.day_stem_branch], next(cycle[before.day_stem_branch])) << date;
    const bool month_begins = jie.count(day.term) == 1;
    ASSERT_EQ(cycle[day.month_stem_branch],
              month_begins ? next(cycle[before.month_stem_branch]) : cycle[before.month_stem_branch])
        << date;
    const bool new_year = day.lunar.month == 1 && day.lunar.day == 1 && day.lunar.leap == 0;
    const bool eve = std::find(before.festivals.begin(), before.festivals.end(), "3除夕") !=
                     before.festivals.end();
    ASSERT_EQ(eve, new_year) << date;
    eves += eve;
    before = day;
  }
  EXPECT_EQ(eves, 2048 - 1901);
}

TEST_F(DayDetailsTest, DescribeDayGregorianDayAndLunarFields) {
  const DayDetails d = DescribeDay(runtime::MakeDateValue(2023, 3, 22, 18, 30));
  EXPECT_EQ(d.year * 10000 + d.month * 100 + d.day, 20230322);
  EXPECT_EQ(d.weekday, 4);
  EXPECT_EQ(d.weekday_name, "星期三");
  EXPECT_EQ(d.lunar.year, 2023);
  EXPECT_EQ(d.lunar.month, 2);
  EXPECT_EQ(d.lunar.day, 1);
  EXPECT_EQ(d.lunar.leap, 1);
  EXPECT_EQ(d.zodiac, "兔");
}

TEST(TraditionalNames, MonthsAndDays) {
  const char* months[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                          "七月", "八月", "九月", "十月", "冬月", "腊月"};
  for (int m = 1; m <= 12; ++m) EXPECT_EQ(TraditionalMonthName(m, false), months[m - 1]);
  EXPECT_EQ(TraditionalMonthName(12, true), "闰腊月");
  EXPECT_EQ(TraditionalMonthName(0, false), "");
  EXPECT_EQ(TraditionalMonthName(13, false), "");
  EXPECT_EQ(TraditionalDayName(1), "初一");
  EXPECT_EQ(TraditionalDayName(10), "初十");
  EXPECT_EQ(TraditionalDayName(20), "二十");
  EXPECT_EQ(TraditionalDayName(30), "三十");
  EXPECT_EQ(TraditionalDayName(31), "");
}

TEST_F(DayDetailsTest, DayDetailsTextsTooltipAndLine) {
  EXPECT_EQ(DayDetailsTooltip(DescribeDay(2024, 2, 4)),
            "2024年2月4日 星期日\n农历癸卯年腊月廿五\n癸卯年 丙寅月 戊戌日 属兔\n立春 16:27:08");
  EXPECT_EQ(DayDetailsTooltip(DescribeDay(2024, 5, 12)),
            "2024年5月12日 星期日\n农历甲辰年四月初五\n甲辰年 己巳月 丙子日 属龙\n"
            "国际护士节、母亲节");
  EXPECT_EQ(DayDetailsLine(DescribeDay(2025, 1, 28)),
            "2025年1月28日 星期二 农历甲辰年腊月廿九 甲辰年 丁丑月 丁酉日 属龙 除夕");
  // Outside the lunar calendar's span only the Gregorian day's own names remain.
  EXPECT_EQ(DayDetailsTooltip(DescribeDay(1901, 1, 1)), "1901年1月1日 星期二\n戊子月 己卯日\n元旦");
  EXPECT_EQ(DayDetailsLine(DescribeDay(1200, 3, 5)), "1200年3月5日 星期日 戊辰日 学雷锋");
}

}  // namespace
}  // namespace app
