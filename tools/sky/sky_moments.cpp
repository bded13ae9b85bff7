// The ephemeris side of the computed calendar.
//
// New moons: Newton's method on the elongation (Moon minus Sun, both apparent longitudes
// of date from the Swiss Ephemeris, which includes light-time, aberration and nutation),
// starting from the mean lunation. Solar terms: Newton's method on the ephemeris's
// apparent Sun, the same Sun as the new moons'; or a secant search on ERFA's apparent Sun,
// the model of the solar-term table, which serves to check it and answers for the years
// outside the data files.
//
// The data files sepl_18/semo_18 cover 1800-01-01..2400-01-01. The few moments outside
// them (the last months of 1799 and the year 2400) come from the library's analytic
// theory, whose error the calendar counts in those moments' margins.
#include "tools/sky/sky_moments.h"

#include "lunar/delta_t.h"
#include "lunar/solar_date.h"
#include "tools/solarterms/apparent_sun.h"

#include <erfa.h>
#include <erfam.h>
#include <swephexp.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace sky {
namespace {

constexpr double kJ2000 = 2451545.0;
// The data files' span, as days from J2000.0, a little inside their ends so that the
// light-time of the Moon and the Sun stays inside too.
constexpr double kFilesFrom = 2378497.0 - kJ2000;
constexpr double kFilesTo = 2597641.0 - kJ2000;
constexpr double kSynodicMonth = 29.530588861;
constexpr double kFirstMeanNewMoon = 5.09766;  // 2000-01-06 14:20 TT, days from J2000.0
constexpr double kTolerance = 1e-9;            // days, about 0.1 ms

void OpenEphemeris() {
  static const bool opened = [] {
    swe_set_ephe_path(const_cast<char*>(SKY_EPHEMERIS_DIR));
    return true;
  }();
  (void)opened;
}

// Apparent longitude and its rate (degrees, degrees per day) of `body` at TT, from the
// data files where they reach, else (or when asked) from the analytic theory.
void Longitude(int body, double tt, double& longitude, double& rate, bool analytic = false) {
  OpenEphemeris();
  const bool files = FromDataFiles(tt) && !analytic;
  const int wanted = (files ? SEFLG_SWIEPH : SEFLG_MOSEPH) | SEFLG_SPEED;
  double xx[6];
  char error[AS_MAXCH] = "";
  const int got = swe_calc(kJ2000 + tt, body, wanted, xx, error);
  if (got < 0 || (files && !(got & SEFLG_SWIEPH))) {
    throw std::runtime_error(std::string("ephemeris data files not found under ") +
                             SKY_EPHEMERIS_DIR + ": " + error);
  }
  longitude = xx[0];
  rate = xx[3];
}

double Wrap180(double degrees) {
  degrees = std::fmod(degrees, 360.0);
  if (degrees > 180) degrees -= 360;
  if (degrees <= -180) degrees += 360;
  return degrees;
}

double ElongationAndRate(double tt, double& rate, bool analytic = false) {
  double moon, moon_rate, sun, sun_rate;
  Longitude(SE_MOON, tt, moon, moon_rate, analytic);
  Longitude(SE_SUN, tt, sun, sun_rate, analytic);
  rate = moon_rate - sun_rate;
  return Wrap180(moon - sun);
}

}  // namespace

double NewMoonNear(double guess, bool analytic) {
  double t = guess;
  for (int i = 0; i < 30; ++i) {
    double rate;
    const double step = ElongationAndRate(t, rate, analytic) / rate;
    t -= step;
    if (std::fabs(step) < kTolerance) return t;
  }
  throw std::runtime_error("new moon search near " + std::to_string(guess) + " did not converge");
}

bool FromDataFiles(double tt) { return tt >= kFilesFrom && tt <= kFilesTo; }

double Elongation(double tt) {
  double rate;
  return ElongationAndRate(tt, rate);
}

std::vector<double> NewMoons() {
  // TT days from J2000.0 of 00:00 on the window's first and last days.
  const double from = lunar::DaysFromCivil(1799, 10, 1) - 0.5;
  const double to = lunar::DaysFromCivil(2402, 2, 1) - 0.5;
  std::vector<double> moons;
  const long first = static_cast<long>(std::floor((from - kFirstMeanNewMoon) / kSynodicMonth)) - 1;
  const long last = static_cast<long>(std::ceil((to - kFirstMeanNewMoon) / kSynodicMonth)) + 1;
  for (long k = first; k <= last; ++k) {
    const double t = NewMoonNear(kFirstMeanNewMoon + kSynodicMonth * static_cast<double>(k));
    if (t < from || t >= to) continue;
    // Lunations last 29.27..29.83 days; anything else means the search found a neighbour.
    if (!moons.empty() && (t - moons.back() < 29.2 || t - moons.back() > 29.9)) {
      throw std::runtime_error("lunation of " + std::to_string(t - moons.back()) + " days at " +
                               std::to_string(t));
    }
    moons.push_back(t);
  }
  return moons;
}

double TermMoment(int year, int term, bool ephemeris_sun) {
  const double target = std::fmod(285.0 + 15.0 * (term - 1), 360.0);
  // 小寒 falls near 6 January, the others follow every 15.2 days.
  double t = lunar::DaysFromCivil(year, 1, 6) - 0.5 + (term - 1) * 365.2422 / 24;
  if (ephemeris_sun) {
    for (int i = 0; i < 30; ++i) {
      double sun, rate;
      Longitude(SE_SUN, t, sun, rate);
      const double step = Wrap180(sun - target) / rate;
      t -= step;
      if (std::fabs(step) < kTolerance) return t;
    }
  } else {
    const double target_rad = target / ERFA_DR2D;
    const auto shortfall = [&](double at) {
      return eraAnpm(target_rad - solarterms::ApparentSolarLongitude(ERFA_DJ00, at));
    };
    double t0 = t, t1 = t + 1, f0 = shortfall(t0), f1 = shortfall(t1);
    for (int i = 0; i < 50; ++i) {
      const double t2 = t1 - f1 * (t1 - t0) / (f1 - f0);
      t0 = t1;
      f0 = f1;
      t1 = t2;
      if (std::fabs(t1 - t0) < kTolerance) return t1;
      f1 = shortfall(t1);
    }
  }
  throw std::runtime_error("term search " + std::to_string(year) + "/" + std::to_string(term) +
                           " did not converge");
}

double CalendarTermMoment(int year, int term) {
  return TermMoment(year, term, year >= 1800 && year <= 2399);
}

std::int64_t UtSeconds(double tt) {
  const double year = 2000 + (tt + 0.5) / 365.2425;
  return std::llround((tt + 0.5) * ERFA_DAYSEC - lunar::DeltaTSeconds(year));
}

}  // namespace sky
