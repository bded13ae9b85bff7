// The calendar's colours, 0x00BBGGRR as the runtime takes them (red in the low byte).
// Everything the calendar paints takes its colour from here, by the role it plays.
#pragma once

#include "runtime/colour.h"

namespace app {

inline constexpr runtime::Colour kBlack = 0x000000;      // weekdays, day names, box texts
inline constexpr runtime::Colour kWhite = 0xFFFFFF;      // the canvas, the boxes, the navy box captions
inline constexpr runtime::Colour kRed = 255;             // weekends, holidays (category 1)
inline constexpr runtime::Colour kGreen = 65280;         // Gregorian days (category 2)
inline constexpr runtime::Colour kBlue = 0xFF0000;       // solar terms, lunar days
inline constexpr runtime::Colour kViolet = 0xFF0090;     // a lunar month's first day
inline constexpr runtime::Colour kCyan = 0xFFFF00;       // today's ground
inline constexpr runtime::Colour kYellow = 0x00FFFF;     // the header line
inline constexpr runtime::Colour kNavy = 0x800000;       // the shape box of year and month
inline constexpr runtime::Colour kLightGrey = 0xDCDCDC;  // the weekday names' ground
inline constexpr runtime::Colour kWatermarkGrey = 0xECECEC;  // the year behind the grid

}  // namespace app
