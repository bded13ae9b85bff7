// New moons and solar terms of 1800..2400 from the ephemeris: the moments behind the
// computed calendar. Times are Terrestrial Time as days from J2000.0 (2000-01-01 12:00
// TT), which a double holds to well under a millisecond.
#pragma once

#include <cstdint>
#include <vector>

namespace sky {

// The first and last Gregorian years whose terms are computed, and the window of new
// moons: one year of margin on either side of 1800..2400, so that the lunar months of
// the first and last days can be numbered.
inline constexpr int kFirstYear = 1799;
inline constexpr int kLastYear = 2401;

// Every geocentric conjunction of the Moon and the Sun in apparent ecliptic longitude of
// date, from 1799-10-01 to 2402-02-01, in TT.
std::vector<double> NewMoons();

// The conjunction nearest `guess` (within about a week), from the data files where they
// reach or, with `analytic`, from the library's analytic theory everywhere.
double NewMoonNear(double guess, bool analytic = false);

// The moment the Sun's apparent longitude reaches 285° + 15° × (term − 1) (term 1 = 小寒
// … 24 = 冬至) in the Gregorian `year`, in TT: from ERFA's Sun, or from the ephemeris's
// Sun with `ephemeris_sun`.
double TermMoment(int year, int term, bool ephemeris_sun);

// The term as the calendar takes it: from the same Sun as the new moons, the
// ephemeris's, in the years its data files cover (1800..2399); from ERFA's in the years
// of margin outside them. (ERFA's Sun, the model of the solar-term table, agrees with
// the ephemeris's within half a second up to 2200, but drifts to 1.3 s by 2400.)
double CalendarTermMoment(int year, int term);

// The Moon's apparent longitude minus the Sun's, wrapped to −180°..180°, in degrees, both
// from the ephemeris.
double Elongation(double tt);

// Whether the ephemeris's data files cover that moment; outside them the library's own
// analytic theory answers.
bool FromDataFiles(double tt);

// Seconds of UT since 2000-01-01 00:00 UT, rounded, through lunar::DeltaTSeconds.
std::int64_t UtSeconds(double tt);

}  // namespace sky
