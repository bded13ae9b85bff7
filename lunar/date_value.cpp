/*
 * Turns a date value into the civil year, month and day of its whole day.
 */
#include "lunar/date_value.h"

#include <cmath>

#include "lunar/solar_date.h"

namespace lunar {
namespace {

// Date value 0 is 1899-12-30.
constexpr std::int32_t kDateValueDayZero = DaysFromCivil(1899, 12, 30);

}  // namespace

bool SplitDateValue(double date, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
  const double whole = std::floor(date);
  // The negated test also refuses NaN, which fails both comparisons; a refused value leaves the
  // outputs untouched.
  if (!(whole >= kFirstDateValue && whole <= kLastDateValue)) return false;

  std::int32_t y = 0, m = 0, d = 0;
  CivilFromDays(static_cast<std::int32_t>(whole) + kDateValueDayZero, y, m, d);
  year = static_cast<std::uint16_t>(y);
  month = static_cast<std::uint16_t>(m);
  day = static_cast<std::uint16_t>(d);
  return true;
}

}  // namespace lunar
