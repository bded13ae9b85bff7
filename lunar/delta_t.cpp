// ΔT for 1800..2400, in three pieces:
//
// - 1800..1880: the cubic spline of F. R. Stephenson, L. V. Morrison and C. Y. Hohenkerk,
//   "Measurement of the Earth's rotation: 720 BC to AD 2015", Proc. R. Soc. A 472 (2016),
//   supplementary Table S15 (2020 version), fitted to telescopic occultation timings. That
//   series stands about 2 s above the older one tabulated from 1880 on, so the last
//   twenty years of the spline are eased onto it linearly (no step at 1880).
// - 1880..2025: the series that the solar-term table also uses: every second year to 1972
//   from J. Meeus, Astronomical Algorithms (2nd ed., Table 10.A), then every 1 January
//   from the IERS / U.S. Naval Observatory determinations; linear between entries.
// - After 2025: a prediction. ΔT has stayed near 69 s since 2019, the Earth's rotation
//   having briefly sped up; over the hundred measured years before (1925..2025) it grew
//   by 45.4 s, and over centuries tidal braking bends it along a parabola of about
//   32.5 s per century squared (the same paper). The prediction starts from the last
//   measured value, goes on at the last century's mean rate and bends with that
//   long-term curvature:
//       ΔT = 69.14 s + 45.4 s × τ + 32.5 s × τ²,  τ = (year − 2025) / 100.
//   It gives about 82 s in 2050, 122 s in 2100, 290 s in 2225 and 696 s in 2400.
//   (The solar-term table's ΔT, from Espenak and Meeus, stands higher: 9 s in 2047,
//   52 s in 2079.)
//
// Uncertainty (DeltaTUncertaintySeconds):
// - 2 s before 1900 (the telescopic series differ by that much), 1 s for 1900..1972,
//   0.1 s for the atomic-clock years 1973..2025;
// - after 2025: 0.2 s + 60 s × τ + 60 s × τ². The linear part allows for the rate: over
//   thirty-year stretches of the last century ΔT grew at anything from about 20 to 80 s
//   per century, and since 2019 at about none, so the mean rate assumed above may be off
//   by some 60 s per century. The square part allows for an error of ±2 ms in the
//   assumed lengthening of the day per century. About 19 s in 2050, 79 s in 2100,
//   289 s in 2200 and 1069 s (18 minutes) in 2400.
#include "lunar/delta_t.h"

#include <cstddef>
#include <iterator>

