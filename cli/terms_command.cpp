/*
 * Prints one year's 24 solar terms, today's year unless YEAR is given. The output is either
 * tab-separated lines of number, name and UTC+8 month-day time, or numbered lines with a painted
 * name, the civil date and time with its offset, and notes for computed or uncertain answers. A
 * YEAR that is not a whole number returns kUsageError, and a year outside the span returns
 * kNoAnswer, each after a complaint.
 */
#include <cstdio>

#include "app/day_annotation.h"
#include "cli/arguments.h"
#include "cli/calendar_source.h"
#include "cli/commands.h"
#include "cli/spans.h"
#include "cli/terminal.h"
#include "lunar/solar_terms.h"
#include "runtime/encoding/gbk.h"

namespace cli {
namespace {

// The name comes back GBK-encoded in a small buffer and is converted to UTF-8 for printing.
std::string TermName(std::int32_t number) {
  char name[8];
  lunar::SolarTermName(number, name);
  return runtime::encoding::GbkToUtf8(name);
}

}  // namespace

int TermsCommand(const Argument& year_text, bool tsv) {
  std::int64_t year = Today().year;
  if (year_text) {
    const std::optional<std::int64_t> value = ParseWhole(*year_text);
    if (!value) {
      Complain("YEAR: " + Quoted(*year_text) + " is not a whole number");
      return kUsageError;
    }
    year = *value;
  }
  TermAnswer terms[24];
  // The loop below reads slot k-1 as term k; kNone means no answer exists for that year.
  const Source source = TermsOfYear(year, terms);
  if (source == Source::kNone) {
    Complain((year_text ? "YEAR " + Quoted(*year_text) : "this year") + " lies outside the span: " +
             TermSpanText());
    return kNoAnswer;
  }

  const bool colour = !tsv && ColourWanted(stdout);
  std::string out;
  for (std::int32_t k = 1; k <= 24; ++k) {
    const TermAnswer& t = terms[k - 1];
    char line[96];
    if (tsv) {
      // The table's clock, UTC+8, in every year.
      std::snprintf(line, sizeof line, "%d\t%s\t%02d-%02d %02d:%02d:%02d\n", k, TermName(k).c_str(),
                    t.utc8_day.month, t.utc8_day.day, t.utc8_hour, t.utc8_minute, t.utc8_second);
      out += line;
      continue;
    }
    // The civil time that decides the day: UTC+8, or Beijing mean time before 1929.
    const int offset_minutes = t.offset / 60;
    std::snprintf(line, sizeof line, "  %04d-%02d-%02d %02d:%02d:%02d +%02d:%02d", t.day.year,
                  t.day.month, t.day.day, t.hour, t.minute, t.second, offset_minutes / 60,
                  offset_minutes % 60);
    std::string rest = line;
    // Leftover seconds get their own field, so an offset of 29143 prints +08:05:43.
    if (t.offset % 60 != 0) {
      std::snprintf(line, sizeof line, ":%02d", t.offset % 60);
      rest += line;
    }
    if (source == Source::kComputed) rest += "  (computed)";
    if (!t.uncertain.empty()) rest += "  (" + t.uncertain + ")";
    char number[8];
    std::snprintf(number, sizeof number, "%2d  ", k);
    out += number + Paint(TermName(k), app::kTermColour, runtime::kTransparent, colour) + rest + "\n";
  }
  Write(stdout, out);
  return kSuccess;
}

}  // namespace cli
