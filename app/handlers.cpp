/*
 * Handlers of the calendar window: at creation the year and month boxes receive the clock's year
 * and month and that month is drawn; a change to either box's text draws the month again.
 */
#include "app/handlers.h"

#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/properties.h"

namespace app {

using namespace runtime;

void OnWindowCreated() {
  const DateValue now = CurrentDateTime();
  WriteProperty(kCalendarWindow, 编辑框1, kPropertyText, kWholeValue, ToText(YearOf(now)));
  WriteProperty(kCalendarWindow, 编辑框2, kPropertyText, kWholeValue, ToText(MonthOf(now)));
  // Drawn explicitly after both boxes hold the clock's values, so the window starts on the current
  // month.
  RedrawMonth();
}

void OnYearTextChanged() { RedrawMonth(); }

void OnMonthTextChanged() { RedrawMonth(); }

}  // namespace app
