/*
 * Builds a day's description for a tooltip or a clipboard line: the Gregorian date and weekday,
 * the lunar month number and day name when the lunar date is known, and the day's festival,
 * separated by a newline or a space.
 */
#include "app/day_texts.h"

#include "app/day_annotation.h"
#include "app/festivals.h"
#include "lunar/entry_points.h"
#include "runtime/dates.h"
#include "runtime/numbers.h"

namespace app {

using namespace runtime;

namespace {

constexpr const char* kWeekdays[] = {"星期日", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六"};

Text Lines(std::int32_t year, std::int32_t month, std::int32_t day, const char* separator) {
  const DateValue date = MakeDateValue(year, month, day, 0, 0, 0);
  Text text = ToText(year) + "年" + ToText(month) + "月" + ToText(day) + "日 " +
              kWeekdays[WeekdayOf(date) - 1];
  std::int32_t ly = 0, lm = 0, ld = 0, leap = 0;
  if (lunar::GetLunarDate(date, ly, lm, ld, leap)) {
    text += separator;
    text += "农历";
    text += leap != 0 ? "闰" : "";
    text += ToText(lm) + "月" + LunarDayName(ld);
  }
  // FestivalOf takes the date as a yyyymmdd number; a text of one byte or less is empty or holds
  // only the category digit, so nothing is added.
  const Text festival = FestivalOf(year * 10000 + month * 100 + day);
  if (festival.size() > 1) text += separator + festival.substr(1);
  return text;
}

}  // namespace

Text DayTooltipText(std::int32_t year, std::int32_t month, std::int32_t day) { return Lines(year, month, day, "\n"); }

Text DayClipboardLine(std::int32_t year, std::int32_t month, std::int32_t day) {
  return Lines(year, month, day, " ");
}

}  // namespace app
