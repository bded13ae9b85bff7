// The committed moments of the computed calendar against the ephemeris, computed afresh:
// - every new moon and term on the same civil day, its moment within one second;
// - the accuracy of what the calendar is built on: the Sun's terms from ERFA against the
//   ephemeris's Sun, and the analytic Moon used outside the data files against the files.
#include "lunar/delta_t.h"
#include "lunar/sky_calendar.h"
#include "lunar/sky_moments.h"
#include "tools/sky/sky_moments.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

using namespace lunar;

constexpr double kDaySeconds = 86400;

// TT days from J2000.0 of a committed UT moment, through the same ΔT.
double TtOf(std::int64_t ut) {
  const double year = 2000 + static_cast<double>(ut) / kDaySeconds / 365.2425;
  return (static_cast<double>(ut) + DeltaTSeconds(year)) / kDaySeconds - 0.5;
}

TEST(SkyMomentsRegenerate, EveryNewMoonOnItsDayWithinASecond) {
  const std::vector<double> moons = sky::NewMoons();
  ASSERT_EQ(moons.size(), kSkyNewMoonCount);
  std::int64_t largest = 0;
  for (std::size_t i = 0; i < moons.size(); ++i) {
    const std::int64_t computed = sky::UtSeconds(moons[i]);
    const std::int64_t gap = std::llabs(computed - kSkyNewMoons[i]);
    EXPECT_LE(gap, 1) << "new moon " << i;
    EXPECT_EQ(SkyDayOf(computed, 0).day, SkyDayOf(kSkyNewMoons[i], 0).day) << "new moon " << i;
    if (gap > largest) largest = gap;
  }
  RecordProperty("largest_gap_seconds", static_cast<int>(largest));
}

TEST(SkyMomentsRegenerate, EveryTermOnItsDayWithinASecond) {
  std::int64_t largest = 0;
  for (int year = kFirstSkyTermYear; year <= kLastSkyTermYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const std::int64_t kept = kSkyTerms[year - kFirstSkyTermYear][term - 1];
      const std::int64_t computed = sky::UtSeconds(sky::CalendarTermMoment(year, term));
      const std::int64_t gap = std::llabs(computed - kept);
      EXPECT_LE(gap, 1) << year << " term " << term;
      EXPECT_EQ(SkyDayOf(computed, 0).day, SkyDayOf(kept, 0).day) << year << " term " << term;
      if (gap > largest) largest = gap;
    }
  }
  RecordProperty("largest_gap_seconds", static_cast<int>(largest));
}

// The committed terms, back in TT, lie within a second of the ephemeris's Sun reaching
// their angles; ERFA's Sun, the solar-term table's model, agrees with it within half a
// second up to 2200 and within 1.5 s to 2400.
TEST(SkyMomentsAccuracy, TermsWithinASecondOfTheEphemerisSunAndErfaNearIt) {
  double largest = 0, largest_erfa_early = 0, largest_erfa_late = 0;
  for (int year = kFirstSkyYear; year < kLastSkyYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const double ephemeris = sky::TermMoment(year, term, true);
      const double kept = TtOf(kSkyTerms[year - kFirstSkyTermYear][term - 1]);
      const double gap = std::fabs(kept - ephemeris) * kDaySeconds;
      EXPECT_LE(gap, 1.0) << year << " term " << term;
      largest = std::fmax(largest, gap);
      // ERFA on a sample: every fifth year is enough to follow its drift.
      if (year % 5 != 0) continue;
      const double erfa = std::fabs(sky::TermMoment(year, term, false) - ephemeris) * kDaySeconds;
      double& bucket = year < 2200 ? largest_erfa_early : largest_erfa_late;
      bucket = std::fmax(bucket, erfa);
    }
  }
  EXPECT_LE(largest_erfa_early, 0.5);
  EXPECT_LE(largest_erfa_late, 1.5);
  std::printf("largest gap of a committed term from the ephemeris's Sun: %.3f s\n", largest);
  std::printf("ERFA's Sun from the ephemeris's: %.3f s to 2199, %.3f s to 2399\n",
              largest_erfa_early, largest_erfa_late);
  RecordProperty("largest_gap_ms", static_cast<int>(largest * 1000));
}

// The committed new moons, back in TT, are conjunctions: the elongation there is no more
// than two seconds of the Moon's motion relative to the Sun.
TEST(SkyMomentsAccuracy, NewMoonsWithinTwoSecondsOfConjunction) {
  double largest = 0;
  for (std::size_t i = 0; i < kSkyNewMoonCount; ++i) {
    const double tt = TtOf(kSkyNewMoons[i]);
    if (!sky::FromDataFiles(tt)) continue;
    const double gap = std::fabs(tt - sky::NewMoonNear(tt)) * kDaySeconds;
    EXPECT_LE(gap, 2.0) << "new moon " << i;
    if (gap > largest) largest = gap;
  }
  std::printf("largest gap of a committed new moon from conjunction: %.3f s\n", largest);
  RecordProperty("largest_gap_ms", static_cast<int>(largest * 1000));
}

// Outside the data files (the end of 1799, the year 2400) the new moons come from the
// library's analytic theory. Over the last ten years of the files it must stay within the
// error the calendar allows those moments.
TEST(SkyMomentsAccuracy, AnalyticMoonWithinItsAllowedErrorNearTheEnds) {
  const double allowed = NewMoonErrorSeconds(std::int64_t{-73100} * 86400);  // 1799-11
  ASSERT_GT(allowed, NewMoonErrorSeconds(0));
  double largest = 0;
  for (std::size_t i = 0; i < kSkyNewMoonCount; ++i) {
    const double tt = TtOf(kSkyNewMoons[i]);
    const double year = 2000 + (tt + 0.5) / 365.2425;
    const bool near_end = (year >= 2390 && year < 2399.9) || (year >= 1800.1 && year < 1810);
    if (!near_end) continue;
    const double gap = std::fabs(sky::NewMoonNear(tt, true) - sky::NewMoonNear(tt)) * kDaySeconds;
    EXPECT_LE(gap, allowed) << "new moon " << i;
    if (gap > largest) largest = gap;
  }
  std::printf("largest gap of the analytic Moon's new moons from the files': %.3f s\n", largest);
  RecordProperty("largest_gap_ms", static_cast<int>(largest * 1000));
}

}  // namespace
