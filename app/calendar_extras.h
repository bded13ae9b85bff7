// What the calendar window does beyond its three handlers: stepping months with keys,
// the wheel and the context menu; the details of the day under the pointer; copying
// them; muting the melody; and moving the cyan mark when the date changes.
//
//   PageDown, PageUp            next, previous month
//   Ctrl+PageDown, Ctrl+PageUp  next, previous year
//   Ctrl+Home                   the current month
//   wheel over the grid or the weekday band: a notch down is the next month, up the
//   previous one
//   context menu of the grid    回到今天, 上个月, 下个月, 复制日期, 静音 (checked while muted)
//
// 复制日期 copies the day under the pointer; from the keyboard, today when the grid
// shows the current month, else the month's 1st.
#pragma once

#include <cstdint>
#include <optional>

#include "app/month_stepping.h"
#include "runtime/window_definition.h"

namespace app {

enum MenuCommand : std::int32_t {
  kMenuToday = 1,
  kMenuPreviousMonth,
  kMenuNextMonth,
  kMenuCopyDate,
  kMenuMute,
};

extern const runtime::WindowExtras kCalendarExtras;

// The month the grid shows: the last one RedrawMonth drew, nothing before the first.
std::optional<CalendarMonth> DrawnMonth();
// Called after each redraw: the boxes, when they hold a month, are what was drawn.
void NoteDrawnMonth();
void ForgetDrawnMonth();

// The day of `month` whose area holds the canvas point (x, y): its column, 64 pixels
// wide around the column's centre, and its row of the grid; nothing between or after
// the days.
std::optional<std::int32_t> DayUnderPoint(CalendarMonth month, std::int32_t x, std::int32_t y);

}  // namespace app
