#include <cstdio>
#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "cli/calendar_source.h"
#include "cli/commands.h"
#include "cli/lunar_line.h"
#include "cli/spans.h"
#include "cli/terminal.h"
#include "lunar/sky_calendar.h"

namespace cli {
namespace {

struct LunarRequest {
  std::int64_t year = 0, month = 0, day = 0;
  bool leap = false;
};

std::optional<CivilDay> SolarDayOf(const LunarRequest& r) {
  return cli::SolarDayOf(r.year, r.month, r.day, r.leap);
}

// Whether the computed calendar has that month, with that day in it, whether or not the
// day itself falls inside the span.
bool MonthHasDay(const LunarRequest& r) {
  lunar::SkyMonth month;
  return r.month >= 1 && r.month <= 12 && r.day >= 1 &&
         lunar::SkyFindMonth(static_cast<std::int32_t>(r.year), static_cast<std::int32_t>(r.month),
                             r.leap, month) &&
         r.day <= month.days;
}

// "YEAR MONTH DAY LEAP", separated by spaces or tabs, LEAP 0 or 1; anything else is none.
std::optional<LunarRequest> ParseLine(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) fields.push_back(line.substr(start, i - start));
  }
  if (fields.size() != 4) return std::nullopt;
  std::int64_t values[4];
  for (std::size_t k = 0; k < 4; ++k) {
    const std::optional<std::int64_t> value = ParseWhole(fields[k]);
    if (!value) return std::nullopt;
    values[k] = *value;
  }
  if (values[3] != 0 && values[3] != 1) return std::nullopt;
  return LunarRequest{values[0], values[1], values[2], values[3] == 1};
}

void AnswerLine(std::string_view line, std::string& out) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const std::optional<LunarRequest> request = ParseLine(line);
  const std::optional<CivilDay> day = request ? SolarDayOf(*request) : std::nullopt;
  if (day) {
    AppendDay(out, *day);
    out.push_back('\n');
  } else {
    out += "none\n";
  }
}

// One answer per line of standard input, the last line also without its line feed.
int AnswerStandardInput() {
  std::string pending, out;
  char buffer[1 << 16];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, stdin)) > 0) {
    pending.append(buffer, n);
    std::size_t start = 0;
    for (std::size_t end; (end = pending.find('\n', start)) != std::string::npos; start = end + 1) {
      AnswerLine(std::string_view(pending).substr(start, end - start), out);
    }
    pending.erase(0, start);
    Write(stdout, out);
    out.clear();
  }
  if (!pending.empty()) AnswerLine(pending, out);
  Write(stdout, out);
  return kSuccess;
}

std::optional<std::int64_t> WholeArgument(const char* what, const std::string& text) {
  const std::optional<std::int64_t> value = ParseWhole(text);
  if (!value) Complain(std::string(what) + ": " + Quoted(text) + " is not a whole number");
  return value;
}

}  // namespace

int SolarCommand(const Argument& year_text, const Argument& month_text, const Argument& day_text,
                 bool leap, bool tsv) {
  if (tsv) {
    if (year_text != "-" || month_text || day_text || leap) {
      Complain("solar --tsv reads its lunar dates from standard input: give it only \"-\"");
      return kUsageError;
    }
    return AnswerStandardInput();
  }
  if (!year_text || !month_text || !day_text) {
    Complain("solar needs YEAR MONTH DAY of a lunar date");
    return kUsageError;
  }
  const auto year = WholeArgument("YEAR", *year_text);
  const auto month = WholeArgument("MONTH", *month_text);
  const auto day = WholeArgument("DAY", *day_text);
  if (!year || !month || !day) return kUsageError;

  if (*year < kFirstLunarYear || *year > kLastLunarYear) {
    Complain("YEAR " + Quoted(*year_text) + " lies outside the span: " + LunarSpanText());
    return kNoAnswer;
  }

  // The search drops a leap flag where the month has no leap month after it; here that is
  // a date that does not exist, as is anything that does not convert back to itself.
  const LunarRequest request{*year, *month, *day, leap};
  const std::optional<CivilDay> solar = SolarDayOf(request);
  if (!solar && (*year == kFirstLunarYear || *year == kLastLunarYear) && MonthHasDay(request)) {
    // A date of lunar 1799 before the span's first day, or of lunar 2400 after its last.
    Complain("lunar year " + Cut(*year_text) + (leap ? ", leap month " : ", month ") +
             Cut(*month_text) + ", day " + Cut(*day_text) + " lies outside the span: " +
             LunarSpanText());
    return kNoAnswer;
  }
  const LunarDay lunar = solar ? DescribeDay(*solar) : LunarDay{};
  const app::LunarDate& found = lunar.details.lunar;
  if (!lunar.details.lunar_known || found.year != request.year || found.month != request.month ||
      found.day != request.day || (found.leap == 1) != request.leap) {
    Complain("no such lunar date: year " + Cut(*year_text) + (leap ? ", leap month " : ", month ") +
             Cut(*month_text) + ", day " + Cut(*day_text));
    return kNoAnswer;
  }
  Write(stdout, LunarLine(*solar, lunar, ColourWanted(stdout)));
  return kSuccess;
}

}  // namespace cli
