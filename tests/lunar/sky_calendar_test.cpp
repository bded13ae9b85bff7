// The computed calendar against the fixed tables where both answer, and on its own over
// 1800..2400.
#include "lunar/conversion.h"
#include "lunar/delta_t.h"
#include "lunar/sky_calendar.h"
#include "lunar/sky_moments.h"
#include "lunar/solar_terms.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace lunar;

std::string DayText(std::int32_t number) {
  std::int32_t y, m, d;
  CivilFromDays(number, y, m, d);
  char text[40];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
  return text;
}

// A moment as "YYYY-MM-DD hh:mm:ss" at `offset` seconds east of UTC.
std::string MomentText(std::int64_t ut, std::int32_t offset) {
  std::int64_t local = ut + offset;
  std::int64_t day = local / 86400;
  std::int64_t second = local % 86400;
  if (second < 0) {
    second += 86400;
    --day;
  }
  char text[16];
  std::snprintf(text, sizeof text, " %02d:%02d:%02d", static_cast<int>(second / 3600),
                static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
  return DayText(static_cast<std::int32_t>(day)) + text;
}

constexpr std::int32_t kUtcPlus8 = 8 * 3600;
constexpr std::int32_t kBeijingMeanTime = 27940;

// Months of 1901-02-19..2048-12-31 in which the computed calendar and the fixed table
// differ. Both lie before 1929, where the computed calendar counts days in Beijing's local
// mean time and the table, here, in UTC+8: the new moon falls minutes after midnight
// UTC+8 and so before midnight local mean time.
struct Disagreement {
  int year, month;                    // the computed month
  const char* new_moon_utc8;          // its new moon, UTC+8
  int after_utc8_midnight;            // seconds after midnight, UTC+8
  int before_mean_time_midnight;      // seconds before midnight, local mean time
  const char* computed_start;         // its first day, computed
  const char* table_start;            // the first day of the same month in the table
};

constexpr Disagreement kDisagreements[] = {
    {1906, 4, "1906-04-24 00:06:26", 386, 474, "1906-04-23", "1906-04-24"},
    {1914, 10, "1914-11-18 00:01:42", 102, 758, "1914-11-17", "1914-11-18"},
};

TEST(SkyCalendar, AgreesWithTheTableOnEveryDayButTheListedMonths) {
  std::map<std::tuple<int, int, bool>, int> differing;  // computed month -> days
  for (std::int32_t n = DaysFromCivil(1901, 2, 19); n <= DaysFromCivil(2048, 12, 31); ++n) {
    std::int32_t y, m, d;
    CivilFromDays(n, y, m, d);
    std::uint16_t ty, tm, td;
    std::uint8_t tleap;
    ASSERT_TRUE(SolarToLunar(y, m, d, ty, tm, td, tleap));
    std::int32_t sy, sm, sd;
    bool sleap;
    ASSERT_TRUE(SkySolarToLunar(y, m, d, sy, sm, sd, sleap)) << DayText(n);
    if (sy != ty || sm != tm || sd != td || sleap != (tleap != 0)) {
      ++differing[{sy, sm, sleap}];
    }
  }

  ASSERT_EQ(differing.size(), std::size(kDisagreements));
  for (const Disagreement& listed : kDisagreements) {
    SCOPED_TRACE(std::to_string(listed.year) + "-" + std::to_string(listed.month));
    SkyMonth month;
    ASSERT_TRUE(SkyFindMonth(listed.year, listed.month, false, month));
    // Every day of it: the table's month starts a day later and its day numbers lag by one.
    EXPECT_EQ((differing[{listed.year, listed.month, false}]), month.days);
    EXPECT_EQ(MomentText(month.new_moon, kUtcPlus8), listed.new_moon_utc8);
    const std::int64_t utc8 = month.new_moon + kUtcPlus8;
    EXPECT_EQ((utc8 % 86400 + 86400) % 86400, listed.after_utc8_midnight);
    const std::int64_t mean = month.new_moon + kBeijingMeanTime;
    EXPECT_EQ(86400 - (mean % 86400 + 86400) % 86400, listed.before_mean_time_midnight);
    EXPECT_EQ(DayText(month.start.day), listed.computed_start);
    std::uint16_t y, m, d;
    const std::string table_start = listed.table_start;
    ASSERT_TRUE(LunarToSolar(listed.year, listed.month, 1, 0, y, m, d));
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", y, m, d);
    EXPECT_EQ(text, table_start);
  }
}

// The leap entries of 2050..2100 and the month lengths of 2050 that the fixed table stores
// but never reads.
TEST(SkyCalendar, ReproducesTheTablesLeapEntriesOf2050To2100) {
  const std::map<int, int> table_leaps = {
      {2050, 3}, {2052, 8}, {2055, 6}, {2058, 4}, {2061, 3}, {2063, 7}, {2066, 5},
      {2069, 4}, {2071, 8}, {2074, 6}, {2077, 4}, {2080, 3}, {2082, 7}, {2085, 5},
      {2088, 4}, {2090, 8}, {2093, 6}, {2096, 4}, {2099, 2}};
  for (int year = 2050; year <= 2100; ++year) {
    int leap = 0;
    for (int month = 1; month <= 12; ++month) {
      SkyMonth found;
      if (SkyFindMonth(year, month, true, found)) {
        EXPECT_EQ(leap, 0) << year << " has two leap months";
        leap = month;
      }
    }
    const auto it = table_leaps.find(year);
    EXPECT_EQ(leap, it == table_leaps.end() ? 0 : it->second) << year;
  }

  // Word 0x55B0 with the leap month after the third: its bits from 15 down, month by month.
  const std::uint16_t word = 0x55B0;
  int bit = 15;
  for (int month = 1; month <= 12; ++month) {
    for (const bool leap : {false, true}) {
      if (leap && month != 3) continue;
      SkyMonth found;
      ASSERT_TRUE(SkyFindMonth(2050, month, leap, found));
      EXPECT_EQ(found.days, (word >> bit) & 1 ? 30 : 29) << "2050 month " << month << leap;
      --bit;
    }
  }
}

// The civil day of a term's moment in UTC+8, the fixed table's own clock.
std::int32_t Utc8Day(std::int64_t ut) {
  const std::int64_t local = ut + kUtcPlus8;
  return static_cast<std::int32_t>((local - (local % 86400 + 86400) % 86400) / 86400);
}

TEST(SkyCalendar, TermDaysAgreeWithTheTableAndItsSampleRowsWithinAMinute) {
  for (int year = 1901; year <= 2048; ++year) {
    for (int term = 1; term <= 24; ++term) {
      std::int64_t ut;
      SkyDay day;
      ASSERT_TRUE(SkyTerm(year, term, ut, day));
      std::int32_t y, m, d;
      CivilFromDays(Utc8Day(ut), y, m, d);
      EXPECT_EQ(SolarTermOn(y, m, d), term) << year << " term " << term;
    }
  }
  for (const int year : {1880, 1901, 2000, 2047, 2079}) {
    for (int term = 1; term <= 24; ++term) {
      const TermMoment& kept = kSolarTermTable[year - kFirstTermYear][term - 1];
      const std::int64_t table = std::int64_t{DaysFromCivil(year, kept.month, kept.day)} * 86400 +
                                 (kept.hour * 60 + kept.minute) * 60 + kept.second - kUtcPlus8;
      std::int64_t ut;
      SkyDay day;
      ASSERT_TRUE(SkyTerm(year, term, ut, day));
      EXPECT_LE(std::llabs(ut - table), 60) << year << " term " << term;
    }
  }
}

// Every uncertain month start and term day before 2200, found by the margins alone; past
// 2200 the growing ΔT uncertainty makes them common.
TEST(SkyCalendar, FindsTheUncertainDaysByTheirMargins) {
  struct Uncertain {
    int year, number;  // lunar year and month, or Gregorian year and term
    bool term;
    const char* day;
    const char* other_day;
  };
  const std::vector<Uncertain> expected = {
      {2057, 9, false, "2057-09-29", "2057-09-28"},  {2097, 7, false, "2097-08-08", "2097-08-07"},
      {2115, 2, false, "2115-02-24", "2115-02-25"},  {2116, 4, false, "2116-05-12", "2116-05-13"},
      {2133, 9, false, "2133-09-29", "2133-09-28"},  {2165, 11, false, "2165-12-03", "2165-12-04"},
      {2172, 9, false, "2172-10-17", "2172-10-18"},  {1951, 24, true, "1951-12-23", "1951-12-22"},
      {2084, 6, true, "2084-03-20", "2084-03-19"},   {2142, 17, true, "2142-09-07", "2142-09-08"},
      {2155, 20, true, "2155-10-23", "2155-10-24"},  {2157, 24, true, "2157-12-21", "2157-12-22"},
      {2183, 6, true, "2183-03-20", "2183-03-21"},   {2186, 3, true, "2186-02-04", "2186-02-03"},
      {2191, 14, true, "2191-07-23", "2191-07-22"},  {2199, 7, true, "2199-04-05", "2199-04-04"},
  };
  std::vector<std::string> found, wanted;
  for (const Uncertain& u : expected) {
    wanted.push_back(std::to_string(u.year) + (u.term ? " term " : " month ") +
                     std::to_string(u.number) + " " + u.day + " or " + u.other_day);
  }
  int late = 0;
  for (int year = kFirstSkyYear - 1; year <= kLastSkyYear; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (const bool leap : {false, true}) {
        SkyMonth m;
        if (!SkyFindMonth(year, month, leap, m) || !m.start.uncertain) continue;
        if (year >= 2200) {
          ++late;
          continue;
        }
        found.push_back(std::to_string(year) + " month " + std::to_string(month) + " " +
                        DayText(m.start.day) + " or " + DayText(m.start.other_day));
      }
    }
  }
  for (int year = kFirstSkyYear; year <= kLastSkyYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      std::int64_t ut;
      SkyDay d;
      ASSERT_TRUE(SkyTerm(year, term, ut, d));
      if (!d.uncertain) continue;
      if (year >= 2200) {
        ++late;
        continue;
      }
      found.push_back(std::to_string(year) + " term " + std::to_string(term) + " " +
                      DayText(d.day) + " or " + DayText(d.other_day));
    }
  }
  EXPECT_EQ(found, wanted);
  EXPECT_GT(late, 50);  // the last two centuries, with ΔT uncertain by minutes
}

