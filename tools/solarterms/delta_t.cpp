// ΔT model for 1880..2079: observed values up to the last whole year measured, a published
// extrapolation after it.
//
// Up to 2025 it is the measured series the computed calendar also uses (lunar/delta_t.cpp:
// Meeus's Table 10.A to 1972, then the IERS / U.S. Naval Observatory determinations).
// After 2025: F. Espenak and J. Meeus, Five Millennium Canon of Solar Eclipses
// (NASA/TP-2006-214141), polynomial expressions for 2005..2050 and 2050..2150. Their
// 2005..2050 curve stands about 5 s above the measured 2025 value; that offset is carried
// over at the join and fades out linearly by 2050, where both of their curves meet.
// Every second of error in ΔT is a second of error in a term's civil moment.
#include "tools/solarterms/delta_t.h"

#include "lunar/delta_t.h"

namespace solarterms {
namespace {

constexpr double kLastObserved = lunar::kLastMeasuredDeltaTYear;
constexpr double kFadeEnd = 2050;

double EspenakMeeus2005To2050(double year) {
  const double t = year - 2000;
  return 62.92 + 0.32217 * t + 0.005589 * t * t;
}

double EspenakMeeus2050To2150(double year) {
  const double u = (year - 1820) / 100;
  return -20 + 32 * u * u - 0.5628 * (2150 - year);
}

}  // namespace

double DeltaT(double year) {
  if (year <= kLastObserved) return lunar::MeasuredDeltaTSeconds(year);
  if (year >= kFadeEnd) return EspenakMeeus2050To2150(year);
  const double offset =
      lunar::MeasuredDeltaTSeconds(kLastObserved) - EspenakMeeus2005To2050(kLastObserved);
  return EspenakMeeus2005To2050(year) +
         offset * (kFadeEnd - year) / (kFadeEnd - kLastObserved);
}

}  // namespace solarterms
