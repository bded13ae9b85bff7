/*
 * Supplies the calendar window's extra behaviour as handlers gathered in kCalendarExtras: keys,
 * the wheel and menu commands step or reset the shown month, while the tooltip and 复制日期 describe a
 * day of the month last drawn. That month lives in g_drawn, set by NoteDrawnMonth after each
 * redraw and cleared by ForgetDrawnMonth. DayUnderPoint turns a canvas point into a day of that
 * month, so tooltips and copying yield nothing until a first draw.
 */
#include "app/calendar_extras.h"

#include <cmath>

#include "app/day_details.h"
#include "app/month_grid.h"
#include "app/calendar_window.h"
#include "app/redraw_month.h"
#include "runtime/clock.h"
#include "runtime/dates.h"
#include "runtime/desktop.h"

namespace app {

using namespace runtime;

namespace {

std::optional<CalendarMonth> g_drawn;

bool IsCurrentMonth(CalendarMonth month) {
  const DateValue now = CurrentDateTime();
  return month == CalendarMonth{YearOf(now), MonthOf(now)};
}

// Alt or Shift with any key passes the key on; Ctrl turns a one-month step into a twelve-month
// step, and Home without Ctrl is left to the window.
bool OnKey(Key key, KeyModifiers modifiers) {
  if (modifiers.alt || modifiers.shift) return false;
  const std::int64_t months = modifiers.ctrl ? 12 : 1;
  switch (key) {
    case Key::kPageDown:
      StepShownMonth(months);
      return true;
    case Key::kPageUp:
      StepShownMonth(-months);
      return true;
    case Key::kHome:
      if (!modifiers.ctrl) return false;
      ShowMonth(CurrentMonth());
      return true;
    default:
      return false;
  }
}

// A notch away from the user is the previous month.
void OnWheel(std::int32_t, std::int32_t notches) { StepShownMonth(-std::int64_t{notches}); }

Text OnTip(std::int32_t control, ControlPoint at) {
  // Only the grid canvas has tips, and only once a month has been drawn.
  if (control != 画板1 || !g_drawn) return {};
  const std::optional<std::int32_t> day = DayUnderPoint(*g_drawn, at.x, at.y);
  if (!day) return {};
  return DayDetailsTooltip(DescribeDay(g_drawn->year, g_drawn->month, *day));
}

void CopyDate(std::optional<ControlPoint> at) {
  if (!g_drawn) return;
  std::optional<std::int32_t> day;
  if (at) {
    day = DayUnderPoint(*g_drawn, at->x, at->y);
  }
  // No day under the point, or a menu opened without a point, falls back to today when the drawn
  // month is the current one, else to the 1st.
  if (!day) day = IsCurrentMonth(*g_drawn) ? DayOf(CurrentDateTime()) : 1;
  PutOnClipboard(kCalendarWindow, DayDetailsLine(DescribeDay(g_drawn->year, g_drawn->month, *day)));
}

bool IsChecked(std::int32_t command) { return command == kMenuMute && SoundMuted(); }

void OnChosen(std::int32_t command, std::optional<ControlPoint> at) {
  switch (command) {
    case kMenuToday: ShowMonth(CurrentMonth()); break;
    case kMenuPreviousMonth: StepShownMonth(-1); break;
    case kMenuNextMonth: StepShownMonth(1); break;
    case kMenuCopyDate: CopyDate(at); break;
    case kMenuMute: MuteSound(!SoundMuted()); break;
    default: break;
  }
}

// The cyan mark is on the old day: draw the month again.
void OnDayChanged() {
  RedrawMonth();
  NoteDrawnMonth();
}

constexpr MenuEntry kMenu[] = {
    {"回到今天", kMenuToday},
    {nullptr, 0},
    {"上个月", kMenuPreviousMonth},
    {"下个月", kMenuNextMonth},
    {nullptr, 0},
    {"复制日期", kMenuCopyDate},
    {nullptr, 0},
    {"静音", kMenuMute, true},
};

constexpr std::int32_t kWheelControls[] = {画板1, 外形框2};

}  // namespace

const WindowExtras kCalendarExtras = {
    .key = OnKey,
    .wheel = OnWheel,
    .tip = OnTip,
    .menu_control = 画板1,
    .menu = kMenu,
    .checked = IsChecked,
    .chosen = OnChosen,
    .day_changed = OnDayChanged,
    .wheel_controls = kWheelControls,
};

std::optional<CalendarMonth> DrawnMonth() { return g_drawn; }

void NoteDrawnMonth() {
  // When the boxes hold no month, the previously drawn month stays.
  if (const std::optional<CalendarMonth> boxes = MonthInBoxes()) g_drawn = boxes;
}

void ForgetDrawnMonth() { g_drawn.reset(); }

std::optional<std::int32_t> DayUnderPoint(CalendarMonth month, std::int32_t x, std::int32_t y) {
  // WeekdayOf counts 1 for Sunday, so first_column is the 1st's column, with 0 for Sunday.
  const std::int32_t first_column = WeekdayOf(MakeDateValue(month.year, month.month, 1)) - 1;
  const std::int32_t day_count = DaysInMonth(month.year, month.month);
  // Rows round up: February 2024 starts on a Thursday (column 4) and has 29 days, so (29 + 4 + 6)
  // / 7 = 5 rows.
  const std::int32_t rows = (day_count + first_column + 6) / 7;
  const std::int32_t row_height = RowHeight(rows);
  const std::int32_t left = ColumnCentre(0) - kColumnPitch / 2;
  if (x < left || y < 0) return std::nullopt;
  const std::int32_t column = (x - left) / kColumnPitch, row = y / row_height;
  if (column > 6 || row >= rows) return std::nullopt;
  // In that month, column 0 of row 1 gives 1 * 7 + 0 - 4 + 1 = 4, the 4th; cells before the 1st or
  // after the last day give nothing.
  const std::int32_t day = row * 7 + column - first_column + 1;
  if (day < 1 || day > day_count) return std::nullopt;
  return day;
}

}  // namespace app