namespace lunar {
namespace {

// Stephenson–Morrison–Hohenkerk spline: ΔT = a0 + a1 t + a2 t² + a3 t³ with
// t = (year − from) / (to − from).
struct SplineSegment {
  double from, to, a0, a1, a2, a3;
};

constexpr SplineSegment kSpline[] = {
    {1800, 1810, 18.367, -3.481, -1.126, 1.918},
    {1810, 1820, 15.678, 0.021, 4.629, -3.812},
    {1820, 1830, 16.516, -2.157, -6.806, 3.250},
    {1830, 1840, 10.804, -6.018, 2.944, -0.096},
    {1840, 1850, 7.634, -0.416, 2.658, -0.539},
    {1850, 1855, 9.338, 1.642, 0.261, -0.883},
    {1855, 1860, 10.357, -0.486, -2.389, 1.558},
    {1860, 1865, 9.040, -0.591, 2.284, -2.477},
    {1865, 1870, 8.255, -3.456, -5.148, 2.720},
    {1870, 1875, 2.371, -5.593, 3.011, -0.914},
    {1875, 1880, -1.126, -2.314, 0.269, -0.039},
};

struct Observation {
  double year, seconds;
};

constexpr Observation kObserved[] = {
    {1880, -5.4}, {1882, -5.2}, {1884, -5.5}, {1886, -5.6}, {1888, -5.8}, {1890, -5.9},
    {1892, -6.2}, {1894, -6.4}, {1896, -6.1}, {1898, -4.7}, {1900, -2.7}, {1902, 0.0},
    {1904, 2.6},  {1906, 5.4},  {1908, 7.7},  {1910, 10.5}, {1912, 13.4}, {1914, 16.0},
    {1916, 18.2}, {1918, 20.2}, {1920, 21.2}, {1922, 22.4}, {1924, 23.5}, {1926, 23.9},
    {1928, 24.3}, {1930, 24.0}, {1932, 23.9}, {1934, 23.9}, {1936, 23.7}, {1938, 24.0},
    {1940, 24.3}, {1942, 25.3}, {1944, 26.2}, {1946, 27.3}, {1948, 28.2}, {1950, 29.1},
    {1952, 30.0}, {1954, 30.7}, {1956, 31.4}, {1958, 32.2}, {1960, 33.1}, {1962, 34.0},
    {1964, 35.0}, {1966, 36.5}, {1968, 38.3}, {1970, 40.2}, {1972, 42.2},
    {1973, 43.47}, {1974, 44.48}, {1975, 45.48}, {1976, 46.46}, {1977, 47.52},
    {1978, 48.53}, {1979, 49.59}, {1980, 50.54}, {1981, 51.38}, {1982, 52.17},
    {1983, 52.96}, {1984, 53.79}, {1985, 54.34}, {1986, 54.87}, {1987, 55.32},
    {1988, 55.82}, {1989, 56.30}, {1990, 56.86}, {1991, 57.57}, {1992, 58.31},
    {1993, 59.12}, {1994, 59.98}, {1995, 60.79}, {1996, 61.63}, {1997, 62.30},
    {1998, 62.97}, {1999, 63.47}, {2000, 63.83}, {2001, 64.09}, {2002, 64.30},
    {2003, 64.47}, {2004, 64.57}, {2005, 64.69}, {2006, 64.85}, {2007, 65.15},
    {2008, 65.46}, {2009, 65.78}, {2010, 66.07}, {2011, 66.32}, {2012, 66.60},
    {2013, 66.91}, {2014, 67.28}, {2015, 67.64}, {2016, 68.10}, {2017, 68.59},
    {2018, 68.97}, {2019, 69.22}, {2020, 69.36}, {2021, 69.36}, {2022, 69.29},
    {2023, 69.20}, {2024, 69.17}, {2025, 69.14},
};

constexpr std::size_t kObservedCount = std::size(kObserved);
constexpr double kSplineEnd = 1880;
constexpr double kEaseFrom = 1860;
constexpr double kLastObserved = kLastMeasuredDeltaTYear;
constexpr double kLastObservedSeconds = 69.14;
static_assert(kObserved[kObservedCount - 1].year == kLastObserved &&
              kObserved[kObservedCount - 1].seconds == kLastObservedSeconds);
constexpr double kRate = 45.4;       // seconds per century
constexpr double kCurvature = 32.5;  // seconds per century squared

double Spline(double year) {
  const SplineSegment* s = &kSpline[0];
  for (const SplineSegment& candidate : kSpline) {
    if (year >= candidate.from) s = &candidate;
  }
  const double t = (year - s->from) / (s->to - s->from);
  return s->a0 + t * (s->a1 + t * (s->a2 + t * s->a3));
}

double Interpolated(double year) {
  std::size_t i = 1;
  while (i + 1 < kObservedCount && kObserved[i].year < year) ++i;
  const Observation& a = kObserved[i - 1];
  const Observation& b = kObserved[i];
  return a.seconds + (b.seconds - a.seconds) * (year - a.year) / (b.year - a.year);
}

}  // namespace

double MeasuredDeltaTSeconds(double year) { return Interpolated(year); }

double DeltaTSeconds(double year) {
  if (year < kSplineEnd) {
    const double spline = Spline(year);
    if (year <= kEaseFrom) return spline;
    const double step = kObserved[0].seconds - Spline(kSplineEnd);
    return spline + step * (year - kEaseFrom) / (kSplineEnd - kEaseFrom);
  }
  if (year <= kLastObserved) return Interpolated(year);
  const double tau = (year - kLastObserved) / 100;
  return kLastObservedSeconds + kRate * tau + kCurvature * tau * tau;
}

double DeltaTUncertaintySeconds(double year) {
  if (year < 1900) return 2;
  if (year < 1973) return 1;
  if (year <= kLastObserved) return 0.1;
  const double tau = (year - kLastObserved) / 100;
  return 0.2 + 60 * tau + 60 * tau * tau;
}

}  // namespace lunar