TEST(SkyCalendar, MarginIsTheDistanceToTheNearerMidnight) {
  // 2057-09-29 00:00:26 UTC+8 and a moment 26 s before midnight: same margin, other sides.
  const std::int64_t midnight = std::int64_t{DaysFromCivil(2057, 9, 29)} * 86400 - kUtcPlus8;
  const SkyDay after = SkyDayOf(midnight + 26, 2);
  const SkyDay before = SkyDayOf(midnight - 26, 2);
  EXPECT_EQ(DayText(after.day), "2057-09-29");
  EXPECT_EQ(DayText(after.other_day), "2057-09-28");
  EXPECT_EQ(DayText(before.day), "2057-09-28");
  EXPECT_EQ(DayText(before.other_day), "2057-09-29");
  EXPECT_EQ(after.margin, 26);
  EXPECT_EQ(before.margin, 26);
  EXPECT_TRUE(after.uncertain);
  EXPECT_FALSE(SkyDayOf(midnight + 3600, 2).uncertain);
  // Before 1929 the day turns at midnight of Beijing's local mean time.
  const std::int64_t lmt_midnight =
      std::int64_t{DaysFromCivil(1914, 11, 18)} * 86400 - kBeijingMeanTime;
  EXPECT_EQ(DayText(SkyDayOf(lmt_midnight - 1, 2).day), "1914-11-17");
  EXPECT_EQ(DayText(SkyDayOf(lmt_midnight, 2).day), "1914-11-18");
}

