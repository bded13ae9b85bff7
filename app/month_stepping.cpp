/*
 * Moves the shown month forward or back. Months become one running index, year * 12 + month - 1,
 * so steps cross years by plain addition and are clamped to the calendar's first and last month.
 * The start month comes from the boxes when both hold a drawable month, otherwise from the clock,
 * and the result is written back into the boxes, where each write raises a redraw.
 */
#include "app/month_stepping.h"

#include <algorithm>

#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/dates.h"
#include "runtime/numbers.h"
#include "runtime/properties.h"

namespace app {

using namespace runtime;

namespace {

// The 64-bit index keeps year * 12 from overflowing: January 1902 is 22824.
std::int64_t MonthIndex(CalendarMonth m) { return std::int64_t{m.year} * 12 + (m.month - 1); }

CalendarMonth FromIndex(std::int64_t index) {
  // The inverse of MonthIndex for the non-negative indices that StepMonth clamps to: 22835 gives
  // December 1902.
  return {static_cast<std::int32_t>(index / 12), static_cast<std::int32_t>(index % 12 + 1)};
}

// A box whose text already reads as the value keeps its text ("2024年" stays).
void WriteIfChanged(std::int32_t box, std::int32_t value) {
  if (ReadBoxNumber(box) == value) return;
  WriteProperty(kCalendarWindow, box, kPropertyText, kWholeValue, ToText(value));
}

}  // namespace

CalendarMonth StepMonth(CalendarMonth from, std::int64_t delta) {
  const std::int64_t first = MonthIndex(kFirstMonth), last = MonthIndex(kLastMonth);
  // Far beyond either end, the sum cannot overflow: both are clamped first.
  const std::int64_t start = std::clamp(MonthIndex(from), first, last);
  // A step wider than the whole span can reach no further than the far end, so clamping it to that
  // width loses nothing and bounds start + step.
  const std::int64_t step = std::clamp<std::int64_t>(delta, -(last - first), last - first);
  return FromIndex(std::clamp(start + step, first, last));
}

CalendarMonth CurrentMonth() {
  const DateValue now = CurrentDateTime();
  // A step of 0 only clamps, bringing a clock outside the span to its nearest end.
  return StepMonth({YearOf(now), MonthOf(now)}, 0);
}

std::optional<CalendarMonth> MonthInBoxes() {
  const std::int32_t year = ReadBoxNumber(编辑框1);
  // The same bounds RedrawMonth checks, so a month is returned only when it can be drawn.
  if (year < kFirstCalendarYear || year > kLastCalendarYear) return std::nullopt;
  const std::int32_t month = ReadBoxNumber(编辑框2);
  if (month < 1 || month > 12) return std::nullopt;
  return CalendarMonth{year, month};
}

void ShowMonth(CalendarMonth month) {
  // The year goes first; each write that changes a box redraws.
  WriteIfChanged(编辑框1, month.year);
  WriteIfChanged(编辑框2, month.month);
}

void StepShownMonth(std::int64_t delta) {
  ShowMonth(StepMonth(MonthInBoxes().value_or(CurrentMonth()), delta));
}

}  // namespace app
