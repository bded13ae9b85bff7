// wnl lunar: one day in words, a range, and the exact TSV over the whole lunar span: the
// fixed table's days as they were, the computed calendar's days around them.
#include <gtest/gtest.h>

#include "wnl_process.h"

namespace cli_test {
namespace {

TEST(Lunar, OneDayInWords) {
  const struct {
    std::string day, line;
  } cases[] = {
      {"2023-03-22", U8(u8"2023-03-22  癸卯年 闰二月初一\n")},
      {"2023-03-21", U8(u8"2023-03-21  癸卯年 二月三十      春分\n")},
      {"2022-12-23", U8(u8"2022-12-23  壬寅年 十二月初一\n")},
      {"2022-06-06", U8(u8"2022-06-06  壬寅年 五月初八      芒种  全国爱眼日\n")},
      {"2010-02-14", U8(u8"2010-02-14  庚寅年 一月初一            春节\n")},
      {"1901-02-19", U8(u8"1901-02-19  辛丑年 一月初一      雨水  春节\n")},
      {"2048-12-31", U8(u8"2048-12-31  戊辰年 十一月廿七\n")},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl({"lunar", c.day});
    EXPECT_EQ(run.status, 0) << c.day;
    EXPECT_EQ(run.out, c.line);
  }
  EXPECT_EQ(RunWnl({"lunar", "--today", "2023-03-22"}).out, U8(u8"2023-03-22  癸卯年 闰二月初一\n"));
}

TEST(Lunar, ComputedDaysSaySoAndUncertainDaysSayWhatElse) {
  const struct {
    std::string day, line;
  } cases[] = {
      {"1850-06-15", U8(u8"1850-06-15  庚戌年 五月初六  (computed)\n")},
      {"2100-01-01", U8(u8"2100-01-01  己未年 十一月廿一  (computed)\n")},
      {"1800-01-01", U8(u8"1800-01-01  己未年 十二月初七  (computed)\n")},
      {"2400-12-31", U8(u8"2400-12-31  庚申年 十一月十六  (computed)\n")},
      // A term on a computed day, and the new moon 26 s after midnight in 2057.
      {"2300-12-22", U8(u8"2300-12-22  庚辰年 十一月十一    冬至  (computed)\n")},
      {"2057-09-29",
       U8(u8"2057-09-29  丁丑年 九月初一  (computed)  (uncertain: this month may begin on "
          u8"2057-09-28 instead of 2057-09-29)\n")},
      {"2057-09-28",
       U8(u8"2057-09-28  丁丑年 八月三十  (computed)  (uncertain: the next month may begin on "
          u8"this day instead of 2057-09-29)\n")},
      // The table's day, its 冬至 one second after midnight.
      {"1951-12-23",
       U8(u8"1951-12-23  辛卯年 十一月廿五    冬至  (uncertain: 冬至 may fall on 1951-12-22)\n")},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl({"lunar", c.day});
    EXPECT_EQ(run.status, 0) << c.day;
    EXPECT_EQ(run.out, c.line);
  }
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
  EXPECT_EQ(run.out, U8(u8"1901-02-17  庚子年 十二月廿九  (computed)\n"
                        u8"1901-02-18  庚子年 十二月三十  (computed)\n"
                        u8"1901-02-19  辛丑年 一月初一      雨水  春节\n"
                        u8"1901-02-20  辛丑年 一月初二            春节\n"));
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
