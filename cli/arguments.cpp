/*
 * Reads days and whole numbers from the command line, and formats days and the messages about
 * them. ReadDay turns UTF-8 into GBK, folds full-width forms and splits the text into fields. It
 * then checks the span and the calendar, and last of all checks that the window's own date reading
 * gives the same day. DayMessage and DayStatus turn a DayReading into text and an exit status. Cut
 * and Quoted keep echoed input to 40 characters.
 */
#include "cli/arguments.h"

#include <algorithm>

#include "cli/commands.h"
#include "cli/spans.h"
#include "runtime/clock.h"
#include "runtime/full_width.h"
#include "runtime/encoding/gbk.h"

namespace cli {
namespace {

const char* Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// The numbers of a day written year, separator, month, separator, day (and 日 or nothing),
// or as eight digits.
struct DayFields {
  std::int32_t year = 0, month = 0, day = 0;
};

// Far above every year, month and day, and above the eight digits of 20230105.
constexpr std::int32_t kSaturated = 1'000'000'000;

// Reads a run of digits at `at`, at most `most` of them unless `most` is 0.
bool DigitRun(std::string_view text, std::size_t& at, std::size_t most, std::int32_t& value,
              std::size_t& count) {
  value = 0;
  count = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
    // Once saturated, a value stays so: a longer run of digits never wraps.
    value = value >= kSaturated / 10 ? kSaturated
                                     : std::min(value * 10 + (text[at] - '0'), kSaturated);
    ++at;
    ++count;
  }
  // The count goes on past saturation, so a month written "123" still fails the two-digit limit.
  return count > 0 && (most == 0 || count <= most);
}

bool Separator(std::string_view text, std::size_t& at, std::string_view word) {
  // Each separator is read on its own, so mixed forms such as "2023/1-5" pass here too.
  if (at < text.size() && std::string_view("-./:").find(text[at]) != std::string_view::npos) {
    ++at;
    return true;
  }
  if (text.substr(at, word.size()) == word) {
    at += word.size();
    return true;
  }
  return false;
}

// `text` is GBK with its full-width forms folded.
bool ReadDayFields(std::string_view text, DayFields& fields) {
  std::size_t at = 0, count = 0;
  if (!DigitRun(text, at, 0, fields.year, count)) return false;
  // A lone run must be eight digits: 20230105 gives month 202301 % 100 = 1, day 5 and year 2023,
  // while "2023" alone fails.
  if (at == text.size()) {
    if (count != 8) return false;
    fields.month = fields.year / 100 % 100;
    fields.day = fields.year % 100;
    fields.year /= 10000;
    return true;
  }
  if (!Separator(text, at, "年") || !DigitRun(text, at, 2, fields.month, count) ||
      !Separator(text, at, "月") || !DigitRun(text, at, 2, fields.day, count)) {
    return false;
  }
  // A closing 日 is optional, and any other trailing text makes the reading fail.
  if (text.substr(at) == "日") at = text.size();
  return at == text.size();
}

void AppendDigits(std::string& out, std::int32_t value, int width) {
  // Writes exactly `width` digits, filled from the right and zero-padded, so 5 with width 2 gives
  // "05".
  char buffer[4];
  for (int i = width - 1; i >= 0; --i) {
    buffer[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out.append(buffer, static_cast<std::size_t>(width));
}

}  // namespace

DayArgument ReadDay(std::string_view utf8) {
  const std::string gbk = runtime::encoding::Utf8ToGbk(utf8);
  DayFields fields;
  if (!ReadDayFields(runtime::FoldFullWidth(gbk), fields)) return {};
  // The span is checked before the calendar, so year 99 is reported as outside the span whatever
  // its month and day.
  if (fields.year < 100 || fields.year > 9999) return {DayReading::kOutsideSpan, {}};
  const CivilDay day{fields.year, fields.month, fields.day};
  // DaysInMonth settles leap years: 2023-02-29 gives kNoSuchDay, but 2024-02-29 passes.
  if (day.month < 1 || day.month > 12 || day.day < 1 ||
      day.day > runtime::DaysInMonth(day.year, day.month)) {
    return {DayReading::kNoSuchDay, {}};
  }
  // The day must be the one the window's boxes would read, and nothing else.
  if (runtime::ToDateValue(gbk) != DateValueOf(day)) return {};
  return {DayReading::kDay, day};
}

std::string DayMessage(std::string_view what, std::string_view utf8, DayReading reading) {
  std::string message = std::string(what) + ": " + Quoted(utf8);
  switch (reading) {
    case DayReading::kNoSuchDay:
      return message + ": no such date";
    case DayReading::kOutsideSpan:
      return message + " lies outside the span: " + DaySpanText();
    default:
      return message +
             Utf8(u8" is not a date; write one as 2023-01-05, 2023/1/5, 2023年1月5日 or 20230105");
  }
}

// A missing or impossible day is "no answer", and anything that is not a readable day is a usage
// error.
int DayStatus(DayReading reading) {
  switch (reading) {
    case DayReading::kDay:
      return kSuccess;
    case DayReading::kNoSuchDay:
    case DayReading::kOutsideSpan:
      return kNoAnswer;
    default:
      return kUsageError;
  }
}

std::string Cut(std::string_view utf8) {
  constexpr int kMostCharacters = 40;
  std::size_t end = 0;
  // Counts characters rather than bytes: each step takes one lead byte and then skips the
  // continuation bytes (10xxxxxx), so a character is never split. Text longer than 40 characters
  // gets "…".
  for (int n = 0; n < kMostCharacters && end < utf8.size(); ++n) {
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
  }
  std::string cut(utf8.substr(0, end));
  if (end < utf8.size()) cut += Utf8(u8"…");
  return cut;
}

std::string Quoted(std::string_view utf8) { return "\"" + Cut(utf8) + "\""; }

std::string FormatDay(const CivilDay& day) {
  std::string out;
  AppendDay(out, day);
  return out;
}

void AppendDay(std::string& out, const CivilDay& day) {
  AppendDigits(out, day.year, 4);
  out.push_back('-');
  AppendDigits(out, day.month, 2);
  out.push_back('-');
  AppendDigits(out, day.day, 2);
}

// Rolls over the month and the year: 2023-12-31 gives 2024-01-01.
CivilDay NextDay(const CivilDay& day) {
  CivilDay next = day;
  if (++next.day > runtime::DaysInMonth(next.year, next.month)) {
    next.day = 1;
    if (++next.month > 12) {
      next.month = 1;
      ++next.year;
    }
  }
  return next;
}

runtime::DateValue DateValueOf(const CivilDay& day) {
  return runtime::MakeDateValue(day.year, day.month, day.day);
}

CivilDay Today() {
  const runtime::DateValue now = runtime::CurrentDateTime();
  return {runtime::YearOf(now), runtime::MonthOf(now), runtime::DayOf(now)};
}

std::optional<std::int64_t> ParseWhole(std::string_view text) {
  // The magnitude is clamped at 2^40, so a long run of digits never overflows. A lone sign, an
  // empty string or any non-digit gives nullopt, and "-5" gives -5.
  constexpr std::int64_t kLimit = std::int64_t{1} << 40;
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = std::min(kLimit, value * 10 + (c - '0'));
  }
  return negative ? -value : value;
}

}  // namespace cli
