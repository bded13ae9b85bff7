// Dates as days since 1899-12-30, read from texts in every form a user may type.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/clock.h"
#include "runtime/dates.h"

namespace runtime {
namespace {

// Each case's text goes through ToDateValue and is checked against the value MakeDateValue builds
// from the expected fields. Fields left out of a case default to 0, so a case such as {"2022", 0}
// has year 0 and marks a text that must be rejected.
TEST(ToDateValue, ReadsTheWholeGrammar) {
  struct Case {
    const char* text;
    int year, month = 0, day = 0, hour = 0, minute = 0, second = 0;  // year 0: invalid
  };
  const Case cases[] = {
      {"20221201", 2022, 12, 1, 0, 0, 0},
      {"2022-12-01", 2022, 12, 1, 0, 0, 0},
      {"2022/12/1", 2022, 12, 1, 0, 0, 0},
      {"2022.12.1", 2022, 12, 1, 0, 0, 0},
      {"2022:12:1", 2022, 12, 1, 0, 0, 0},
      {"2022年12月1日", 2022, 12, 1, 0, 0, 0},
      {"２０２２年１２月１日", 2022, 12, 1, 0, 0, 0},
      {"2022-12-01 23:59:59", 2022, 12, 1, 23, 59, 59},
      {"2022-12-0108.30.15", 2022, 12, 1, 8, 30, 15},
      {"2022年12月1日8时5分3秒", 2022, 12, 1, 8, 5, 3},
      {"2022-12-1 8:05", 2022, 12, 1, 8, 5, 0},
      {"2024-02-29", 2024, 2, 29, 0, 0, 0},
      {"2000-02-29", 2000, 2, 29, 0, 0, 0},
      {"100-1-1", 100, 1, 1, 0, 0, 0},
      {"9999-12-31", 9999, 12, 31, 0, 0, 0},
      {"20230231", 0},          // 31 February
      {"2023-02-29", 0},
      {"1900-02-29", 0},
      {"99-12-31", 0},          // before the year 100
      {"2022-13-01", 0},
      {"2022-12-32", 0},
      {"2022-12", 0},           // a missing day counts as 0
      {"2022", 0},
      {"12345", 0},             // year 1234, month 5, no day
      {"2022-12-01 24:00", 0},
      {"2022-12-01 12:60", 0},
      {"2022-12-01x", 0},
      {"2022-12-01 12:30:45秒x", 0},
      {" 2022-12-01", 0},
      {"", 0},
      {"abc", 0},
  };
  for (const Case& c : cases) {
    const DateValue date = ToDateValue(c.text);
    if (c.year == 0) {
      EXPECT_EQ(date, kFirstDateValue) << c.text;
      continue;
    }
    // Hours, minutes and seconds are checked only through this whole-value comparison. YearOf,
    // MonthOf and DayOf check only the calendar day.
    EXPECT_EQ(date, MakeDateValue(c.year, c.month, c.day, c.hour, c.minute, c.second)) << c.text;
    EXPECT_EQ(YearOf(date), c.year) << c.text;
    EXPECT_EQ(MonthOf(date), c.month) << c.text;
    EXPECT_EQ(DayOf(date), c.day) << c.text;
  }
}

TEST(DateValue, CountsDaysFrom1899_12_30AndClampsToItsSpan) {
  EXPECT_EQ(MakeDateValue(1899, 12, 30), 0);
  EXPECT_EQ(MakeDateValue(2022, 12, 1), 44896);
  EXPECT_EQ(MakeDateValue(100, 1, 1), -657434);
  EXPECT_EQ(MakeDateValue(9999, 12, 31), 2958465);
  // Eighteen hours add 18/24 = 0.75 to the day count, so 44896 becomes 44896.75.
  EXPECT_EQ(MakeDateValue(2022, 12, 1, 18), 44896.75);
  EXPECT_EQ(ToDateValue("20230231"), -657434);
  EXPECT_EQ(YearOf(ToDateValue("20230231")), 100);

  struct Case {
    DateValue date;
    int year, month, day;
  };
  // A fraction picks the day by flooring, not by truncating. For -1.25 the floor is -2, which is
  // 1899-12-28, while truncating would give -1, 1899-12-29. Out-of-span values and NaN clamp to
  // the nearest end of the span.
  const Case cases[] = {
      {44896.99, 2022, 12, 1},  {-1.25, 1899, 12, 28},  {-1e12, 100, 1, 1},
      {1e12, 9999, 12, 31},     {std::nan(""), 100, 1, 1}, {2958465.9, 9999, 12, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(YearOf(c.date), c.year) << c.date;
    EXPECT_EQ(MonthOf(c.date), c.month) << c.date;
    EXPECT_EQ(DayOf(c.date), c.day) << c.date;
  }
}

// The runtime makes values itself and leaves splitting them to the lunar library: both
// count the same Gregorian calendar on every day of the span, and the weekday steps on.
TEST(DateValue, EveryDayOfTheSpanSplitsIntoTheDateItWasMadeFrom) {
  // A separate year, month and day counter walks alongside the value. Each date is probed at +0.5,
  // noon, so a fractional value must split to the same day as a whole one.
  int year = 100, month = 1, day = 1;
  for (DateValue date = kFirstDateValue; date <= kLastDateValue; ++date) {
    ASSERT_EQ(MakeDateValue(year, month, day), date) << year << "-" << month << "-" << day;
    ASSERT_EQ(YearOf(date + 0.5), year) << date;
    ASSERT_EQ(MonthOf(date + 0.5), month) << date;
    ASSERT_EQ(DayOf(date + 0.5), day) << date;
    if (date < kLastDateValue) {
      // WeekdayOf runs from 1 to 7, so w % 7 + 1 wraps 7 back to 1 and leaves the rest one higher.
      ASSERT_EQ(WeekdayOf(date + 1), WeekdayOf(date) % 7 + 1) << date;
    }
    // The counter rolls over by DaysInMonth, so this walk also relies on the leap-year cases
    // tested below.
    if (++day > DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) {
        month = 1;
        ++year;
      }
    }
  }
  // The counter has rolled past 9999-12-31 into 10000-01-01, which shows that kLastDateValue is
  // the last day of 9999.
  EXPECT_EQ(year, 10000);
}

// 1 is Sunday and 7 is Saturday.
TEST(WeekdayOf, CountsFromSunday) {
  EXPECT_EQ(WeekdayOf(MakeDateValue(2022, 12, 1)), 5);  // Thursday
  EXPECT_EQ(WeekdayOf(MakeDateValue(1902, 1, 1)), 4);   // Wednesday
  EXPECT_EQ(WeekdayOf(MakeDateValue(2026, 2, 1)), 1);   // Sunday
  EXPECT_EQ(WeekdayOf(MakeDateValue(2022, 10, 1)), 7);  // Saturday
  EXPECT_EQ(WeekdayOf(MakeDateValue(1899, 12, 30)), 7);
  // Noon of the day before day 0 has the value -0.5. It still gives Friday, so negative fractions
  // keep their day.
  EXPECT_EQ(WeekdayOf(MakeDateValue(1899, 12, 29, 12)), 6);
}

// Months outside 1 to 12 and years outside 100 to 9999 give 0 days. 1900 has 28 February days,
// while 2000 and 2024 have 29.
TEST(DaysInMonth, KnowsLeapYearsAndItsRange) {
  struct Case {
    int year, month, days;
  };
  const Case cases[] = {
      {1900, 2, 28}, {2000, 2, 29}, {2024, 2, 29}, {2023, 2, 28}, {2022, 12, 31},
      {2022, 4, 30}, {2022, 13, 0}, {2022, 0, 0},  {99, 1, 0},    {10000, 1, 0},
      {100, 1, 31},  {9999, 12, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

TEST(Clock, CanBeFixedToWholeSeconds) {
  // 0.4 / 86400 is 0.4 seconds in day units. CurrentDateTime drops it and returns the whole
  // second.
  FixClock(MakeDateValue(2024, 5, 17, 13, 45, 30) + 0.4 / 86400);
  EXPECT_EQ(CurrentDateTime(), MakeDateValue(2024, 5, 17, 13, 45, 30));
  // The fixed clock is process-wide state and stays fixed until this call. Under the system clock
  // the value is still whole seconds, as the next check shows: now * 86400 must lie within 1e-3 of
  // an integer.
  UseSystemClock();
  const DateValue now = CurrentDateTime();
  EXPECT_GE(YearOf(now), 2024);
  EXPECT_NEAR(now * 86400, std::round(now * 86400), 1e-3);
}

}  // namespace
}  // namespace runtime
