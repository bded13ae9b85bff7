// ΔT = TT − UT: the clock difference that turns an astronomical moment into civil time,
// for the years 1800..2400 of the computed calendar.
#pragma once

namespace lunar {

// ΔT in seconds at a decimal Gregorian year (2000.0 is the start of 2000).
double DeltaTSeconds(double year);

// The measured ΔT of 1880..2025 (the last measured year), linear between entries; the
// solar-term table's own model starts from the same measurements.
double MeasuredDeltaTSeconds(double year);
inline constexpr double kLastMeasuredDeltaTYear = 2025;

// How far the true ΔT of that year may lie from DeltaTSeconds, in seconds: small while it
// was measured, growing with every year of prediction.
double DeltaTUncertaintySeconds(double year);

}  // namespace lunar
