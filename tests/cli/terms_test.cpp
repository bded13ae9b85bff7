// wnl terms: the 24 moments of a year from the stored table, or computed outside its
// years, in words and as TSV, and the years neither holds.
#include <gtest/gtest.h>

#include <cstdio>

#include "lunar/solar_terms.h"
#include "wnl_process.h"

namespace cli_test {
namespace {

// "MM-DD HH:MM:SS" of term k as the table stores it.
std::string Moment(int year, int k) {
  const lunar::TermMoment& m = lunar::kSolarTermTable[year - lunar::kFirstTermYear][k - 1];
  char text[32];
  std::snprintf(text, sizeof text, "%02d-%02d %02d:%02d:%02d", m.month, m.day, m.hour, m.minute,
                m.second);
  return text;
}

TEST(Terms, TsvInTermOrderFromTheTable) {
  for (const int year : {1880, 2023, 2079}) {
    const Outcome run = RunWnl({"terms", "--tsv", std::to_string(year)});
    ASSERT_EQ(run.status, 0) << year;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[0], U8(u8"1\t小寒\t") + Moment(year, 1));
    EXPECT_EQ(lines[2], U8(u8"3\t立春\t") + Moment(year, 3));
    EXPECT_EQ(lines[23], U8(u8"24\t冬至\t") + Moment(year, 24));
  }
}

TEST(Terms, InWordsWithTheYear) {
  const Outcome run = RunWnl({"terms", "2023"});
  ASSERT_EQ(run.status, 0);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], U8(u8" 1  小寒  2023-") + Moment(2023, 1) + " +08:00");
  EXPECT_EQ(lines[23], U8(u8"24  冬至  2023-") + Moment(2023, 24) + " +08:00");
  EXPECT_EQ(RunWnl({"terms", "--today", "2023-07-01"}).out, run.out);
}

// Outside the table's years the computed terms answer: in words at the civil time that
// decides their day (Beijing mean time before 1929), as TSV in UTC+8 like the table.
TEST(Terms, ComputedOutsideTheTable) {
  const struct {
    std::vector<std::string> arguments;
    std::size_t line;
    std::string text;
  } cases[] = {
      {{"terms", "2300"}, 0, U8(u8" 1  小寒  2300-01-06 04:44:57 +08:00  (computed)")},
      {{"terms", "2300"}, 23, U8(u8"24  冬至  2300-12-22 16:58:51 +08:00  (computed)")},
      {{"terms", "1850"}, 0, U8(u8" 1  小寒  1850-01-05 22:43:56 +07:45:40  (computed)")},
      {{"terms", "--tsv", "1850"}, 0, U8(u8"1\t小寒\t01-05 22:58:16")},
      {{"terms", "--tsv", "2300"}, 23, U8(u8"24\t冬至\t12-22 16:58:51")},
      {{"terms", "2386"}, 16,
       U8(u8"17  白露  2386-09-08 00:01:50 +08:00  (computed)  (uncertain: 白露 may fall on "
          u8"2386-09-07)")},
  };
  for (const auto& c : cases) {
    const Outcome run = RunWnl(c.arguments);
    ASSERT_EQ(run.status, 0) << c.text;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 24u);
    EXPECT_EQ(lines[c.line], c.text);
  }
}

TEST(Terms, YearsOutsideTheSpanPrintNothing) {
  const std::string huge(100000, '9');
  for (const std::string& year : std::vector<std::string>{"1799", "2401", "-5", huge}) {
    for (const bool tsv : {false, true}) {
      const Outcome run = tsv ? RunWnl({"terms", "--tsv", "--", year}) : RunWnl({"terms", "--", year});
      EXPECT_EQ(run.status, 1) << year.substr(0, 40);
      EXPECT_EQ(run.out, "");
      const std::string quoted = year.size() > 40 ? year.substr(0, 40) + U8(u8"…") : year;
      EXPECT_EQ(run.err, "wnl: YEAR \"" + quoted +
                             "\" lies outside the span: the solar terms are known for the years "
                             "1800 to 2400\n");
    }
  }
}

}  // namespace
}  // namespace cli_test