// Every day of the span converts to a lunar date and back, consecutive days give
// consecutive lunar dates, and every month and year has a possible length.
TEST(SkyCalendar, RoundTripsAndStructureOverTheWholeSpan) {
  std::int32_t prev_year = 0, prev_month = 0, prev_day = 0;
  bool prev_leap = false;
  int months_in_year = 0;
  bool whole_year = false;  // the span starts in the middle of lunar 1799
  for (std::int32_t n = DaysFromCivil(kFirstSkyYear, 1, 1); n <= DaysFromCivil(kLastSkyYear, 12, 31);
       ++n) {
    std::int32_t y, m, d, ly, lm, ld;
    bool leap;
    CivilFromDays(n, y, m, d);
    ASSERT_TRUE(SkySolarToLunar(y, m, d, ly, lm, ld, leap)) << DayText(n);
    std::int32_t by, bm, bd;
    ASSERT_TRUE(SkyLunarToSolar(ly, lm, ld, leap, by, bm, bd)) << DayText(n);
    ASSERT_EQ(DaysFromCivil(by, bm, bd), n) << DayText(n);
    if (prev_year != 0) {
      if (ld == prev_day + 1) {
        ASSERT_TRUE(ly == prev_year && lm == prev_month && leap == prev_leap) << DayText(n);
      } else {
        ASSERT_EQ(ld, 1) << DayText(n);
        ASSERT_TRUE(prev_day == 29 || prev_day == 30) << DayText(n);
        if (leap) {
          ASSERT_TRUE(lm == prev_month && !prev_leap) << DayText(n);
        } else if (lm == 1) {
          ASSERT_EQ(prev_month, 12) << DayText(n);
          ASSERT_EQ(ly, prev_year + 1) << DayText(n);
          if (whole_year) {
            ASSERT_TRUE(months_in_year == 12 || months_in_year == 13) << ly - 1;
          }
          whole_year = true;
          months_in_year = 0;
        } else {
          ASSERT_TRUE(lm == prev_month + 1 && ly == prev_year) << DayText(n);
        }
      }
    }
    if (ld == 1) ++months_in_year;
    prev_year = ly;
    prev_month = lm;
    prev_day = ld;
    prev_leap = leap;
  }
}

