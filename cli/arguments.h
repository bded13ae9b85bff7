// What the commands read from the command line: Gregorian days as people write them,
// and whole numbers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/dates.h"

namespace cli {

// A real Gregorian day of the years 100..9999, the span of the program's dates.
struct CivilDay {
  std::int32_t year = 0;
  std::int32_t month = 0;
  std::int32_t day = 0;

  auto operator<=>(const CivilDay&) const = default;
};

// How a day argument read.
enum class DayReading {
  kDay,          // a real day of the years 100..9999
  kNoSuchDay,    // written as a day, but no such day exists (2023-02-30, 2023-13-01)
  kOutsideSpan,  // written as a day, of a year outside 100..9999 (however many digits)
  kMalformed,    // not written as a day
};

struct DayArgument {
  DayReading reading = DayReading::kMalformed;
  CivilDay day;  // for kDay
};

// A day as the window's date boxes read it (ToDateValue), full-width digits included,
// in one of the forms 2023-01-05, 2023-1-5, 2023/1/5, 2023.1.5, 2023年1月5日 and
// 20230105; `utf8` is the argument as the command line gave it. A time of day is not a
// day, and neither is a text the window would read as some other day than it says.
DayArgument ReadDay(std::string_view utf8);

// The message for a day argument that did not read as a day, naming what it was given
// as ("DATE", "--today").
std::string DayMessage(std::string_view what, std::string_view utf8, DayReading reading);

// The exit status for such an argument: no answer for a day that does not exist or lies
// outside the span, a usage error for anything else.
int DayStatus(DayReading reading);

// An argument as a message shows it: at most 40 characters of it, cut with "…"; and the
// same in double quotes.
std::string Cut(std::string_view utf8);
std::string Quoted(std::string_view utf8);

// "2023-03-22".
std::string FormatDay(const CivilDay& day);

// Appends "2023-03-22" to `out`, for the long listings.
void AppendDay(std::string& out, const CivilDay& day);

CivilDay NextDay(const CivilDay& day);

runtime::DateValue DateValueOf(const CivilDay& day);

// The day of the clock (fixed by --today, else the system's).
CivilDay Today();

// [+|-] digits, nothing else; values beyond 32 bits saturate at ±2^40, which every
// range check refuses.
std::optional<std::int64_t> ParseWhole(std::string_view text);

}  // namespace cli
