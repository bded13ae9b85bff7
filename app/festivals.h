// Festivals and commemorative days: an ordered table of rules over Gregorian and lunar
// dates; the first rule that matches a date names its festival.
//
// A festival text starts with its category digit, which chooses its colour: "1" the
// public holidays (元旦, 劳动节, 国庆节, 春节), "2" the other Gregorian days, "3" the other
// lunar days. The empty text means no festival.
#pragma once

#include <cstdint>
#include <vector>

#include "app/lunar_date.h"
#include "runtime/text.h"

namespace app {

// `date` is a DateNumber (year * 10000 + month * 100 + day).
runtime::Text FestivalOf(std::int32_t date);

// Every rule that matches a real Gregorian day, in table order: FestivalOf's text first,
// then those it hides (12 May 2024 is both 国际护士节 and 母亲节).
std::vector<runtime::Text> FestivalsOn(std::int32_t year, std::int32_t month, std::int32_t day);
// The same for a day whose lunar date comes from elsewhere than the table: the computed
// calendar of the years the table does not hold.
std::vector<runtime::Text> FestivalsOn(std::int32_t year, std::int32_t month, std::int32_t day,
                                       const LunarDate& lunar);

// The text of every rule, in the table's order: what FestivalOf can answer.
std::vector<runtime::Text> FestivalRuleTexts();

}  // namespace app
