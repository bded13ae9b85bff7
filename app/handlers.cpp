#include "app/handlers.h"

#include "app/calendar_extras.h"
#include "app/redraw_month.h"
#include "app/calendar_window.h"
#include "runtime/clock.h"
#include "runtime/numbers.h"
#include "runtime/properties.h"

namespace app {

using namespace runtime;

namespace {

// The grid keeps what the last redraw of a month drew; the day details follow it.
void Redraw() {
  RedrawMonth();
  NoteDrawnMonth();
}

}  // namespace

void OnWindowCreated() {
  ForgetDrawnMonth();
  const DateValue now = CurrentDateTime();
  WriteProperty(kCalendarWindow, 编辑框1, kPropertyText, kWholeValue, ToText(YearOf(now)));
  WriteProperty(kCalendarWindow, 编辑框2, kPropertyText, kWholeValue, ToText(MonthOf(now)));
  Redraw();
}

void OnYearTextChanged() { Redraw(); }

void OnMonthTextChanged() { Redraw(); }

}  // namespace app
