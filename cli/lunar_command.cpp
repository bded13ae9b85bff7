/*
 * Runs the `lunar` command. It reads DATE and the optional TO through ReadDay, reporting a bad
 * argument through Complain with the status DayStatus gives. A single day without TO prints one
 * human line and fails with status 1 outside the lunar calendar. A range prints one human line,
 * one TSV line or one JSON object per day, where days without an answer read "none" or null.
 * Output is gathered into a string and written in chunks.
 */
#include <charconv>

#include "cli/arguments.h"
#include "cli/calendar_source.h"
#include "cli/commands.h"
#include "cli/lunar_line.h"
#include "cli/spans.h"
#include "cli/terminal.h"

namespace cli {
namespace {

// Sixteen bytes hold any int32, at most 11 characters with the sign.
void AppendNumber(std::string& out, std::int32_t value) {
  char buffer[16];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

// YYYY-MM-DD<TAB>YEAR<TAB>MONTH<TAB>DAY<TAB>LEAP, or YYYY-MM-DD<TAB>none.
void AppendTsvLine(std::string& out, const CivilDay& day) {
  AppendDay(out, day);
  const LunarAnswer answer = LunarDateOf(day, false);
  if (answer.source == Source::kNone) {
    out += "\tnone\n";
    return;
  }
  const app::LunarDate& d = answer.date;
  for (const std::int32_t value : {d.year, d.month, d.day, d.leap}) {
    out.push_back('\t');
    AppendNumber(out, value);
  }
  out.push_back('\n');
}

// The day an argument names; otherwise it says why not and leaves `status` to answer.
std::optional<CivilDay> DayOf(const char* what, const std::string& text, int& status) {
  const DayArgument read = ReadDay(text);
  if (read.reading == DayReading::kDay) return read.day;
  Complain(DayMessage(what, text, read.reading));
  status = DayStatus(read.reading);
  return std::nullopt;
}

}  // namespace

int LunarCommand(const Argument& from_text, const Argument& to_text, bool tsv, bool json) {
  if (tsv && json) {
    Complain("lunar prints either --tsv or --json, not both");
    return kUsageError;
  }
  int status = kSuccess;
  // Without DATE the range starts today, which is the day --today fixed if it was given.
  const std::optional<CivilDay> from = from_text ? DayOf("DATE", *from_text, status) : Today();
  if (!from) return status;
  std::optional<CivilDay> to = *from;
  if (to_text) {
    to = DayOf("TO", *to_text, status);
    if (!to) return status;
    // Both days may be valid and still form an empty range; that is a usage error.
    if (*to < *from) {
      Complain("TO " + FormatDay(*to) + " comes before DATE " + FormatDay(*from));
      return kUsageError;
    }
  }

  // Colour only ever applies to the human lines, and then only where ColourWanted allows it for
  // standard output.
  const bool colour = !tsv && !json && ColourWanted(stdout);
  if (!tsv && !json && !to_text) {
    const LunarDay lunar = DescribeDay(*from);
    if (lunar.source == Source::kNone) {
      Complain(FormatDay(*from) + " has no lunar date: " + LunarSpanText());
      return kNoAnswer;
    }
    Write(stdout, LunarLine(*from, lunar, colour));
    return kSuccess;
  }

  // JSON: an array with one day's object on each line.
  std::string out = json ? "[\n" : "";
  // The end test sits after the body, so TO itself is printed and NextDay never steps past it.
  // With DATE equal to TO the loop runs once.
  for (CivilDay day = *from;; day = NextDay(day)) {
    if (tsv) {
      AppendTsvLine(out, day);
    } else if (json) {
      out += LunarJson(day, DescribeDay(day));
      // A comma follows every object but the last, which keeps the array valid.
      out += day == *to ? "\n" : ",\n";
    } else {
      out += LunarLine(day, DescribeDay(day), colour);
    }
    // Flushes once 65536 bytes have gathered, so a long range never holds all its output at once.
    if (out.size() >= 1 << 16) {
      Write(stdout, out);
      out.clear();
    }
    if (day == *to) break;
  }
  if (json) out += "]\n";
  Write(stdout, out);
  return kSuccess;
}

}  // namespace cli
