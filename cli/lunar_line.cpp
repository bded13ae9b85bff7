/*
 * Builds a LunarDay for a Gregorian day and renders it as a human line or a JSON object.
 * DescribeDay starts from the window's own app::DescribeDay and then asks LunarDateOf. Only where
 * the computed calendar answered does FillComputed overwrite the lunar fields, the term and the
 * festivals. LunarLine and LunarJson only read a LunarDay, keeping the texts as GBK until they
 * convert them with GbkToUtf8 on output.
 */
#include "cli/lunar_line.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/day_annotation.h"
#include "app/festivals.h"
#include "app/header_line.h"
#include "cli/terminal.h"
#include "lunar/entry_points.h"
#include "lunar/sky_calendar.h"
#include "lunar/solar_terms.h"
#include "runtime/dates.h"
#include "runtime/encoding/gbk.h"
#include "runtime/library_texts.h"
#include "runtime/numbers.h"

namespace cli {

using namespace runtime;
using encoding::GbkToUtf8;

namespace {

// A festival text's name, without its category digit.
std::string FestivalName(const Text& festival) {
  // A festival text carries a category digit as its first character, so "3除夕" gives "除夕".
  return GbkToUtf8(TextRight(festival, TextLength(festival) - 1));
}

// Null for the empty text: a field the day does not have.
nlohmann::ordered_json TextOrNull(const Text& text) {
  // An empty text becomes JSON null rather than "".
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(GbkToUtf8(text));
}

// What the table's days do not have, from the computed calendar: the lunar date and its
// names, the term that begins that day, and the stem-branch month where the term table
// has no year.
void FillComputed(const CivilDay& day, const LunarAnswer& answer, LunarDay& lunar) {
  // The year's stem-branch index is ((year - 4) mod 60) + 1, so 2023 gives 2019 mod 60 + 1 = 40.
  app::DayDetails& d = lunar.details;
  const app::LunarDate& l = answer.date;
  d.lunar_known = true;
  d.lunar = l;
  d.lunar_month_name = app::TraditionalMonthName(l.month, l.leap != 0);
  d.lunar_day_name = app::TraditionalDayName(l.day);
  d.year_stem_branch =
      AdoptLibraryText(lunar::GetStemBranch(TruncateToInt(Remainder(l.year - 4, 60) + 1)));
  d.zodiac = AdoptLibraryText(lunar::GetZodiac(l.year));
  // Clears the window's term fields first, so only the computed term can stand on a computed day.
  // term_day is the UTC+8 day of its moment.
  d.term.clear();
  d.term_hour = d.term_minute = d.term_second = 0;
  if (answer.term != 0) {
    char name[8];
    lunar::SolarTermName(answer.term, name);
    d.term = Text(name);
    d.term_hour = answer.term_utc8.hour;
    d.term_minute = answer.term_utc8.minute;
    d.term_second = answer.term_utc8.second;
    lunar.term_day = answer.term_utc8.day;
  }
  // Fills the month stem-branch only where the window left it empty. Term 2m-1 is the odd term of
  // Gregorian month m, so March uses term 5, and the flag tells whether the day has reached that
  // term's day.
  if (d.month_stem_branch.empty()) {
    std::int64_t ut = 0;
    lunar::SkyDay start;
    if (lunar::SkyTerm(day.year, 2 * day.month - 1, ut, start)) {
      d.month_stem_branch = app::MonthStemBranchOf(
          day.year, day.month, lunar::DaysFromCivil(day.year, day.month, day.day) >= start.day);
    }
  }
  // The festival rules read the computed lunar date as they read the table's; 除夕 is the
  // day before a computed 正月初一.
  d.festivals = app::FestivalsOn(day.year, day.month, day.day, l);
  d.festival = d.festivals.empty() ? Text() : d.festivals.front();
  // Steps one day forward through DateValue arithmetic and marks 除夕 when tomorrow is a non-leap
  // 正月初一. The mark is appended after `festival` has been taken from the front, so it never becomes
  // the single festival here.
  const runtime::DateValue next = runtime::MakeDateValue(day.year, day.month, day.day) + 1;
  const LunarAnswer tomorrow =
      LunarDateOf({runtime::YearOf(next), runtime::MonthOf(next), runtime::DayOf(next)}, false);
  if (tomorrow.source != Source::kNone && tomorrow.date.month == 1 && tomorrow.date.day == 1 &&
      tomorrow.date.leap == 0) {
    d.festivals.emplace_back("3除夕");
  }
}

// "(computed)" comes before the uncertainty note, and the line always ends in its line feed.
std::string Notes(const LunarDay& lunar) {
  std::string notes;
  if (lunar.source == Source::kComputed) notes += "  (computed)";
  if (!lunar.uncertain.empty()) notes += "  (" + lunar.uncertain + ")";
  return notes + "\n";
}

}  // namespace

// term_day defaults to the day itself and is changed only for a computed term. The doubts are
// copied as LunarDateOf gave them, which for a table day happens only where both calendars agree.
LunarDay DescribeDay(const CivilDay& day) {
  LunarDay lunar;
  lunar.details = app::DescribeDay(day.year, day.month, day.day);
  lunar.term_day = day;
  const LunarAnswer answer = LunarDateOf(day);
  lunar.source = answer.source;
  lunar.uncertain = answer.uncertain;
  lunar.doubts = answer.doubts;
  if (answer.source == Source::kComputed) FillComputed(day, answer, lunar);
  return lunar;
}

Text LunarDateWords(const app::DayDetails& details) {
  return JoinTexts(details.year_stem_branch, "年 ", details.lunar_month_name,
                   details.lunar_day_name);
}

// A day without a lunar date ends right after the date. A day with neither a term nor a festival
// gets no padding.
std::string LunarLine(const CivilDay& day, const LunarDay& lunar, bool colour) {
  const app::DayDetails& details = lunar.details;
  std::string line = FormatDay(day) + "  ";
  if (!details.lunar_known) return line + "none\n";
  const std::string words = GbkToUtf8(LunarDateWords(details));
  line += words;
  if (details.term.empty() && details.festival.empty()) return line + Notes(lunar);

  // Terms and festivals stand in columns of their own down a range of days.
  line.append(static_cast<std::size_t>(std::max(0, kWordsColumns - DisplayWidth(words))), ' ');
  line += "  ";
  if (details.term.empty()) {
    // An empty term column still takes its four columns, keeping the festivals aligned.
    line.append(static_cast<std::size_t>(kTermColumns), ' ');
  } else {
    line += Paint(GbkToUtf8(details.term), app::kTermColour, kTransparent, colour);
  }
  if (details.festival.empty()) return line + Notes(lunar);
  line += "  " + Paint(FestivalName(details.festival), app::FestivalColour(details.festival),
                       kTransparent, colour);
  return line + Notes(lunar);
}

std::string LunarJson(const CivilDay& day, const LunarDay& lunar) {
  const app::DayDetails& d = lunar.details;
  nlohmann::ordered_json j;
  j["date"] = FormatDay(day);
  // d.weekday counts 1..7 from Sunday, while the JSON gives 0 for Sunday through 6 for Saturday.
  j["weekday"] = d.weekday - 1;
  j["weekday_name"] = GbkToUtf8(d.weekday_name);
  if (d.lunar_known) {
    j["lunar"] = {{"year", d.lunar.year},
                  {"month", d.lunar.month},
                  {"day", d.lunar.day},
                  {"leap", d.lunar.leap != 0},
                  {"year_name", GbkToUtf8(d.year_stem_branch)},
                  {"month_name", GbkToUtf8(d.lunar_month_name)},
                  {"day_name", GbkToUtf8(d.lunar_day_name)}};
  } else {
    j["lunar"] = nullptr;
  }
  j["stem_branch"] = {{"year", TextOrNull(d.year_stem_branch)},
                      {"month", TextOrNull(d.month_stem_branch)},
                      {"day", TextOrNull(d.day_stem_branch)}};
  j["zodiac"] = TextOrNull(d.zodiac);
  if (d.term.empty()) {
    j["term"] = nullptr;
  } else {
    // Forms such as "2023-03-21T05:24:28+08:00" take 25 characters. The date is term_day, the
    // UTC+8 day of the moment, which need not be the listed day.
    char moment[40];
    std::snprintf(moment, sizeof moment, "%sT%02d:%02d:%02d+08:00", FormatDay(lunar.term_day).c_str(),
                  d.term_hour, d.term_minute, d.term_second);
    j["term"] = {{"name", GbkToUtf8(d.term)}, {"moment", moment}};
  }
  j["festival"] = d.festival.empty() ? nlohmann::ordered_json()
                                     : nlohmann::ordered_json(FestivalName(d.festival));
  nlohmann::ordered_json festivals = nlohmann::ordered_json::array();
  for (const Text& festival : d.festivals) {
    // The category is the leading digit's value, so "3除夕" gives 3.
    festivals.push_back({{"name", FestivalName(festival)}, {"category", festival[0] - '0'}});
  }
  j["festivals"] = std::move(festivals);
  // Outside the lunar calendar the source is null, never "none".
  j["source"] = lunar.source == Source::kNone ? nlohmann::ordered_json()
                                              : nlohmann::ordered_json(SourceName(lunar.source));
  if (lunar.doubts.empty()) {
    j["uncertain"] = nullptr;
  } else {
    nlohmann::ordered_json doubts = nlohmann::ordered_json::array();
    for (const Doubt& doubt : lunar.doubts) {
      doubts.push_back({{"concerns", doubt.concerns},
                        {"day", FormatDay(doubt.day)},
                        {"other_day", FormatDay(doubt.other_day)}});
    }
    j["uncertain"] = std::move(doubts);
  }
  // GbkToUtf8 gives well-formed UTF-8 already; replacing is the last guard.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cli
