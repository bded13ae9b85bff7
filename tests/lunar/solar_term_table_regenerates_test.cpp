// The committed solar-term table against the generator's astronomy, computed afresh:
// every term on the same day, its moment within one second.
#include "lunar/solar_terms.h"
#include "tools/solarterms/term_moments.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

// Seconds since midnight, so 12:30:05 gives (12 × 60 + 30) × 60 + 5 = 45005.
int SecondOfDay(int hour, int minute, int second) { return (hour * 60 + minute) * 60 + second; }

TEST(SolarTermTableRegenerates, EveryTermOnItsDayWithinASecond) {
  int largest = 0;
  for (int year = lunar::kFirstTermYear; year <= lunar::kLastTermYear; ++year) {
    for (int term = 1; term <= 24; ++term) {
      const lunar::TermMoment& kept = lunar::kSolarTermTable[year - lunar::kFirstTermYear][term - 1];
      const solarterms::CivilMoment computed = solarterms::TermBegins(year, term);
      ASSERT_EQ(computed.year, year);
      ASSERT_EQ(computed.month, kept.month) << year << " term " << term;
      ASSERT_EQ(computed.day, kept.day) << year << " term " << term;
      // Subtracting seconds of day means something only because month and day were asserted equal
      // just above. A date mismatch ends the test before this line.
      const int gap = std::abs(SecondOfDay(computed.hour, computed.minute, computed.second) -
                               SecondOfDay(kept.hour, kept.minute, kept.second));
      EXPECT_LE(gap, 1) << year << " term " << term;
      if (gap > largest) largest = gap;
    }
  }
  // The largest gap goes into the recorded test properties, so the margin under one second can be
  // read even when nothing fails.
  RecordProperty("largest_gap_seconds", largest);
}

}  // namespace
