#include "cli/lunar_line.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "app/day_annotation.h"
#include "cli/terminal.h"
#include "runtime/headless/gbk_to_utf8.h"

namespace cli {

using namespace runtime;
using headless::GbkToUtf8;

namespace {

// A festival text's name, without its category digit.
std::string FestivalName(const Text& festival) {
  return GbkToUtf8(TextRight(festival, TextLength(festival) - 1));
}

// Null for the empty text: a field the day does not have.
nlohmann::ordered_json TextOrNull(const Text& text) {
  return text.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(GbkToUtf8(text));
}

}  // namespace

app::DayDetails DescribeDay(const CivilDay& day) {
  return app::DescribeDay(day.year, day.month, day.day);
}

Text LunarDateWords(const app::DayDetails& details) {
  return JoinTexts(details.year_stem_branch, "年 ", details.lunar_month_name,
                   details.lunar_day_name);
}

std::string LunarLine(const CivilDay& day, const app::DayDetails& details, bool colour) {
  std::string line = FormatDay(day) + "  ";
  if (!details.lunar_known) return line + "none\n";
  const std::string words = GbkToUtf8(LunarDateWords(details));
  line += words;
  if (details.term.empty() && details.festival.empty()) return line + "\n";

  // Terms and festivals stand in columns of their own down a range of days.
  line.append(static_cast<std::size_t>(std::max(0, kWordsColumns - DisplayWidth(words))), ' ');
  line += "  ";
  if (details.term.empty()) {
    line.append(static_cast<std::size_t>(kTermColumns), ' ');
  } else {
    line += Paint(GbkToUtf8(details.term), app::kTermColour, kTransparent, colour);
  }
  if (details.festival.empty()) return line + "\n";
  const char category = details.festival[0];
  const Colour festival_colour = category == '1'   ? app::kHolidayColour
                                 : category == '2' ? app::kGregorianDayColour
                                                   : app::kLunarDayColour;
  line += "  " + Paint(FestivalName(details.festival), festival_colour, kTransparent, colour);
  return line + "\n";
}

std::string LunarJson(const CivilDay& day, const app::DayDetails& d) {
  nlohmann::ordered_json j;
  j["date"] = FormatDay(day);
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
    char moment[40];
    std::snprintf(moment, sizeof moment, "%sT%02d:%02d:%02d+08:00", FormatDay(day).c_str(),
                  d.term_hour, d.term_minute, d.term_second);
    j["term"] = {{"name", GbkToUtf8(d.term)}, {"moment", moment}};
  }
  j["festival"] = d.festival.empty() ? nlohmann::ordered_json()
                                     : nlohmann::ordered_json(FestivalName(d.festival));
  nlohmann::ordered_json festivals = nlohmann::ordered_json::array();
  for (const Text& festival : d.festivals) {
    festivals.push_back({{"name", FestivalName(festival)}, {"category", festival[0] - '0'}});
  }
  j["festivals"] = std::move(festivals);
  // GbkToUtf8 gives well-formed UTF-8 already; replacing is the last guard.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace cli
