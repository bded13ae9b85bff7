// Stepping the calendar from month to month: the wheel, PageUp and PageDown, Ctrl with
// them for a year, Ctrl+Home and the context menu's 回到今天, 上个月 and 下个月.
//
// A step goes from the month the boxes hold (from the current month when either box
// holds no month the calendar can draw), crosses years, and stops at January 1902 and
// December 2047 without wrapping. The new month goes into the boxes as program writes,
// the year box first and each box only when its value changes, so every write redraws
// as any write does; the keyboard focus stays where it was.
#pragma once

#include <cstdint>
#include <optional>

#include "app/calendar_window.h"

namespace app {

struct CalendarMonth {
  std::int32_t year = 0;
  std::int32_t month = 0;
  bool operator==(const CalendarMonth&) const = default;
};

inline constexpr CalendarMonth kFirstMonth = {kFirstCalendarYear, 1};
inline constexpr CalendarMonth kLastMonth = {kLastCalendarYear, 12};

// `delta` months after `from` (before it when negative), stopped at the first and the
// last month.
CalendarMonth StepMonth(CalendarMonth from, std::int64_t delta);

// The month of the clock, brought into the calendar's span.
CalendarMonth CurrentMonth();

// The month both boxes hold, read as RedrawMonth reads them; nothing when either is out
// of range.
std::optional<CalendarMonth> MonthInBoxes();

// Writes `month` into the boxes: the year box first, each only when it does not read
// as the new value already.
void ShowMonth(CalendarMonth month);

// Steps the shown month by `delta` months.
void StepShownMonth(std::int64_t delta);

}  // namespace app
