// wnl solar: a lunar date's Gregorian day, dates that do not exist, and the TSV filter
// over standard input, malformed lines included.
#include <gtest/gtest.h>

#include "wnl_process.h"

namespace cli_test {
namespace {

TEST(Solar, GregorianDayOfALunarDate) {
  const struct {
    std::vector<std::string> arguments;
    std::string line;
  } cases[] = {
      {{"solar", "2023", "2", "1", "--leap"}, U8(u8"2023-03-22  癸卯年 闰二月初一\n")},
      {{"solar", "--leap", "2023", "2", "1"}, U8(u8"2023-03-22  癸卯年 闰二月初一\n")},
      {{"solar", "2023", "2", "1"}, U8(u8"2023-02-20  癸卯年 二月初一\n")},
      {{"solar", "1901", "1", "1"}, U8(u8"1901-02-19  辛丑年 正月初一    雨水  春节\n")},
      {{"solar", "2048", "11", "27"}, U8(u8"2048-12-31  戊辰年 冬月廿七\n")},
      {{"solar", "2022", "12", "1"}, U8(u8"2022-12-23  壬寅年 腊月初一\n")},
      // Past the table's last day the computed calendar goes on.
      {{"solar", "2048", "11", "28"}, U8(u8"2049-01-01  戊辰年 冬月廿八          元旦  (computed)\n")},
      {{"solar", "2300", "1", "1"}, U8(u8"2300-01-22  庚辰年 正月初一          春节  (computed)\n")},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl(c.arguments);
    EXPECT_EQ(run.status, 0) << c.line;
    EXPECT_EQ(run.out, c.line);
  }
}

// A leap flag on a month without a leap month would be dropped by the search, and wide
// numbers would wrap round to other years: neither is the date asked for. Dates of the
// lunar years the calendar does not reach lie outside its span, and say so.
TEST(Solar, DateThatDoesNotExistOrLiesOutsideTheSpan) {
  const std::string kSpan = "lies outside the span: the lunar calendar runs from 1800-01-01 to 2400-12-31";
  const std::string huge(100000, '9');
  const struct {
    std::vector<std::string> arguments;
    std::string message;
  } cases[] = {
      {{"solar", "2022", "2", "1", "--leap"}, "no such lunar date: year 2022, leap month 2, day 1"},
      {{"solar", "2023", "2", "30", "--leap"}, "no such lunar date: year 2023, leap month 2, day 30"},
      {{"solar", "2023", "2", "31"}, "no such lunar date: year 2023, month 2, day 31"},
      {{"solar", "2023", "13", "1"}, "no such lunar date: year 2023, month 13, day 1"},
      {{"solar", "2023", "99999999999999999999", "1"},
       "no such lunar date: year 2023, month 99999999999999999999, day 1"},
      {{"solar", "1850", "3", "1", "--leap"}, "no such lunar date: year 1850, leap month 3, day 1"},
      {{"solar", "1798", "12", "1"}, "YEAR \"1798\" " + kSpan},
      {{"solar", "2401", "1", "1"}, "YEAR \"2401\" " + kSpan},
      {{"solar", "67437", "1", "1"}, "YEAR \"67437\" " + kSpan},
      {{"solar", "--", "-1", "1", "1"}, "YEAR \"-1\" " + kSpan},
      {{"solar", huge, "1", "1"}, "YEAR \"" + huge.substr(0, 40) + U8(u8"…\" ") + kSpan},
      // Lunar dates of the span's first and last years, but outside its days.
      {{"solar", "1799", "12", "6"}, "lunar year 1799, month 12, day 6 " + kSpan},
      {{"solar", "2400", "11", "17"}, "lunar year 2400, month 11, day 17 " + kSpan},
      {{"solar", "2400", "12", "1"}, "lunar year 2400, month 12, day 1 " + kSpan},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl(c.arguments);
    EXPECT_EQ(run.status, 1) << c.message;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "wnl: " + c.message + "\n");
  }
}

TEST(Solar, TsvAnswersEveryLine) {
  constexpr char kInput[] =
      "2023 2 1 1\n"
      "2023 2 1 0\n"
      "\t2023\t2\t30\t0  \r\n"
      "2023 2 30 1\n"
      "2048 11 27 0\n"
      "2048 11 28 0\n"
      "1901 1 1 0\n"
      "1900 1 1 0\n"
      "2022 2 1 1\n"       // no leap month: the search drops the flag
      "2023 2 1 2\n"       // LEAP is 0 or 1
      "67437 1 1 0\n"      // wider than the library's 16 bits
      "99999999999999999999 1 1 0\n"
      "2023 2 1\n"
      "2023 2 1 0 0\n"
      "2023 2 1.5 0\n"
      "\n"
      "\xFF\xFE\x00\x01 garbage\n"
      "2023 1 1 0";  // the last line without its line feed
  const std::string input(kInput, sizeof kInput - 1);
  const Outcome run = RunWnl({"solar", "--tsv", "-"}, input);
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "2023-03-22\n2023-02-20\n2023-03-21\nnone\n2048-12-31\n2049-01-01\n1901-02-19\n"
            "1900-01-31\n"
            "2022-03-03\nnone\nnone\nnone\nnone\nnone\nnone\nnone\nnone\n2023-01-22\n");
}

// Every day of 1800..2400 through lunar --tsv and back through solar --tsv: the table's
// days and the computed ones, both ways.
TEST(Solar, RoundTripOverTheWidenedSpan) {
  const Outcome lunar = RunWnl({"lunar", "--tsv", "1800-01-01", "2400-12-31"});
  ASSERT_EQ(lunar.status, 0);
  std::string dates, lunar_dates;
  for (const std::string& line : Lines(lunar.out)) {
    const std::size_t tab = line.find('\t');
    dates += line.substr(0, tab) + "\n";
    lunar_dates += line.substr(tab + 1) + "\n";
  }
  const Outcome solar = RunWnl({"solar", "--tsv", "-"}, lunar_dates);
  ASSERT_EQ(solar.status, 0);
  EXPECT_TRUE(solar.out == dates) << "the first difference: "
                                  << solar.out.substr(0, solar.out.find_first_of('\n', 0));
}

TEST(Solar, TsvWithoutInputPrintsNothing) {
  const Outcome run = RunWnl({"solar", "--tsv", "-"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace cli_test