TEST(SkyCalendar, RefusesWhatItDoesNotHave) {
  std::int32_t a, b, c;
  bool leap;
  struct Solar {
    int year, month, day;
  };
  for (const Solar& s : std::vector<Solar>{{1799, 12, 31}, {2401, 1, 1}, {2001, 2, 29},
                                           {2000, 13, 1}, {2000, 0, 1}, {2000, 1, 0},
                                           {2000, 4, 31}}) {
    EXPECT_FALSE(SkySolarToLunar(s.year, s.month, s.day, a, b, c, leap))
        << s.year << "-" << s.month << "-" << s.day;
  }
  struct Lunar {
    int year, month, day;
    bool leap;
  };
  for (const Lunar& l : std::vector<Lunar>{{1850, 3, 1, true},    // 1850 has no leap third month
                                           {2100, 13, 1, false},  // no such month
                                           {2100, 1, 0, false},   // no such day
                                           {2401, 1, 1, false},   // after the span
                                           {1799, 1, 1, false}}) {
    EXPECT_FALSE(SkyLunarToSolar(l.year, l.month, l.day, l.leap, a, b, c))
        << l.year << "-" << l.month << "-" << l.day;
  }
  // The 30th day exists only in long months.
  SkyMonth m;
  ASSERT_TRUE(SkyFindMonth(2100, 1, false, m));
  EXPECT_EQ(SkyLunarToSolar(2100, 1, 30, false, a, b, c), m.days == 30);
  EXPECT_FALSE(SkyLunarToSolar(2100, 1, 31, false, a, b, c));
}

TEST(DeltaT, JoinsItsPiecesWithoutAStepAndGrowsMoreUncertainAfterTheLastMeasurement) {
  for (const double join : {1810.0, 1860.0, 1880.0, 2025.0}) {
    EXPECT_NEAR(DeltaTSeconds(join - 1e-6), DeltaTSeconds(join + 1e-6), 0.01) << join;
  }
  EXPECT_NEAR(DeltaTSeconds(2025), 69.14, 0.01);
  double previous = DeltaTUncertaintySeconds(2025);
  for (int year = 2030; year <= 2400; year += 5) {
    EXPECT_GT(DeltaTUncertaintySeconds(year), previous) << year;
    previous = DeltaTUncertaintySeconds(year);
  }
}

}  // namespace
