/*
 * Draws the month that the year and month boxes hold onto the canvas. After the range checks it
 * writes the header, clears the canvas, writes the year as a watermark, and then places each day's
 * number and annotation by the shared grid geometry, walking the columns Sunday to Saturday and
 * wrapping to a new row after Saturday. The order of writes, watermark first and then number and
 * annotation for each day, is what ReadMonthGrid reads back.
 */
#include "app/redraw_month.h"

#include <cmath>
#include <cstdint>

#include "app/canvas_settings.h"
#include "app/day_annotation.h"
#include "app/palette.h"
#include "app/header_line.h"
#include "app/lunar_date.h"
#include "app/calendar_window.h"
#include "app/month_grid.h"
#include "runtime/clock.h"
#include "runtime/dates.h"
#include "runtime/numbers.h"
#include "runtime/properties.h"

namespace app {

using namespace runtime;

namespace {

constexpr Colour kWatermark = kWatermarkGrey;
constexpr Colour kWeekend = kRed;
constexpr Colour kWeekday = kBlack;
constexpr Colour kToday = kCyan;

void ShowHeader(const Text& caption) {
  WriteProperty(kCalendarWindow, 标签4, kPropertyText, kWholeValue, caption);
}

}  // namespace

void RedrawMonth() {
  const std::int32_t year = ReadBoxNumber(编辑框1);
  // An out-of-range box shows a message in the header and leaves the canvas as it was, without
  // clearing it.
  if (year < kFirstCalendarYear || year > kLastCalendarYear) return ShowHeader(kYearMessage);
  const std::int32_t month = ReadBoxNumber(编辑框2);
  if (month < 1 || month > 12) return ShowHeader(kMonthMessage);

  LunarDate lunar;
  // The DateNumber of the 1st; it is incremented once per day, which stays valid because the loop
  // never leaves the month.
  std::int32_t date = year * 10000 + month * 100 + 1;
  ShowHeader(ComposeHeaderLine(year, date, lunar));

  // WeekdayOf counts Sunday as 1, so Sunday is column 0 and Saturday column 6.
  const std::int32_t first_column = WeekdayOf(ToDateValue(ToText(date))) - 1;
  const std::int32_t day_count = DaysInMonth(year, month);
  std::int32_t rows = TruncateToInt(IntDivide(day_count + first_column, 7));
  // The rows round up: 31 days from a Saturday (column 6) fill 37 cells, 5 rows and 2 left over,
  // so 6 rows of 270 / 6 = 45 pixels.
  if (std::fabs(Remainder(day_count + first_column, 7)) > 1e-7) ++rows;
  const std::int32_t row_height = TruncateToInt(IntDivide(kGridHeight, rows));

  std::int32_t column = first_column;
  std::int32_t x = ColumnCentre(first_column);
  std::int32_t y = 0;

  // Cleared only now, after both checks, so the clear itself shows that a month was drawn.
  CanvasClear(kCalendarWindow, 画板1);
  SetTextColour(kWatermark);
  SetFont("Arial", 60, true);
  CanvasWriteAt(kCalendarWindow, 画板1, kWatermarkLeft, 0, year);

  for (std::int32_t day = 1; day <= day_count; ++day) {
    const DateValue d = ToDateValue(ToText(date));
    const DateValue now = CurrentDateTime();
    if (YearOf(d) == YearOf(now) && MonthOf(d) == MonthOf(now) && DayOf(d) == DayOf(now)) {
      // Only today gets the cyan ground; it is reset right after the number so that the annotation
      // is never on it.
      SetTextBackground(kToday);
    }
    SetFont("Arial", 18, true);
    SetTextColour(column == 0 || column == 6 ? kWeekend : kWeekday);
    CanvasWriteAt(kCalendarWindow, 画板1, x - DayNumberIndent(day), y, day);
    SetTextBackground(kTransparent);
    SetFont("宋体", 9, false);
    DrawDayAnnotation(date, x, y, lunar);

    // After Saturday the next day starts a new row at the Sunday column.
    if (column == 6) {
      column = 0;
      x = ColumnCentre(0);
      y += row_height;
    } else {
      ++column;
      x += kColumnPitch;
    }
    ++date;
  }
}

}  // namespace app
