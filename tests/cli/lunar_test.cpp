// wnl lunar: one day in words, a range, and the exact TSV over the whole lunar span: the
// fixed table's days as they were, the computed calendar's days around them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "wnl_process.h"

namespace cli_test {
namespace {

TEST(Lunar, OneDayInWordsFromTheTableOrComputed) {
  const struct {
    std::string day, line;
  } cases[] = {
      {"2023-03-22", U8(u8"2023-03-22  癸卯年 闰二月初一\n")},
      {"2023-03-21", U8(u8"2023-03-21  癸卯年 二月三十    春分\n")},
      {"2022-12-23", U8(u8"2022-12-23  壬寅年 腊月初一\n")},
      {"1984-11-23", U8(u8"1984-11-23  甲子年 闰十月初一\n")},
      {"2022-11-24", U8(u8"2022-11-24  壬寅年 冬月初一          感恩节\n")},
      {"2022-06-06", U8(u8"2022-06-06  壬寅年 五月初八    芒种  全国爱眼日\n")},
      {"2010-02-14", U8(u8"2010-02-14  庚寅年 正月初一          春节\n")},
      {"1901-02-19", U8(u8"1901-02-19  辛丑年 正月初一    雨水  春节\n")},
      {"2048-12-31", U8(u8"2048-12-31  戊辰年 冬月廿七\n")},
      // Outside the table the computed calendar answers, and says so; an uncertain day
      // says what the other choice would give.
      {"1850-06-15", U8(u8"1850-06-15  庚戌年 五月初六  (computed)\n")},
      {"2100-01-01", U8(u8"2100-01-01  己未年 冬月廿一          元旦  (computed)\n")},
      {"1800-01-01", U8(u8"1800-01-01  己未年 腊月初七          元旦  (computed)\n")},
      {"2400-12-31", U8(u8"2400-12-31  庚申年 冬月十六  (computed)\n")},
      // A term on a computed day, and the new moon 26 s after midnight in 2057.
      {"2300-12-22", U8(u8"2300-12-22  庚辰年 冬月十一    冬至  (computed)\n")},
      {"2057-09-29",
       U8(u8"2057-09-29  丁丑年 九月初一  (computed)  (uncertain: this month may begin on "
          u8"2057-09-28 instead of 2057-09-29)\n")},
      {"2057-09-28",
       U8(u8"2057-09-28  丁丑年 八月三十          孔子诞辰  (computed)  "
          u8"(uncertain: the next month may begin on this day instead of 2057-09-29)\n")},
      // The table's day, its 冬至 one second after midnight.
      {"1951-12-23",
       U8(u8"1951-12-23  辛卯年 冬月廿五    冬至  (uncertain: 冬至 may fall on 1951-12-22)\n")},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl({"lunar", c.day});
    EXPECT_EQ(run.status, 0) << c.day;
    EXPECT_EQ(run.out, c.line);
  }
  EXPECT_EQ(RunWnl({"lunar", "--today", "2023-03-22"}).out, U8(u8"2023-03-22  癸卯年 闰二月初一\n"));
}

TEST(Lunar, DayOutsideTheSpanHasNoAnswer) {
  for (const std::string day : {"1799-12-31", "2401-01-01", "0100-01-01", "9999-12-31"}) {
    const Outcome run = RunWnl({"lunar", day});
    EXPECT_EQ(run.status, 1) << day;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "wnl: " + day +
                           " has no lunar date: the lunar calendar runs from 1800-01-01 to "
                           "2400-12-31\n");
  }
}

TEST(Lunar, RangeInWordsAcrossTheTablesFirstDay) {
  const Outcome run = RunWnl({"lunar", "1901-02-17", "1901-02-20"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, U8(u8"1901-02-17  庚子年 腊月廿九  (computed)\n"
                        u8"1901-02-18  庚子年 腊月三十  (computed)\n"
                        u8"1901-02-19  辛丑年 正月初一    雨水  春节\n"
                        u8"1901-02-20  辛丑年 正月初二          春节\n"));
}

TEST(Lunar, TsvAtTheEdgesOfTheSpan) {
  const Outcome start = RunWnl({"lunar", "--tsv", "1901-02-18", "1901-02-20"});
  EXPECT_EQ(start.status, 0);
  EXPECT_EQ(start.out, "1901-02-18\t1900\t12\t30\t0\n1901-02-19\t1901\t1\t1\t0\n1901-02-20\t1901\t1\t2\t0\n");

  const Outcome end = RunWnl({"--tsv", "lunar", "2048-12-30", "2049-01-01"});
  EXPECT_EQ(end.status, 2) << "--tsv belongs to the command";
  const Outcome end_ok = RunWnl({"lunar", "2048-12-30", "2049-01-01", "--tsv"});
  EXPECT_EQ(end_ok.status, 0);
  EXPECT_EQ(end_ok.out, "2048-12-30\t2048\t11\t26\t0\n2048-12-31\t2048\t11\t27\t0\n2049-01-01\t2048\t11\t28\t0\n");

  const Outcome leap = RunWnl({"lunar", "--tsv", "2023-03-21", "2023-03-22"});
  EXPECT_EQ(leap.out, "2023-03-21\t2023\t2\t30\t0\n2023-03-22\t2023\t2\t1\t1\n");
  EXPECT_EQ(RunWnl({"lunar", "--tsv", "1799-12-31", "1800-01-01"}).out,
            "1799-12-31\tnone\n1800-01-01\t1799\t12\t7\t0\n");
  EXPECT_EQ(RunWnl({"lunar", "--tsv", "2400-12-31", "2401-01-01"}).out,
            "2400-12-31\t2400\t11\t16\t0\n2401-01-01\tnone\n");
}

// Every form the window's date boxes read names the same day, full-width digits too.
TEST(Lunar, DaysAsPeopleWriteThem) {
  const std::string line = U8(u8"2023-01-05  壬寅年 腊月十四    小寒\n");
  for (const std::string& day : std::vector<std::string>{"2023-01-05", "2023-1-5", "2023/01/05", "2023/1/5", "2023.1.5", "20230105",
        U8(u8"2023年1月5日"), U8(u8"2023年01月05"), U8(u8"２０２３－０１－０５"),
        U8(u8"２０２３年１月５日")}) {
    const Outcome run = RunWnl({"lunar", day});
    EXPECT_EQ(run.status, 0) << day;
    EXPECT_EQ(run.out, line) << day;
    EXPECT_EQ(run.err, "") << day;
  }
  const Outcome range = RunWnl({"lunar", "2023/1/4", U8(u8"2023年1月5日"), "--tsv"});
  EXPECT_EQ(range.out, "2023-01-04\t2022\t12\t13\t0\n2023-01-05\t2022\t12\t14\t0\n");
  EXPECT_EQ(RunWnl({"lunar", "--today", "20230105"}).out, line);
}

// A day that does not exist or lies outside the span has no answer (1); a text that is
// no day is a usage error (2). A message quotes at most 40 characters of the argument.
TEST(Lunar, EachBadDayHasItsStatusAndMessage) {
  const std::string kNotADate =
      U8(u8" is not a date; write one as 2023-01-05, 2023/1/5, 2023年1月5日 or 20230105\n");
  const std::string kSpan =
      " lies outside the span: the dates run from 0100-01-01 to 9999-12-31\n";
  const std::string huge_year(100000, '1');
  const std::string forty_ones(40, '1');
  const struct {
    std::vector<std::string> arguments;
    int status;
    std::string err;
  } cases[] = {
      {{"lunar", "2023-02-30"}, 1, "wnl: DATE: \"2023-02-30\": no such date\n"},
      {{"lunar", "2023-02-29"}, 1, "wnl: DATE: \"2023-02-29\": no such date\n"},
      {{"lunar", "2023-13-01"}, 1, "wnl: DATE: \"2023-13-01\": no such date\n"},
      {{"lunar", "20230230"}, 1, "wnl: DATE: \"20230230\": no such date\n"},
      {{"lunar", "2023-01-01", "2023-04-31"}, 1, "wnl: TO: \"2023-04-31\": no such date\n"},
      {{"lunar", "--today", "2022-13-01"}, 1, "wnl: --today: \"2022-13-01\": no such date\n"},
      {{"lunar", "0099-12-31"}, 1, "wnl: DATE: \"0099-12-31\"" + kSpan},
      {{"lunar", "10000-01-01"}, 1, "wnl: DATE: \"10000-01-01\"" + kSpan},
      {{"lunar", huge_year + "-01-01"}, 1, "wnl: DATE: \"" + forty_ones + U8(u8"…\"") + kSpan},
      {{"lunar", "2023-1-"}, 2, "wnl: DATE: \"2023-1-\"" + kNotADate},
      {{"lunar", "2023-01-05 12:00"}, 2, "wnl: DATE: \"2023-01-05 12:00\"" + kNotADate},
      {{"lunar", "2023015"}, 2, "wnl: DATE: \"2023015\"" + kNotADate},
      // The window would read these five digits as 0202-3-01 05:00, not as 2023-01-05.
      {{"lunar", "02023-01-05"}, 2, "wnl: DATE: \"02023-01-05\"" + kNotADate},
      {{"lunar", "--", "-2023-01-05"}, 2, "wnl: DATE: \"-2023-01-05\"" + kNotADate},
      {{"lunar", "2023-01-05", std::string(100000, 'x')}, 2,
       "wnl: TO: \"" + std::string(40, 'x') + U8(u8"…\"") + kNotADate},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl(c.arguments);
    EXPECT_EQ(run.status, c.status) << c.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, c.err);
  }
}

// One object a day, in an array, each on a line of its own.
TEST(Lunar, JsonHoldsEverythingTheCalendarKnowsOfADay) {
  const Outcome run = RunWnl({"lunar", "--json", "2024-02-04", "2024-02-10"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines.front(), "[");
  EXPECT_EQ(lines.back(), "]");
  const nlohmann::json days = nlohmann::json::parse(run.out);
  ASSERT_EQ(days.size(), 7u);

  EXPECT_EQ(days[0], nlohmann::json::parse(U8(u8R"({
      "date": "2024-02-04", "weekday": 0, "weekday_name": "星期日",
      "lunar": {"year": 2023, "month": 12, "day": 25, "leap": false,
                "year_name": "癸卯", "month_name": "腊月", "day_name": "廿五"},
      "stem_branch": {"year": "癸卯", "month": "丙寅", "day": "戊戌"},
      "zodiac": "兔",
      "term": {"name": "立春", "moment": "2024-02-04T16:27:08+08:00"},
      "festival": null, "festivals": [], "source": "table", "uncertain": null})")));
  // 除夕 is a festival of the day, though the month view shows no festival on it.
  EXPECT_EQ(days[5]["festival"], nullptr);
  EXPECT_EQ(days[5]["festivals"], nlohmann::json::parse(U8(u8R"([{"name": "除夕", "category": 3}])")));
  EXPECT_EQ(days[6]["lunar"]["month_name"], U8(u8"正月"));
  EXPECT_EQ(days[6]["stem_branch"]["year"], U8(u8"甲辰"));
  EXPECT_EQ(days[6]["zodiac"], U8(u8"龙"));
  EXPECT_EQ(days[6]["festival"], U8(u8"春节"));

  // Two rules on one day; a leap month; a day outside the lunar calendar.
  const nlohmann::json may = nlohmann::json::parse(RunWnl({"lunar", "--json", "2024-05-12"}).out);
  EXPECT_EQ(may[0]["festival"], U8(u8"国际护士节"));
  EXPECT_EQ(may[0]["festivals"], nlohmann::json::parse(U8(
      u8R"([{"name": "国际护士节", "category": 2}, {"name": "母亲节", "category": 2}])")));
  const nlohmann::json leap = nlohmann::json::parse(RunWnl({"lunar", "--json", "2023-03-22"}).out);
  EXPECT_EQ(leap[0]["lunar"]["leap"], true);
  EXPECT_EQ(leap[0]["lunar"]["month_name"], U8(u8"闰二月"));
  const nlohmann::json outside = nlohmann::json::parse(RunWnl({"lunar", "--json", "1949-10-01"}).out);
  EXPECT_EQ(outside[0]["stem_branch"]["day"], U8(u8"甲子"));
  const Outcome before = RunWnl({"lunar", "--json", "1799-12-31"});
  EXPECT_EQ(before.status, 0);
  const nlohmann::json none = nlohmann::json::parse(before.out);
  EXPECT_EQ(none[0]["lunar"], nullptr);
  EXPECT_EQ(none[0]["zodiac"], nullptr);
  EXPECT_EQ(none[0]["stem_branch"]["year"], nullptr);
  EXPECT_EQ(none[0]["source"], nullptr);
  EXPECT_EQ(none[0]["uncertain"], nullptr);

  EXPECT_EQ(RunWnl({"lunar", "--json", "--tsv", "2024-02-04"}).status, 2);
}

// Outside the table the computed calendar fills what it knows, festivals too, and says
// which day a moment near midnight would otherwise give.
TEST(Lunar, JsonOfComputedAndUncertainDays) {
  const Outcome run = RunWnl({"lunar", "--json", "2057-09-28", "2057-09-29"});
  ASSERT_EQ(run.status, 0) << run.err;
  const nlohmann::json days = nlohmann::json::parse(run.out);
  ASSERT_EQ(days.size(), 2u);
  EXPECT_EQ(days[1], nlohmann::json::parse(U8(u8R"({
      "date": "2057-09-29", "weekday": 6, "weekday_name": "星期六",
      "lunar": {"year": 2057, "month": 9, "day": 1, "leap": false,
                "year_name": "丁丑", "month_name": "九月", "day_name": "初一"},
      "stem_branch": {"year": "丁丑", "month": "己酉", "day": "己丑"},
      "zodiac": "牛", "term": null, "festival": null, "festivals": [],
      "source": "computed",
      "uncertain": [{"concerns": "month_start", "day": "2057-09-29",
                     "other_day": "2057-09-28"}]})")));
  EXPECT_EQ(days[0]["uncertain"], nlohmann::json::parse(R"([{"concerns": "next_month_start",
      "day": "2057-09-29", "other_day": "2057-09-28"}])"));

  // A computed term with its moment; the stem-branch month turns on the computed 节.
  const nlohmann::json term =
      nlohmann::json::parse(RunWnl({"lunar", "--json", "2300-12-22"}).out);
  EXPECT_EQ(term[0]["term"]["name"], U8(u8"冬至"));
  EXPECT_EQ(term[0]["source"], "computed");
  EXPECT_EQ(term[0]["lunar"]["month_name"], U8(u8"冬月"));
  EXPECT_FALSE(term[0]["stem_branch"]["month"].is_null());

  // The festival rules read the computed lunar date: 除夕 before a computed 正月初一, the
  // Gregorian and the lunar festivals of computed years.
  const struct {
    const char* day;
    std::vector<std::string> festivals;
  } cases[] = {
      {"1901-02-18", {U8(u8"除夕")}},
      {"2100-10-01", {U8(u8"国庆节")}},
      {"1850-02-12", {U8(u8"春节")}},
      {"2101-02-12", {U8(u8"元宵节")}},
      {"2101-01-28", {U8(u8"除夕")}},  // a computed 腊月 of 29 days
  };
  for (const auto& c : cases) {
    const nlohmann::json day = nlohmann::json::parse(RunWnl({"lunar", "--json", c.day}).out);
    EXPECT_EQ(day[0]["source"], "computed") << c.day;
    std::vector<std::string> names;
    for (const auto& festival : day[0]["festivals"]) names.push_back(festival["name"]);
    EXPECT_EQ(names, c.festivals) << c.day;
  }
}

// 54,008 days of the table, every one with a lunar date, in calendar order.
TEST(Lunar, TsvOverTheWholeSpan) {
  const Outcome run = RunWnl({"lunar", "--tsv", "1901-02-19", "2048-12-31"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 54008u);
  EXPECT_EQ(lines.front(), "1901-02-19\t1901\t1\t1\t0");
  EXPECT_EQ(lines[365 - 49], "1902-01-01\t1901\t11\t22\t0");
  EXPECT_EQ(lines.back(), "2048-12-31\t2048\t11\t27\t0");
  EXPECT_EQ(run.out.find("none"), std::string::npos);
  for (std::size_t i = 1; i < lines.size(); ++i) {
    ASSERT_LT(lines[i - 1].substr(0, 10), lines[i].substr(0, 10)) << lines[i];
  }
}

// 1800-01-01..2400-12-31: 219,511 days, every one answered.
TEST(Lunar, TsvOverTheWidenedSpan) {
  const Outcome run = RunWnl({"lunar", "--tsv", "1800-01-01", "2400-12-31"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 219511u);
  EXPECT_EQ(lines.front(), "1800-01-01\t1799\t12\t7\t0");
  EXPECT_EQ(lines.back(), "2400-12-31\t2400\t11\t16\t0");
  EXPECT_EQ(run.out.find("none"), std::string::npos);
}

}  // namespace
}  // namespace cli_test
